/*
 * Turns packed integer samples into floats, one value of one to four bytes at a time.
 */
#include "instrument/PcmBytes.h"

namespace instrument {

std::vector<float> FloatsOfPcm(const std::uint8_t *bytes, std::size_t size, int bits)
{
    const std::size_t width = static_cast<std::size_t>(bits / 8);
    std::vector<float> out;
    if (width == 0 || width > 4) return out;
    out.reserve(size / width);
    for (std::size_t at = 0; at + width <= size; at += width) {
        if (width == 1) {
            out.push_back(static_cast<float>(bytes[at] - 128) / 128.0f);
            continue;
        }
        std::uint32_t value = 0;
        // The bytes fill the top of the 32-bit word, so the sign lands in bit 31 and one divisor
        // serves the signed widths: 16-bit 0x4000 becomes 0x40000000, or 0.5.
        for (std::size_t b = 0; b < width; ++b) value |= static_cast<std::uint32_t>(bytes[at + b]) << (8 * (b + 4 - width));
        out.push_back(static_cast<float>(static_cast<double>(static_cast<std::int32_t>(value)) / 2147483648.0));
    }
    return out;
}

}  // namespace instrument
