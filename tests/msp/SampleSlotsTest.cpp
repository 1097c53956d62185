/*
 * Checks that samples are added to and taken out of an MspRecord without disturbing its other
 * bytes. The append and remove tests fill a record with patterned bytes, take its file image,
 * change the record, then compare a second image with the first slot by slot. Slots count from 1
 * to 64 and are read through SlotBytes, so a field left behind by a move shows as a differing
 * byte. The first slot of a new record stands for an empty slot.
 */
#include "SlotBytes.h"

#include "msp/MspDefaults.h"
#include "msp/SampleSlots.h"

#include <gtest/gtest.h>

#include <string>

using namespace msp;

namespace {

std::string NameText(const SampleNameBytes &name) { return std::string(name.begin(), name.end()); }

// A record whose every byte differs from its neighbours, with `count` samples.
MspRecord DistinctRecord(std::uint8_t count)
{
    std::vector<std::uint8_t> bytes(ImageSize);
    for (std::size_t i = 0; i < ImageSize; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    MspRecord r = FromImage(bytes);
    // Set last, because the pattern leaves 7 * 7 + 3 = 52 in byte 7, where the count lies.
    r.SampleCount = count;
    return r;
}

std::vector<std::uint8_t> DefaultSlotBytes()
{
    return SlotBytes(ToImage(NewRecord()), 1);
}

std::vector<std::uint8_t> HeaderBytes(const Image &image) { return {image.begin(), image.begin() + 20}; }

}  // namespace

TEST(SampleSlots, NameRule)
{
    // The name ends at the first dot, is cut or padded with spaces to eight characters and keeps
    // its case: AB.CD.WAV gives AB and six spaces.
    const std::pair<const char *, const char *> cases[] = {
        {"PIANO.WAV", "PIANO   "},
        {"GRANDP~1.WAV", "GRANDP~1"},
        {"piano.wav", "piano   "},
        {"ABCDEFGH.WAV", "ABCDEFGH"},
        {"README", "README  "},
        {"LONGNAMEX", "LONGNAME"},
        {"A.B", "A       "},
        {"AB.CD.WAV", "AB      "},
    };
    for (const auto &[file, name] : cases) EXPECT_EQ(NameText(SampleNameOf(file)), name) << file;
}

TEST(SampleSlots, AppendGivesTheNextSlotItsNameAndDefaults)
{
    MspRecord r = DistinctRecord(2);
    const Image before = ToImage(r);

    ASSERT_TRUE(AppendSample(r, SampleNameOf("PIANO.WAV")));

    const Image after = ToImage(r);
    EXPECT_EQ(r.SampleCount, 3);
    EXPECT_EQ(NameText(r.SampleName[3]), "PIANO   ");
    // SlotBytes puts the name first, so overwriting the first eight default bytes gives the whole
    // expected slot.
    auto expected = DefaultSlotBytes();
    std::copy_n("PIANO   ", 8, expected.begin());
    EXPECT_EQ(SlotBytes(after, 3), expected);
    for (int slot : {1, 2, 4, 64}) EXPECT_EQ(SlotBytes(after, slot), SlotBytes(before, slot)) << slot;
}

TEST(SampleSlots, AppendToAFullRecordChangesNothing)
{
    MspRecord r = DistinctRecord(64);
    const MspRecord before = r;
    EXPECT_FALSE(AppendSample(r, SampleNameOf("PIANO.WAV")));
    EXPECT_EQ(r, before);

    r.SampleCount = 200;  // only a damaged file holds such a count
    EXPECT_FALSE(AppendSample(r, SampleNameOf("PIANO.WAV")));
}

TEST(SampleSlots, RemoveMovesEveryFieldOfTheSlotsAbove)
{
    MspRecord r = DistinctRecord(3);
    const Image before = ToImage(r);

    RemoveSample(r, 1);

    const Image after = ToImage(r);
    EXPECT_EQ(r.SampleCount, 2);
    // Slots 4 to 64 lie beyond the count of 3 but move down too, so slot 63 must now hold what 64
    // held.
    for (int slot = 1; slot <= 63; ++slot) ASSERT_EQ(SlotBytes(after, slot), SlotBytes(before, slot + 1)) << slot;
    EXPECT_EQ(SlotBytes(after, 64), DefaultSlotBytes());
    auto header = HeaderBytes(before);
    header[7] = 2;
    EXPECT_EQ(HeaderBytes(after), header);
}

TEST(SampleSlots, RemoveTheLastSlotOnlyResetsIt)
{
    MspRecord r = DistinctRecord(64);
    const Image before = ToImage(r);

    RemoveSample(r, 64);

    const Image after = ToImage(r);
    EXPECT_EQ(r.SampleCount, 63);
    for (int slot = 1; slot <= 63; ++slot) ASSERT_EQ(SlotBytes(after, slot), SlotBytes(before, slot)) << slot;
    EXPECT_EQ(SlotBytes(after, 64), DefaultSlotBytes());
}
