#pragma once

#include <cstdint>

// The three program-wide integers that link the main window and the pickers.
// IsModified is -1 while the document has unsaved changes, 0 otherwise;
// SliderValue and PickedNote carry a value to a picker and back.
inline std::int16_t IsModified = 0;
inline std::int16_t SliderValue = 0;
inline std::int16_t PickedNote = 0;
