#pragma once

#include <cstdint>
#include <vector>

// `size` bytes where neighbours differ and most values occur, so that a byte
// read or written at a wrong offset shows.
inline std::vector<std::uint8_t> PatternBytes(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}
