/*
 * Works out which slots hold each note and, from that, overlaps, gaps and slots that are never
 * heard. UsedRanges turns a record into ranges, CoverageOf builds the table of notes, and
 * NeverHeardOf needs both the table and the ranges it was built from. The order of the ranges
 * matters throughout, as the first slot holding a note is the one that sounds.
 */
#include "kit/KeyCoverage.h"

#include <algorithm>

namespace kit {

namespace {

// Notes outside 0..127 cannot be played; a range is clipped to what can.
int ClipNote(int note) { return std::clamp(note, 0, NoteCount - 1); }

std::vector<NoteSpan> Gaps(const std::vector<SlotRange> &ranges,
                           const std::array<std::vector<int>, NoteCount> &slotsAt)
{
    // With no usable range these starting values keep the loop below from running, so there are no
    // gaps.
    int lowest = NoteCount, highest = -1;
    for (const SlotRange &r : ranges) {
        if (r.Reversed() || r.first >= NoteCount) continue;
        lowest = std::min(lowest, ClipNote(r.first));
        highest = std::max(highest, ClipNote(r.last));
    }
    std::vector<NoteSpan> gaps;
    for (int note = lowest; note <= highest; ++note) {
        if (!slotsAt[static_cast<std::size_t>(note)].empty()) continue;
        // Lengthens the current run: ranges 36 to 40 and 45 to 50 give one gap, 41 to 44.
        if (!gaps.empty() && gaps.back().last == note - 1)
            gaps.back().last = note;
        else
            gaps.push_back({note, note});
    }
    return gaps;
}

std::vector<Overlap> Overlaps(const std::vector<SlotRange> &ranges)
{
    std::vector<Overlap> overlaps;
    for (std::size_t a = 0; a < ranges.size(); ++a) {
        for (std::size_t b = a + 1; b < ranges.size(); ++b) {
            const SlotRange &ra = ranges[a], &rb = ranges[b];
            if (ra.Reversed() || rb.Reversed()) continue;
            // Ranges 36 to 48 and 40 to 60 share 40 to 48; when the later start lies above the
            // earlier end, nothing is shared.
            const int first = std::max(ra.first, rb.first);
            const int last = std::min({ra.last, rb.last, NoteCount - 1});
            if (first <= last) overlaps.push_back({ra.slot, rb.slot, {first, last}});
        }
    }
    return overlaps;
}

}  // namespace

std::vector<SlotRange> UsedRanges(const msp::MspRecord &record)
{
    const int listed = msp::ListedSlots(record);
    std::vector<SlotRange> ranges;
    ranges.reserve(static_cast<std::size_t>(listed));
    // A stored START of 35 becomes 36. A stored 127 becomes 128, a range that holds no playable
    // note.
    for (int slot = 1; slot <= listed; ++slot)
        ranges.push_back({slot, record.StartKey[slot] + 1, record.EndKey[slot], record.Pitch[slot].Key});
    return ranges;
}

KeyCoverage CoverageOf(const std::vector<SlotRange> &ranges)
{
    // Slots are added in the order of `ranges`, which NeverHeardOf relies on when it takes the
    // front of a list. A range must not start below 0, as its notes index the array; UsedRanges
    // starts at 1 or above.
    KeyCoverage coverage;
    for (const SlotRange &r : ranges)
        for (int note = r.first; note <= std::min(r.last, NoteCount - 1); ++note)
            coverage.slotsAt[static_cast<std::size_t>(note)].push_back(r.slot);
    coverage.overlaps = Overlaps(ranges);
    coverage.gaps = Gaps(ranges, coverage.slotsAt);
    return coverage;
}

NeverHeard NeverHeardOf(const KeyCoverage &coverage, const std::vector<SlotRange> &ranges)
{
    NeverHeard never;
    for (const SlotRange &r : ranges) {
        if (r.Reversed() || r.first >= NoteCount) continue;
        // The first slot holding a note is the one that sounds it.
        std::set<int> players;
        // The list is never empty here, because this slot itself is in it. With slot 1 on 36 to 48
        // and slot 2 on 40 to 44, slot 2 finds only slot 1 as player and is silent.
        for (int note = r.first; note <= std::min(r.last, NoteCount - 1); ++note)
            players.insert(coverage.slotsAt[static_cast<std::size_t>(note)].front());
        if (players.count(r.slot)) continue;
        never.silent.insert(r.slot);
        never.players.insert(players.begin(), players.end());
    }
    return never;
}

int SlotForNote(const std::vector<SlotRange> &ranges, int note)
{
    for (const SlotRange &r : ranges)
        if (r.Holds(note)) return r.slot;
    return 0;
}

}  // namespace kit
