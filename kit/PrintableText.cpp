/*
 * Rewrites arbitrary bytes as text that a terminal shows on a single line. PrintableText walks the
 * input one UTF-8 sequence at a time: SequenceLength validates and decodes it, IsControl judges
 * the code point, and AppendEscaped writes out the bytes that may not pass as they are.
 */
#include "kit/PrintableText.h"

#include <cstdio>

namespace kit {

namespace {

// The length of the UTF-8 sequence starting at `at`, 0 when it is none
// (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF, cut short).
std::size_t SequenceLength(std::string_view text, std::size_t at, char32_t &codePoint)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t lowest = 0;
    // The lead ranges leave out C0, C1 and F5 to FF, which start no valid sequence. `lowest` is
    // the smallest code point that needs this length: E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, lowest = 0x80, codePoint = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, lowest = 0x800, codePoint = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, lowest = 0x10000, codePoint = lead & 0x07u;
    else return 0;
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < lowest || surrogate || codePoint > 0x10FFFF) return 0;
    return length;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void AppendEscaped(std::string &out, std::string_view bytes)
{
    for (const char c : bytes) {
        char escape[5];
        // Four characters and the NUL fill the buffer exactly. Without the cast to unsigned char a
        // negative char would widen to FFFFFFxx.
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += escape;
    }
}

}  // namespace

std::string PrintableText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t codePoint = 0;
        const std::size_t length = SequenceLength(text, at, codePoint);
        if (length == 0) {
            // Only one byte is consumed, so decoding resumes right behind it: the byte C3 followed
            // by "A" gives "\xC3" and then a plain A.
            AppendEscaped(out, text.substr(at, 1));
            ++at;
            continue;
        }
        const std::string_view sequence = text.substr(at, length);
        // Doubling the backslash keeps the output unambiguous: text that already reads "\x1B"
        // comes out as "\\x1B", unlike a real escape byte.
        if (codePoint == '\\')
            out += "\\\\";
        else if (IsControl(codePoint))
            AppendEscaped(out, sequence);
        else
            out += sequence;
        at += length;
    }
    return out;
}

}  // namespace kit
