#pragma once

#include "msp/ReadOnlyFile.h"

#include <cstdint>
#include <span>
#include <vector>

namespace preview {

// The 16-bit little-endian values at the byte `offsets` of `file`, read
// with a handful of system calls however many there are and however far
// apart: the reads go to the kernel in batches through io_uring. Where
// io_uring is not available (an old kernel, a sandbox that forbids it) each
// value is read by itself. A value that the file ends inside takes 0 for
// each missing byte.
std::vector<std::int16_t> ReadSamplesAt(const msp::ReadOnlyFile &file, std::span<const std::int64_t> offsets);

}  // namespace preview
