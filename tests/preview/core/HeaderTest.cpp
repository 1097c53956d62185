/*
 * Checks what is read from a WAV file for display: the header fields as text, the place and length
 * of the part after the data, and single 16-bit samples at given offsets. The early tests work on
 * bytes in memory, while the InspectWav tests write files to a temporary folder and look at the
 * combined result. Much of it concerns input that is too short, has a negative or oversized data
 * size, or is no ordinary file. Large files are made sparse, so that 64-bit offsets can be tried
 * without writing gigabytes.
 */
#include "msp/ReadOnlyFile.h"
#include "preview/core/SampleReads.h"
#include "preview/core/WavHeader.h"
#include "preview/core/WavInspection.h"
#include "msp/TempFolder.h"
#include "support/WavFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

using namespace preview;
using namespace std::string_literals;

namespace {

// A view into the string, which has to outlive its use; the cast makes bytes above 127 unsigned.
std::span<const std::uint8_t> Bytes(const std::string &text)
{
    return {reinterpret_cast<const std::uint8_t *>(text.data()), text.size()};
}

// Texts fill the array from the front and the rest stay empty, so Fields({}) stands for a header
// with nothing in it. The list may hold at most HeaderFieldCount texts.
std::array<std::u16string, HeaderFieldCount> Fields(std::initializer_list<const char16_t *> texts)
{
    std::array<std::u16string, HeaderFieldCount> out;
    std::size_t i = 0;
    for (const char16_t *t : texts) out[i++] = t;
    return out;
}

// Writes `bytes` as the file `name` of `folder` and gives its path.
std::string WriteIn(const TempFolder &folder, const std::string &name, const std::string &bytes)
{
    wavfixtures::WriteFile(folder.Path(name), bytes);
    return folder.Path(name);
}

}  // namespace

TEST(HeaderFields, CanonicalStereoFile)
{
    // With no trailing part the RIFF size is 36 + 400 = 436.
    const std::string wav = wavfixtures::Wav({44100, 2, 16, 1}, std::string(400, 'x'));
    EXPECT_EQ(HeaderFieldTexts(Bytes(wav)),
              Fields({u"RIFF", u"436", u"WAVE", u"fmt ", u"16", u"1", u"2", u"44100", u"176400", u"4",
                      u"16", u"data", u"400"}));
}

TEST(HeaderFields, SignedValuesAnsiCharactersAndNuls)
{
    // The fields are shown as signed numbers: 0xFFFFFFFF becomes -1 and the 16-bit 0xFFFE becomes
    // -2.
    std::string wav = wavfixtures::Header({48000, 2, 24, 0xFFFE}, -45, 0xFFFFFFFF);
    // The s suffix keeps the NUL inside the literal; without it the string would stop after \x80.
    wav.replace(8, 4, "W\x80\0E"s);
    const auto fields = HeaderFieldTexts(Bytes(wav));
    EXPECT_EQ(fields[1], u"-1");
    EXPECT_EQ(fields[2], u"W\u20AC");  // a text box ends at a NUL
    EXPECT_EQ(fields[5], u"-2");
    EXPECT_EQ(fields[12], u"-45");
}

TEST(HeaderFields, FieldsPastTheEndAreEmpty)
{
    // The cut at 23 bytes keeps the format at 20 and 21 but only the first byte of the channel
    // count at 22. A field that is partly there comes out empty, not as half a number.
    const std::string wav = wavfixtures::Wav({}, "").substr(0, 23);
    EXPECT_EQ(HeaderFieldTexts(Bytes(wav)),
              Fields({u"RIFF", u"36", u"WAVE", u"fmt ", u"16", u"1", u"", u"", u"", u"", u"", u"", u""}));
    // The data size lies at bytes 40 to 43, so there is no value to give.
    EXPECT_FALSE(DataSizeOf(Bytes(wav)));
    EXPECT_EQ(HeaderFieldTexts({}), Fields({}));
}

TEST(TrailingPart, WhereItLiesAndWhetherItIsShown)
{
    struct Case {
        std::int64_t fileLength;
        std::int32_t dataSize;
        std::int64_t offset, length;
        bool shown;
    };
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    // The offset is 44 + dataSize and the length is fileLength - offset, both in 64 bits: for 512
    // and 400 that is 444 and 68. In these cases the part is shown when the offset is not negative
    // and the length lies between 0 and Max, both ends included.
    const Case cases[] = {
        {444, 400, 444, 0, true},
        {512, 400, 444, 68, true},
        {444, 401, 445, -1, false},
        {100, -44, 0, 100, true},
        {100, -45, -1, 101, false},                    // would start before the file
        {100, Max, 44LL + Max, 56LL - Max, false},
        {3LL << 30, 0, 44, (3LL << 30) - 44, false},  // longer than a 32-bit length
        {44LL + Max, 0, 44, Max, true},
    };
    for (const Case &c : cases) {
        const TrailingPart part = LocateTrailingPart(c.fileLength, c.dataSize);
        EXPECT_EQ(part.Offset, c.offset) << c.fileLength << " " << c.dataSize;
        EXPECT_EQ(part.Length, c.length) << c.fileLength << " " << c.dataSize;
        EXPECT_EQ(part.Shown, c.shown) << c.fileLength << " " << c.dataSize;
    }
}

