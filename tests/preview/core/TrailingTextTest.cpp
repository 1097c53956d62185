/*
 * Checks the text view of a file's trailing part and the line index that is built over it piece by
 * piece. The tests write a file, lay a TrailingText over a range of it, let a LineIndex scan that
 * range by a byte budget, and compare with a plain count over the same text in memory. Sparse
 * files stand in for very large ones. A fresh index over a file has to be scanned before its
 * counts are final, whereas one built from a string is complete at once.
 */
#include "msp/TempFolder.h"
#include "preview/core/LineIndex.h"
#include "preview/core/TrailingText.h"
#include "preview/core/WavInspection.h"
#include "support/WavFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace preview;
using namespace std::string_literals;

namespace {

// Sets the size of the test texts and puts line ends on and beside its multiples.
constexpr std::size_t Block = 64 * 1024;

// The file is opened after it has been written, and the shared pointer lets several texts read
// from the same open file.
std::shared_ptr<const msp::ReadOnlyFile> FileOf(const TempFolder &dir, const std::string &name, const std::string &bytes)
{
    wavfixtures::WriteFile(dir.Path(name), bytes);
    return std::make_shared<const msp::ReadOnlyFile>(dir.Path(name));
}

// The line starts found the plain way, one byte at a time.
std::vector<std::size_t> PlainStarts(const std::string &text)
{
    // Even an empty text has one line, starting at 0. The loop tests i + 1 < size, since size - 1
    // would wrap round for an empty text.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '\r' && text[i + 1] == '\n') starts.push_back(i + 2);
    return starts;
}

// The index must be scanned to its end first. A failed ASSERT leaves just this helper, not the
// calling test.
void ExpectSameLines(const LineIndex &lines, const std::string &text)
{
    const std::vector<std::size_t> starts = PlainStarts(text);
    ASSERT_TRUE(lines.Complete());
    ASSERT_EQ(lines.Count(), starts.size());
    std::size_t longest = 0;
    for (std::size_t line = 0; line < starts.size(); ++line) {
        // The next start lies two bytes past the line's end, for the CR LF; the last line runs to
        // the end of the text.
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] - 2 : text.size();
        ASSERT_EQ(lines.Start(line), starts[line]) << line;
        ASSERT_EQ(lines.Length(line), end - starts[line]) << line;
        longest = std::max(longest, end - starts[line]);
        // The pair that ends a line belongs to it.
        for (std::size_t at : {starts[line], end, end + 1})
            if (at <= text.size()) {
                ASSERT_EQ(lines.LineOf(at), line) << at;
            }
    }
    EXPECT_EQ(lines.Longest(), longest);
}

// Text of several blocks with CR LF pairs on, across and beside the block
// boundaries, lone CRs and LFs among them, and a long line over a whole block.
std::string BoundaryText()
{
    std::string text(5 * Block + 3, 'x');
    // The fixed seed gives the same text on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) text[random() % text.size()] = "\r\n"[random() % 2];
    for (std::size_t b = 1; b <= 4; ++b) {
        const std::size_t edge = b * Block;
        // With b = 1 the pair takes the last two bytes before the edge; with b = 2 the CR ends one
        // block and the LF starts the next, which a scan looking at single blocks would miss.
        const std::size_t pairAt = edge - 3 + b % 4;  // the pair ends 2 before, 1 before, at, or after the edge
        text[pairAt] = '\r';
        text[pairAt + 1] = '\n';
    }
    // A run of Block + 10 bytes without a line end, so one line is longer than a block.
    std::fill(text.begin() + 2 * Block + 10, text.begin() + 3 * Block + 20, 'y');
    // The text ends in a pair, so the last line is empty and starts at text.size().
    text.replace(text.size() - 2, 2, "\r\n");
    return text;
}

}  // namespace

