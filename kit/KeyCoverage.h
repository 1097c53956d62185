#pragma once

#include "msp/MspRecord.h"

#include <array>
#include <set>
#include <vector>

namespace kit {

constexpr int NoteCount = 128;

// A listed slot's key range as the window shows it: START is the stored
// byte plus one, END and KEY are stored as they are.
struct SlotRange {
    int slot = 0;
    int first = 0;  // START
    int last = 0;   // END
    int key = 0;    // KEY
    bool Reversed() const { return first > last; }
    bool Holds(int note) const { return first <= note && note <= last; }
};

// The ranges of the listed slots (1 to the sample count, at most 64), in slot order.
std::vector<SlotRange> UsedRanges(const msp::MspRecord &record);

// A run of notes, both ends included.
struct NoteSpan {
    int first = 0;
    int last = 0;
    bool operator==(const NoteSpan &) const = default;
};

// Two slots whose ranges share the notes `notes`.
struct Overlap {
    int slotA = 0;
    int slotB = 0;
    NoteSpan notes;
    bool operator==(const Overlap &) const = default;
};

struct KeyCoverage {
    // The slots that hold each note (0 to 127), in slot order.
    std::array<std::vector<int>, NoteCount> slotsAt;
    // Every pair of slots that share notes, by slot order.
    std::vector<Overlap> overlaps;
    // Runs of notes that no slot holds, between the lowest START and the highest END.
    std::vector<NoteSpan> gaps;
};

// Reversed ranges (START above END) hold no note.
KeyCoverage CoverageOf(const std::vector<SlotRange> &ranges);

// Slots that hold notes yet sound none, since earlier slots play all of them.
struct NeverHeard {
    std::set<int> silent;
    std::set<int> players;  // the earlier slots that play their notes
};

NeverHeard NeverHeardOf(const KeyCoverage &coverage, const std::vector<SlotRange> &ranges);

// The slot that sounds `note`: the first in slot order whose range holds it; 0 when none does.
int SlotForNote(const std::vector<SlotRange> &ranges, int note);

}  // namespace kit
