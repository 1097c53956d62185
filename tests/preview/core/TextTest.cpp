/*
 * Checks the small text helpers: the caption for a byte's code, the characters for ANSI and OEM
 * bytes, and the split of a text into lines. The line index here is built from strings in memory,
 * with no file behind it.
 */
#include "preview/core/ByteCode.h"
#include "msp/CodePages.h"
#include "preview/core/LineIndex.h"

#include <gtest/gtest.h>

using namespace preview;
using msp::AnsiChar;
using msp::OemGlyph;
using namespace std::string_literals;

TEST(DecCaption, ShowsTheCodeWithNulForItsStandIn)
{
    EXPECT_EQ(DecCaption('A'), "Dec : 65");
    // A NUL is shown as 176, so both codes give the same caption and a real 176 also reads as 0.
    EXPECT_EQ(DecCaption(176), "Dec : 0");
    EXPECT_EQ(DecCaption(0), "Dec : 0");
    EXPECT_EQ(DecCaption(255), "Dec : 255");
    EXPECT_EQ(DecCaption(std::nullopt), "");
}

TEST(CodePages, AnsiAndOemCharacters)
{
    EXPECT_EQ(AnsiChar('R'), u'R');
    EXPECT_EQ(AnsiChar(0x80), u'\u20AC');
    EXPECT_EQ(AnsiChar(0xE9), u'\u00E9');
    EXPECT_EQ(AnsiChar(0x81), u'\u0081');
    EXPECT_EQ(OemGlyph('A'), u'A');
    EXPECT_EQ(OemGlyph(176), u'\u2591');  // the stand-in for NUL
    EXPECT_EQ(OemGlyph(1), u'\u263A');
    EXPECT_EQ(OemGlyph('\r'), u'\u266A');
    EXPECT_EQ(OemGlyph(0x7F), u'\u2302');
    EXPECT_EQ(OemGlyph(0xFF), u'\u00A0');
}

TEST(LineIndex, OnlyCrLfEndsALine)
{
    // The lines start at 0, 4, 13 and 15. Of the CR CR LF at 10 to 12, the first CR belongs to the
    // line, and the final pair leaves an empty line at the text's end.
    const LineIndex lines("ab\r\ncd\rx\ny\r\r\n\r\n"s);
    ASSERT_EQ(lines.Count(), 4u);
    EXPECT_EQ(lines.Start(1), 4u);
    EXPECT_EQ(lines.Length(0), 2u);
    EXPECT_EQ(lines.Length(1), 7u);  // "cd\rx\ny\r"
    EXPECT_EQ(lines.Length(2), 0u);
    EXPECT_EQ(lines.Length(3), 0u);
    EXPECT_EQ(lines.Longest(), 7u);
    EXPECT_EQ(lines.LineOf(0), 0u);
    EXPECT_EQ(lines.LineOf(3), 0u);  // between CR and LF
    EXPECT_EQ(lines.LineOf(4), 1u);
    EXPECT_EQ(lines.LineOf(15), 3u);
}

TEST(LineIndex, EmptyTextAndTrailingCr)
{
    const LineIndex empty("");
    EXPECT_EQ(empty.Count(), 1u);
    EXPECT_EQ(empty.Length(0), 0u);
    // A CR with no LF after it counts as a character of the line.
    const LineIndex cr("abc\r");
    EXPECT_EQ(cr.Count(), 1u);
    EXPECT_EQ(cr.Longest(), 4u);
}
