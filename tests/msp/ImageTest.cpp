/*
 * Checks that ToImage and FromImage carry an MspRecord to its 2644-byte file image and back. A
 * round trip alone would miss two fields swapped in both directions, so Layout() states the place
 * of each byte by literal offsets, independently of the conversion code. EveryByteLiesAtItsOffset
 * sends single bytes both ways against that table and also proves that the table has no gap or
 * overlap. The remaining tests cover a new record, a few offsets worked out by hand, and input
 * that is too short or too long.
 */
#include "msp/MspDefaults.h"
#include "msp/MspImage.h"

#include "PatternBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace msp;

namespace {

// One byte of the record and where the file layout puts it: at `first` for
// a header byte, at first + stride x (slot - 1) for a slot's byte.
struct ByteAt {
    std::string name;
    std::size_t first;
    std::size_t stride;  // 0 for a header byte
    // Gives a reference, so one row can both set the byte in a record before ToImage and read it
    // after FromImage. Header rows ignore the slot.
    std::function<std::uint8_t &(MspRecord &, int slot)> byte;
};

// Every byte of the image, written down from the file layout.
std::vector<ByteAt> Layout()
{
    std::vector<ByteAt> rows;
    // Takes a plain function pointer, to which a lambda without captures converts. The row keeps
    // its own copy of it, so it stays valid after Layout returns.
    auto header = [&](std::string name, std::size_t offset, std::uint8_t &(*field)(MspRecord &)) {
        rows.push_back({std::move(name), offset, 0, [field](MspRecord &r, int) -> std::uint8_t & { return field(r); }});
    };
    // The index is captured by value, because the rows are called long after the loop has ended.
    // The cast only views a character as an unsigned byte.
    for (std::size_t i = 0; i < MagicLength; ++i)
        rows.push_back({"Magic[" + std::to_string(i) + "]", i, 0,
                        [i](MspRecord &r, int) -> std::uint8_t & { return reinterpret_cast<std::uint8_t &>(r.Magic[i]); }});
    header("Reserved06", 6, [](MspRecord &r) -> std::uint8_t & { return r.Reserved06; });
    header("SampleCount", 7, [](MspRecord &r) -> std::uint8_t & { return r.SampleCount; });
    header("Reverb", 8, [](MspRecord &r) -> std::uint8_t & { return r.Reverb; });
    header("Effects", 9, [](MspRecord &r) -> std::uint8_t & { return r.Effects; });
    header("EffectAmount1", 10, [](MspRecord &r) -> std::uint8_t & { return r.EffectAmount1; });
    header("EffectAmount2", 11, [](MspRecord &r) -> std::uint8_t & { return r.EffectAmount2; });
    header("EffectAmount3", 12, [](MspRecord &r) -> std::uint8_t & { return r.EffectAmount3; });
    header("Octave", 13, [](MspRecord &r) -> std::uint8_t & { return r.Octave; });
    header("Level", 14, [](MspRecord &r) -> std::uint8_t & { return r.Level; });
    for (std::size_t i = 0; i < 4; ++i)
        rows.push_back({"Reserved15[" + std::to_string(i) + "]", 15 + i, 0,
                        [i](MspRecord &r, int) -> std::uint8_t & { return r.Reserved15[i]; }});
    header("FineTune", 19, [](MspRecord &r) -> std::uint8_t & { return r.FineTune; });
    // The names lie one after another, so byte k of a slot's name recurs every NameLength bytes.
    // The last byte of slot 64 is at 20 + 7 + 8 x 63 = 531, right before StartKey at 532.
    for (std::size_t k = 0; k < NameLength; ++k)
        rows.push_back({"SampleName[" + std::to_string(k) + "]", 20 + k, NameLength,
                        [k](MspRecord &r, int s) -> std::uint8_t & {
                            return reinterpret_cast<std::uint8_t &>(r.SampleName[s][k]);
                        }});
    using Table = SlotTable<std::uint8_t> MspRecord::*;
    // One byte per slot, with the slots side by side: 64 slots from 532 end at 595, and the next
    // table starts at 596.
    auto table = [&](std::string name, std::size_t first, Table t) {
        rows.push_back({std::move(name), first, 1, [t](MspRecord &r, int s) -> std::uint8_t & { return (r.*t)[s]; }});
    };
    table("StartKey", 532, &MspRecord::StartKey);
    table("EndKey", 596, &MspRecord::EndKey);
    table("Volume", 660, &MspRecord::Volume);
    table("Dca", 724, &MspRecord::Dca);
    table("CutOff", 788, &MspRecord::CutOff);
    table("Dcf", 852, &MspRecord::Dcf);
    // These three fields are interleaved per slot instead of having a table each, hence the stride
    // of 3. Key of slot 64 is at 918 + 3 x 63 = 1107, the last byte before the reserved tables.
    rows.push_back({"PitchMode", 916, 3, [](MspRecord &r, int s) -> std::uint8_t & { return r.Pitch[s].PitchMode; }});
    rows.push_back({"Fine", 917, 3, [](MspRecord &r, int s) -> std::uint8_t & { return r.Pitch[s].Fine; }});
    rows.push_back({"Key", 918, 3, [](MspRecord &r, int s) -> std::uint8_t & { return r.Pitch[s].Key; }});
    const Table reservedLow[] = {&MspRecord::SlotReserved0, &MspRecord::SlotReserved1, &MspRecord::SlotReserved2,
                                 &MspRecord::SlotReserved3, &MspRecord::SlotReserved4, &MspRecord::SlotReserved5,
                                 &MspRecord::SlotReserved6, &MspRecord::SlotReserved7, &MspRecord::SlotReserved8,
                                 &MspRecord::SlotReserved9, &MspRecord::SlotReserved10, &MspRecord::SlotReserved11};
    // Twelve tables of 64 bytes fill 1108 to 1875, which is where Attack takes over.
    for (std::size_t n = 0; n < 12; ++n) table("SlotReserved" + std::to_string(n), 1108 + 64 * n, reservedLow[n]);
    table("Attack", 1876, &MspRecord::Attack);
    table("Sustain", 1940, &MspRecord::Sustain);
    table("Decay", 2004, &MspRecord::Decay);
    table("Release", 2068, &MspRecord::Release);
    const Table reservedHigh[] = {&MspRecord::SlotReserved16, &MspRecord::SlotReserved17,
                                  &MspRecord::SlotReserved18, &MspRecord::SlotReserved19,
                                  &MspRecord::SlotReserved20, &MspRecord::SlotReserved21,
                                  &MspRecord::SlotReserved22, &MspRecord::SlotReserved23};
    // The last of these eight tables starts at 2132 + 64 x 7 = 2580 and ends at 2643, the final
    // byte of the image.
    for (std::size_t n = 0; n < 8; ++n) table("SlotReserved" + std::to_string(16 + n), 2132 + 64 * n, reservedHigh[n]);
    return rows;
}

}  // namespace

