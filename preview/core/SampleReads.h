#pragma once

#include "msp/ReadOnlyFile.h"

#include <cstdint>
#include <span>
#include <vector>

namespace preview {

// The 16-bit little-endian values at the byte `offsets` of `file`. The pages
// they lie on are first announced to the kernel together, so that a cold
// file is read from the disk in one sweep rather than a seek per value;
// then each value is read by itself. A value that the file ends inside, or
// at a negative offset, takes 0 for each missing byte.
std::vector<std::int16_t> ReadSamplesAt(const msp::ReadOnlyFile &file, std::span<const std::int64_t> offsets);

}  // namespace preview