TEST(InspectWav, SamplerChunkWithNulsShownAsDegree)
{
    const TempFolder dir;
    const std::string chunk = wavfixtures::SamplerChunk();
    const WavInspection shown = InspectWav(WriteIn(dir, "44100-1-16-smpl.wav", wavfixtures::Wav({}, "abcd", chunk)));
    // 44 header bytes and the 4 of "abcd" come before the chunk.
    EXPECT_EQ(shown.FileLength, std::to_string(48 + chunk.size()));
    EXPECT_EQ(shown.TrailingLength, std::to_string(chunk.size()));
    ASSERT_TRUE(shown.TrailingBytes);
    std::string expected = chunk;
    // The file keeps its NULs; they are replaced by 0xB0 in the text that is shown, so the
    // expected copy is changed the same way.
    std::replace(expected.begin(), expected.end(), '\0', '\xB0');
    EXPECT_EQ(shown.TrailingBytes->Text(), expected);
    EXPECT_EQ(shown.TrailingBytes->Read(0, 4), "smpl");
}

TEST(InspectWav, DamagedFiles)
{
    const TempFolder dir;
    // Too short for the data size: its length, the fields it holds, an emptied trailing part.
    const WavInspection shortFile = InspectWav(WriteIn(dir, "43-bytes.wav", wavfixtures::Wav({}, "").substr(0, 43)));
    EXPECT_EQ(shortFile.FileLength, "43");
    EXPECT_EQ(shortFile.Fields[11], u"data");
    EXPECT_EQ(shortFile.Fields[12], u"");
    EXPECT_EQ(shortFile.TrailingLength, "");
    EXPECT_EQ(shortFile.TrailingBytes.value().Text(), "");

    // A data size that puts the trailing part before the file: the length, and the box keeps its text.
    const WavInspection before = InspectWav(WriteIn(dir, "d-45.wav", wavfixtures::Header({}, -45, 36) + "ab"));
    EXPECT_EQ(before.TrailingLength, "47");
    EXPECT_FALSE(before.TrailingBytes);

    // Missing, or not an ordinary file: everything empty.
    for (const std::string &path : {dir.Path("gone.wav"), dir.Path()}) {
        const WavInspection none = InspectWav(path);
        EXPECT_EQ(none.Fields, Fields({}));
        EXPECT_EQ(none.FileLength, "");
        EXPECT_EQ(none.TrailingLength, "");
        EXPECT_EQ(none.TrailingBytes.value().Text(), "");
    }
}

TEST(InspectWav, TrailingPartBeyondA32BitLengthIsNotRead)
{
    const TempFolder dir;
    const std::string path = WriteIn(dir, "3gib-d0.wav", wavfixtures::Header({}, 0, 36));
    // Growing the file adds zeros. The part from 44 on has 3221225472 - 44 = 3221225428 bytes,
    // above the 2147483647 that a signed 32-bit length can hold.
    std::filesystem::resize_file(path, 3ULL << 30);  // sparse
    const WavInspection shown = InspectWav(path);
    EXPECT_EQ(shown.FileLength, "3221225472");
    EXPECT_EQ(shown.TrailingLength, "3221225428");
    EXPECT_FALSE(shown.TrailingBytes);
}

TEST(SampleReads, LittleEndianWithZerosPastTheEnd)
{
    const TempFolder dir;
    const msp::ReadOnlyFile file(WriteIn(dir, "three.bin", "\x01\x80\xFF"));
    ASSERT_TRUE(file.IsOpen());
    // Bytes 01 80 make 0x8001, or -32767; FF with a missing high byte makes 255. Offset 0 is asked
    // for twice and out of order, as results follow the order of the request.
    const std::vector<std::int16_t> expected = {-32767, 255, 0, 0, -32767};
    // Past the end of the file and at a negative offset, the missing bytes read as 0.
    EXPECT_EQ(ReadSamplesAt(file, std::vector<std::int64_t>{0, 2, 3, 1LL << 40, 0}), expected);
    // At -1 the whole value is 0, although its second byte would be the file's first.
    EXPECT_EQ(ReadSamplesAt(file, std::vector<std::int64_t>{0, 2, 3, -1, 0}), expected);

    // More reads than one batch holds, scattered over a sparse file.
    const std::string sparse = WriteIn(dir, "sparse.bin", "");
    std::vector<std::int64_t> offsets;
    {
        // Opening for both in and out does not create a file, which is why an empty one is written
        // first. The block closes the stream, so the bytes are on file before they are read.
        std::fstream out(sparse, std::ios::in | std::ios::out | std::ios::binary);
        for (std::int64_t i = 0; i < 10000; ++i) {
            offsets.push_back(i * 100003);
            out.seekp(i * 100003);
            // The value is i itself, low byte first; i stays below 10000 and so fits in 16 bits.
            const char bytes[2] = {static_cast<char>(i & 0xFF), static_cast<char>(i >> 8)};
            out.write(bytes, 2);
        }
    }
    const std::vector<std::int16_t> values = ReadSamplesAt(msp::ReadOnlyFile(sparse), offsets);
    ASSERT_EQ(values.size(), offsets.size());
    for (std::size_t i = 0; i < values.size(); ++i) ASSERT_EQ(values[i], static_cast<std::int16_t>(i)) << i;
}

TEST(ReadOnlyFile, OnlyOrdinaryFilesOpen)
{
    const TempFolder dir;
    // Having no bytes does not keep a file from opening, unlike being a folder or missing.
    EXPECT_TRUE(msp::ReadOnlyFile(WriteIn(dir, "empty.wav", "")).IsOpen());
    EXPECT_FALSE(msp::ReadOnlyFile(dir.Path()).IsOpen());
    EXPECT_FALSE(msp::ReadOnlyFile(dir.Path("gone.wav")).IsOpen());
}
