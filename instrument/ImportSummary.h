#pragma once

// An import's report cut to what a person takes in at a glance: the full
// report names every zone; the summary counts them by kind.

#include "kit/Message.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace instrument {

// Why a zone was left out or changed, as the summary counts it.
enum class Finding {
    OtherLayer,     // another velocity layer is kept
    RoundRobin,     // a later round robin
    Release,        // plays on key release
    Unplayable,     // the file gives no way to play it
    NearerInPitch,  // every key of it goes to a zone nearer in pitch
    Stacked,        // every key of it goes to a zone of the same root
    TooManyZones,   // more zones than slots
    Unreadable,     // its sample cannot be read
    LoopLeftOut,    // its loop lies outside its part of the sample
    FineLeftOut,    // its tuning takes KEY outside the keyboard
    LayersLoopApart,  // a slot whose layers' loops do not line up plays unlooped
};
constexpr std::size_t FindingKinds = 11;

class Tally {
public:
    void Add(Finding finding) { ++counts_[static_cast<std::size_t>(finding)]; }
    int operator[](Finding finding) const { return counts_[static_cast<std::size_t>(finding)]; }

private:
    std::array<int, FindingKinds> counts_{};
};

// What the summary is made from.
struct SummaryFacts {
    int slotCount = 0, stereoSlots = 0;
    int largestTransposition = 0;  // semitones
    kit::Message largestWhere;     // "keys 30-52 of PIANC3.WAV"
    int layerVelocity = 100;
    Tally tally;
    std::vector<kit::Message> notes;  // what the reading left out, once each
    std::size_t reportLines = 0;     // of the full report
};

// Lines said about a kit beyond its name and slot count, leaving room for
// those two and a pointer to the full report within ten.
constexpr std::size_t MostSummaryLines = 8;

// The largest transposition and where, the stereo slots, each kind of zone
// left out or changed with its count, then the reading's notes; at most
// MostSummaryLines lines, the last saying how many more the full report has.
// In context "Import"; SummaryLines gives them in English.
std::vector<kit::Message> SummaryMessages(const SummaryFacts &facts);
std::vector<std::string> SummaryLines(const SummaryFacts &facts);

}  // namespace instrument
