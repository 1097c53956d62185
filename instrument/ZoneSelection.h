#pragma once

// Which zones of a preset become the kit's samples, and over which keys.

#include "instrument/ImportSummary.h"
#include "instrument/Instrument.h"

#include <string>
#include <vector>

namespace instrument {

struct Selection {
    // In key order, ranges not overlapping, at most `slotCount` of them.
    std::vector<Zone> zones;
    // One line each: the zone, what was left out and why.
    std::vector<kit::Message> leftOut;
    Tally tally;  // the zones left out, by kind
};

// The velocity whose layer an import keeps unless told another.
constexpr int DefaultLayerVelocity = 100;

// Leaves out the zones that cannot be imported, release triggers, every
// round robin but the first, and every velocity layer but the one holding
// `velocity` (where no zone holds it, the loudest). Each key goes to the
// zone nearest in pitch of those that play it, so the ranges no longer
// overlap. While more than `slotCount` zones remain, the one whose keys its
// neighbours take over with the smallest largest transposition of any key is
// dropped. A zone whose every key went to a zone of the same root sounds
// with it (a layer): it becomes one of that zone's `layers` when it covers
// that zone's root key and is not a copy of its sound.
Selection SelectZones(const std::vector<Zone> &zones, int slotCount = 64, int velocity = DefaultLayerVelocity);

// The largest distance, in semitones, of any key of the zones from its root.
int LargestTransposition(const std::vector<Zone> &zones);

}  // namespace instrument
