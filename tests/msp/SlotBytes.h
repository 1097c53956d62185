#pragma once

#include "msp/MspImage.h"

#include <vector>

// The 41 bytes of one slot read from a file image at the offsets of the file
// layout: the name, the pitch triple and the 30 one-byte tables.
inline std::vector<std::uint8_t> SlotBytes(const msp::Image &image, int slot)
{
    const std::size_t i = msp::SlotIndex(slot);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(41);
    bytes.insert(bytes.end(), image.begin() + 20 + 8 * i, image.begin() + 28 + 8 * i);
    bytes.insert(bytes.end(), image.begin() + 916 + 3 * i, image.begin() + 919 + 3 * i);
    for (std::size_t table = 532; table < 916; table += 64) bytes.push_back(image[table + i]);
    for (std::size_t table = 1108; table < msp::ImageSize; table += 64) bytes.push_back(image[table + i]);
    return bytes;
}
