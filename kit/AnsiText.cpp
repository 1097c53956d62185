/*
 * Turns each byte into one character through the ANSI table and appends it as one, two or three
 * UTF-8 bytes.
 */
#include "kit/AnsiText.h"

#include "msp/CodePages.h"

#include <cstdint>

namespace kit {

std::string Utf8OfAnsi(std::string_view bytes)
{
    std::string out;
    for (const char byte : bytes) {
        // Through uint8_t first, since a plain char may be signed and bytes from 0x80 would turn
        // negative.
        const char16_t c = msp::AnsiChar(static_cast<std::uint8_t>(byte));
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace kit