TEST(Image, RoundTripKeepsEveryByte)
{
    const auto bytes = PatternBytes(ImageSize);
    const Image image = ToImage(FromImage(bytes));
    EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin()));
}

TEST(Image, NewRecordImage)
{
    const Image image = ToImage(NewRecord());
    std::vector<std::uint8_t> expected(ImageSize, 0);
    // Copies the six characters without the terminating zero. Every offset not set below has to
    // stay zero in a new record.
    std::copy_n("KMSP00", 6, expected.begin());
    expected[14] = 64;
    expected[19] = 64;
    for (int i = 0; i < 64; ++i) {
        expected[596 + i] = 127;    // EndKey
        expected[660 + i] = 127;    // Volume
        expected[724 + i] = 20;     // Dca
        expected[788 + i] = 127;    // CutOff
        expected[852 + i] = 52;     // Dcf
        expected[916 + 3 * i + 2] = 60;  // Key
        expected[1876 + i] = 127;   // Attack
        expected[2068 + i] = 96;    // Release
    }
    for (std::size_t offset = 0; offset < ImageSize; ++offset)
        ASSERT_EQ(image[offset], expected[offset]) << "offset " << offset;
}

TEST(Image, EveryByteLiesAtItsOffset)
{
    std::vector<int> covered(ImageSize, 0);
    for (const ByteAt &row : Layout()) {
        // A header row has stride 0 and runs once. Its offset is then just `first`, whatever the
        // slot.
        for (int slot = 1; slot <= (row.stride ? SlotCount : 1); ++slot) {
            const std::size_t offset = row.first + row.stride * SlotIndex(slot);
            ASSERT_LT(offset, ImageSize) << row.name;
            ++covered[offset];
            // The skip comes after the count, so `covered` still sees each slot, while the costly
            // conversions run for slots 1, 2 and 64 only.
            if (row.stride && slot > 2 && slot < SlotCount) continue;  // the ends and a neighbour suffice
            SCOPED_TRACE(row.name + " of slot " + std::to_string(slot));

            // The record is zero apart from one byte, so the image has to show that byte at its
            // offset and zero everywhere else. A field written to a second place would be seen
            // too.
            MspRecord written{};
            row.byte(written, slot) = 0xA5;
            const Image image = ToImage(written);
            for (std::size_t i = 0; i < ImageSize; ++i)
                ASSERT_EQ(image[i], i == offset ? 0xA5 : 0) << "offset " << i;

            // The same check in the other direction, with another value: a single byte in the
            // image has to reach the field that the row names.
            std::vector<std::uint8_t> bytes(ImageSize, 0);
            bytes[offset] = 0x5A;
            MspRecord read = FromImage(bytes);
            EXPECT_EQ(row.byte(read, slot), 0x5A);
        }
    }
    // A count of 0 would be a byte that no row describes, and 2 would be two rows claiming the
    // same place.
    for (std::size_t i = 0; i < ImageSize; ++i) EXPECT_EQ(covered[i], 1) << "offset " << i;
}

