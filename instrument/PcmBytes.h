#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace instrument {

// Little-endian integer PCM as floats in [-1, 1]: 8-bit unsigned, 16, 24 or
// 32-bit signed. Any trailing part of a value is dropped.
std::vector<float> FloatsOfPcm(const std::uint8_t *bytes, std::size_t size, int bits);

}  // namespace instrument
