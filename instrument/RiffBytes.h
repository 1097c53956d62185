#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace instrument {

// The unsigned little-endian number of `width` bytes at `at` in `bytes`.
inline std::uint32_t Le(const std::string &bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace instrument
