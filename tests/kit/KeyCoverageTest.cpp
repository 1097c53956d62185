/*
 * Checks which notes a kit's slots cover. A record is built from ranges as the user sees them,
 * UsedRanges turns its stored bytes back into such ranges, and CoverageOf and SlotForNote work on
 * that list alone. From it come the overlaps between slots, the gaps between ranges and the slot
 * that sounds a given note.
 */
#include "kit/KeyCoverage.h"
#include "msp/MspDefaults.h"

#include <gtest/gtest.h>

using namespace kit;

namespace {

struct Range { int start, end, key; };  // as shown: START, END, KEY

// Slots count from 1, so index 0 of the arrays stays unused. START is stored one below the note
// shown and must be at least 1 here: 0 would wrap to 255 in the byte.
msp::MspRecord KitOf(const std::vector<Range> &ranges)
{
    msp::MspRecord record = msp::NewRecord();
    int slot = 0;
    for (const Range &r : ranges) {
        ++slot;
        record.StartKey[slot] = static_cast<std::uint8_t>(r.start - 1);
        record.EndKey[slot] = static_cast<std::uint8_t>(r.end);
        record.Pitch[slot].Key = static_cast<std::uint8_t>(r.key);
    }
    record.SampleCount = static_cast<std::uint8_t>(slot);
    return record;
}

}  // namespace

TEST(KeyCoverage, RangesAreShownStartToEnd)
{
    msp::MspRecord record = KitOf({{1, 127, 60}, {48, 59, 50}});
    // The record still holds the second range; only the count hides it.
    record.SampleCount = 1;  // a slot beyond the count is not part of the kit
    const auto ranges = UsedRanges(record);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].slot, 1);
    EXPECT_EQ(ranges[0].first, 1);  // stored 0: C#-2, as the START box shows it
    EXPECT_EQ(ranges[0].last, 127);
    EXPECT_EQ(ranges[0].key, 60);

    record.SampleCount = 200;  // a foreign count lists 64 slots at most
    EXPECT_EQ(UsedRanges(record).size(), 64u);
}

TEST(KeyCoverage, OverlapsAndGaps)
{
    struct Case {
        const char *what;
        std::vector<Range> kit;
        std::vector<Overlap> overlaps;
        std::vector<NoteSpan> gaps;
    };
    // Gaps lie only between covered notes: 36..59 filled without a break reports none, though the
    // notes below and above are empty. Overlaps are listed per pair of slots, lower slot first,
    // with both end notes included: 36..50 and 48..59 share 48..50.
    const Case cases[] = {
        {"meeting ranges", {{36, 47, 40}, {48, 59, 50}}, {}, {}},
        {"overlap", {{36, 50, 40}, {48, 59, 50}}, {{1, 2, {48, 50}}}, {}},
        {"gap", {{36, 45, 40}, {49, 59, 50}}, {}, {{46, 48}}},
        {"two gaps around an island", {{10, 20, 15}, {25, 25, 25}, {30, 40, 35}},
         {}, {{21, 24}, {26, 29}}},
        {"reversed range holds nothing", {{36, 47, 40}, {60, 50, 55}, {48, 59, 50}}, {}, {}},
        {"reversed range leaves its gap", {{36, 47, 40}, {59, 48, 50}, {60, 70, 65}},
         {}, {{48, 59}}},
        {"three-way overlap, pairwise", {{40, 60, 50}, {45, 55, 50}, {50, 70, 60}},
         {{1, 2, {45, 55}}, {1, 3, {50, 60}}, {2, 3, {50, 55}}}, {}},
        {"END beyond G8 is clipped", {{120, 200, 121}, {100, 119, 110}}, {}, {}},
    };
    for (const Case &c : cases) {
        const KeyCoverage coverage = CoverageOf(UsedRanges(KitOf(c.kit)));
        EXPECT_EQ(coverage.overlaps, c.overlaps) << c.what;
        EXPECT_EQ(coverage.gaps, c.gaps) << c.what;
    }
}

TEST(KeyCoverage, FirstSlotInOrderSoundsANote)
{
    // Slot 2 starts lower than slot 1, so the answer for note 49 shows that slot order counts and
    // not position on the keyboard.
    const auto ranges = UsedRanges(KitOf({{48, 59, 50}, {36, 50, 40}, {70, 60, 65}}));
    EXPECT_EQ(SlotForNote(ranges, 49), 1);  // both hold it: slot order decides
    EXPECT_EQ(SlotForNote(ranges, 40), 2);
    EXPECT_EQ(SlotForNote(ranges, 65), 0);  // only a reversed range spans it
    // Slots start at 1, which leaves 0 free to mean that no slot holds the note.
    EXPECT_EQ(SlotForNote(ranges, 0), 0);

    const KeyCoverage coverage = CoverageOf(ranges);
    // Unlike SlotForNote, this keeps each slot that holds the note, in slot order.
    EXPECT_EQ(coverage.slotsAt[49], (std::vector<int>{1, 2}));
    EXPECT_TRUE(coverage.slotsAt[65].empty());
}
