/*
 * Checks that text is made fit to print: readable UTF-8 passes unchanged, while control characters
 * and malformed bytes become \xNN, one escape per byte.
 */
#include "kit/PrintableText.h"

#include <gtest/gtest.h>

TEST(PrintableText, ControlsAndStrayBytesBecomeEscapes)
{
    struct Case {
        const char *what;
        std::string text, printed;
    };
    // A backslash is doubled, so a name that spells out an escape differs from an escaped byte.
    // The NUL row passes its length, as the text would otherwise end at the NUL.
    const Case cases[] = {
        {"plain", "Piano C3.wav", "Piano C3.wav"},
        {"UTF-8 letters", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB9", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB9"},
        {"title sequence", "\x1B]0;pwned\x07", "\\x1B]0;pwned\\x07"},
        {"clear screen", "\x1B[2J", "\\x1B[2J"},
        {"newline and return", "a\nslot 9: error\r", "a\\x0Aslot 9: error\\x0D"},
        {"NUL and DEL", std::string("a\0b\x7F", 4), "a\\x00b\\x7F"},
        {"C1 control (CSI)", "\xC2\x9B" "2J", "\\xC2\\x9B2J"},
        {"Latin-1 byte", "caf\xE9.wav", "caf\\xE9.wav"},
        {"cut-short sequence", "\xE2\x82", "\\xE2\\x82"},
        {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"backslash", "a\\x1B", "a\\\\x1B"},
        {"empty", "", ""},
    };
    for (const Case &c : cases) EXPECT_EQ(kit::PrintableText(c.text), c.printed) << c.what;
}