TEST(Image, FieldsLieAtTheirOffsets)
{
    MspRecord r{};
    // Slots count from 1, so slot 2 is one stride past the start: Key is at 918 + 3 = 921 and
    // Volume at 660 + 1 = 661.
    r.Pitch[2].Key = 0xAB;
    r.Volume[2] = 0xCD;
    r.Sustain[64] = 0xEF;
    r.Decay[1] = 0x11;
    r.SampleName[64][7] = 'Z';
    r.SlotReserved23[64] = 0x22;
    r.Reserved15[3] = 0x33;
    const Image image = ToImage(r);
    EXPECT_EQ(image[921], 0xAB);
    EXPECT_EQ(image[661], 0xCD);
    EXPECT_EQ(image[1940 + 63], 0xEF);
    EXPECT_EQ(image[2004], 0x11);
    EXPECT_EQ(image[20 + 63 * 8 + 7], 'Z');
    EXPECT_EQ(image[2643], 0x22);
    EXPECT_EQ(image[18], 0x33);
}

TEST(Image, ShortInputLeavesTheRestZero)
{
    // No input at all, a single byte, and all but the last byte: the missing part has to read as
    // zero and not as leftover memory.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{2643}}) {
        const auto bytes = PatternBytes(size);
        const Image image = ToImage(FromImage(bytes));
        for (std::size_t i = 0; i < ImageSize; ++i)
            ASSERT_EQ(image[i], i < size ? bytes[i] : 0) << "size " << size << " offset " << i;
    }
}

TEST(Image, LongInputIsCutAt2644)
{
    // The 356 bytes beyond the image must be ignored and must not disturb the first 2644.
    const auto bytes = PatternBytes(3000);
    const Image image = ToImage(FromImage(bytes));
    EXPECT_TRUE(std::equal(image.begin(), image.end(), bytes.begin()));
}
