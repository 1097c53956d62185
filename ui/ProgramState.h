#pragma once

#include <cstdint>

// Whether the open document has unsaved changes: -1 while it has, 0
// otherwise. Only the open document writes it.
inline std::int16_t IsModified = 0;