TEST(ReplaceByte, ReplacesEveryOccurrenceOnce)
{
    // The codes are 16 bits wide so that values outside a byte, such as 300 and -1, can be passed;
    // they leave the text as it is.
    struct Case {
        std::string text;
        std::int16_t from, to;
        std::string expected;
    };
    // The literals are split after \xB0 because a following a or b would be read as another hex
    // digit.
    const Case cases[] = {
        {"", 0, 176, ""},
        {"smpl", 0, 176, "smpl"},
        {"\0a\0\0b\0"s, 0, 176, "\xB0" "a\xB0\xB0" "b\xB0"},
        {"aXa", 'a', 'a', "aXa"},        // the same code changes nothing
        {"abab", 'a', 'b', "bbbb"},      // a replacement is not looked at again
        {"a\xFF", 255, 'a', "aa"},       // codes above 127 compare as bytes
        {"a\0"s, 300, 'b', "a\0"s},      // no such character
        {"a\0"s, 0, -1, "a\0"s},
    };
    for (const Case &c : cases) EXPECT_EQ(ReplaceByte(c.text, c.from, c.to), c.expected) << c.text;
}

TEST(ReplaceByte, HandlesMillionsOfOccurrences)
{
    const std::string result = ReplaceByte(std::string(8u << 20, '\0'), 0, 176);
    EXPECT_EQ(result, std::string(8u << 20, '\xB0'));
}

TEST(LineIndexOfAFile, AgreesWithAPlainCountReadInAnyPieces)
{
    const TempFolder dir;
    const std::string text = BoundaryText();
    // The 4 bytes of "head" put the text at offset 4, so positions counted from the start of the
    // file would come out wrong.
    const auto file = FileOf(dir, "text.bin", "head" + text);
    // From one byte at a time to all at once; each budget gets a fresh index, and the result must
    // not depend on it.
    for (const std::size_t budget : {std::size_t{1}, Block, 3 * Block, SIZE_MAX}) {
        LineIndex lines(TrailingText(file, 4, text.size()));
        EXPECT_EQ(lines.Complete(), false) << budget;
        // Until the end is read, every line but the last one counted is known exactly.
        const std::vector<std::size_t> starts = PlainStarts(text);
        while (!lines.ScanMore(budget)) {
            ASSERT_GE(lines.Count(), 1u);
            ASSERT_LE(lines.Count(), starts.size());
            // The last line counted already has its exact start, though its end may still be
            // unread.
            for (std::size_t line : {std::size_t{0}, lines.Count() - 1}) ASSERT_EQ(lines.Start(line), starts[line]);
            // The line before the last one counted, whose end is known. With one line counted the
            // subtraction wraps round, so the value is used only after the check below.
            const std::size_t last = lines.Count() - 2;
            if (lines.Count() >= 2) {
                ASSERT_EQ(lines.Length(last), starts[last + 1] - 2 - starts[last]);
            }
        }
        ExpectSameLines(lines, text);
    }
    ExpectSameLines(LineIndex(text), text);
}

TEST(LineIndexOfAFile, PassesOverTheHolesOfASparseFile)
{
    const TempFolder dir;
    std::string text(300 * Block + 5, '\0');
    // The pair at 10 * Block - 1 is split by a block edge and the one at 200 * Block - 2 ends
    // right at an edge, both with holes around them. The last island ends at text.size(), which
    // gives the file its full length.
    const std::vector<std::pair<std::size_t, std::string>> islands = {
        {0, "x\r\n"}, {10 * Block - 1, "\r\n"}, {100 * Block + 5, "ab\r\ncd"}, {200 * Block - 2, "\r\n"}, {text.size() - 3, "\r\nz"}};
    {
        std::ofstream out(dir.Path("sparse.bin"), std::ios::binary);
        // The same bytes go into the text and the file; what seekp skips reads back as zeros, like
        // the text's NULs.
        for (const auto &[at, bytes] : islands) {
            text.replace(at, bytes.size(), bytes);
            out.seekp(static_cast<std::streamoff>(at));
            out << bytes;
        }
    }
    LineIndex lines(TrailingText(std::make_shared<const msp::ReadOnlyFile>(dir.Path("sparse.bin")), 0, text.size()));
    // ScanMore returns true once the end is reached, so the loop needs no body.
    while (!lines.ScanMore(Block)) {
    }
    std::replace(text.begin(), text.end(), '\0', '\xB0');
    ExpectSameLines(lines, text);
}

TEST(LineIndexOfAFile, ReadsOnOnlyAsFarAsAsked)
{
    const TempFolder dir;
    const std::string text = std::string(3 * Block, 'a') + "\r\nb\r\n" + std::string(40 * Block, 'c');
    const auto file = FileOf(dir, "text.bin", text);
    LineIndex lines(TrailingText(file, 0, text.size()));
    EXPECT_EQ(lines.Count(), 1u);
    lines.ScanLines(1);  // the second line's start, and so the first line's end
    EXPECT_FALSE(lines.Complete());
    // Three lines, not two: the second pair lies three bytes after the first, so the piece that
    // holds one holds both. The long last line is still unread.
    EXPECT_EQ(lines.Count(), 3u);
    EXPECT_EQ(lines.Length(0), 3 * Block);
    EXPECT_EQ(lines.Length(1), 1u);
    lines.ScanTo(text.size() - 1);  // the last line ends at the text's end
    EXPECT_TRUE(lines.Complete());
    EXPECT_EQ(lines.LineOf(text.size()), 2u);
    EXPECT_EQ(lines.Longest(), 40 * Block);
}

TEST(TrailingTextOfAFile, ShowsNulsAcrossPagesAndShrinksWithTheFile)
{
    const TempFolder dir;
    std::string bytes(3 * Block + 100, '\0');
    // One letter is followed by two NULs, so NULs lie all through the text.
    for (std::size_t i = 0; i < bytes.size(); i += 3) bytes[i] = static_cast<char>('a' + i % 26);
    const auto file = FileOf(dir, "nuls.bin", "HEAD" + bytes + "END");
    const TrailingText text(file, 4, bytes.size());
    std::string shown = bytes;
    std::replace(shown.begin(), shown.end(), '\0', '\xB0');
    EXPECT_EQ(text.Size(), bytes.size());
    EXPECT_EQ(text.Text(), shown);
    // Two bytes before the block edge and three after it.
    EXPECT_EQ(text.Read(Block - 2, 5), shown.substr(Block - 2, 5));
    EXPECT_EQ(text.Read(bytes.size() - 2, 10), shown.substr(bytes.size() - 2));  // the part ends before "END"
    EXPECT_EQ(text.Read(bytes.size(), 1), "");

    // Leaves the 4 bytes of "HEAD" and Block + 10 bytes of the part.
    std::filesystem::resize_file(dir.Path("nuls.bin"), 4 + Block + 10);
    // The new text is still given the old size, so the reads have to stop at the file's present
    // end: 10 bytes from Block on, then none.
    const TrailingText shrunk(file, 4, bytes.size());
    EXPECT_EQ(shrunk.Read(Block, 100), shown.substr(Block, 10));
    EXPECT_EQ(shrunk.Read(2 * Block, 100), "");
}

TEST(InspectWav, TrailingPartOf2GiBIsShownWithoutReadingIt)
{
    const TempFolder dir;
    const std::string path = dir.Path("huge.wav");
    // Header, 4 data bytes and a trailing part of 0x7FFFFFFF bytes, the longest that is shown.
    const std::int64_t length = 44 + 4 + 0x7FFFFFFFLL;
    wavfixtures::WriteFile(path, wavfixtures::Header({}, 4, length - 8) + "abcd");
    // Six bytes short of the full length, which the appended "\r\nlast" makes up.
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(length - 6));  // sparse
    std::ofstream(path, std::ios::binary | std::ios::app) << "\r\nlast";
    const WavInspection shown = InspectWav(path);
    EXPECT_EQ(shown.TrailingLength, "2147483647");
    ASSERT_TRUE(shown.TrailingBytes);
    EXPECT_EQ(shown.TrailingBytes->Size(), 0x7FFFFFFFu);
    EXPECT_EQ(shown.TrailingBytes->Read(0, 2), "\xB0\xB0");
    // Seven bytes are left here, one NUL from the hole and the six appended, so asking for 10
    // gives 7.
    EXPECT_EQ(shown.TrailingBytes->Read(0x7FFFFFFF - 7, 10), "\xB0\r\nlast");
}
