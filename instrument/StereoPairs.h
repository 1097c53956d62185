#pragma once

// Left and right halves of one sound, stored as two zones panned apart,
// joined into one stereo zone.

#include "instrument/Instrument.h"

#include <string>
#include <vector>

namespace instrument {

struct StereoJoin {
    std::vector<Zone> zones;          // in the order given, each pair where its left half was
    std::vector<kit::Message> joined;  // one line a pair
};

// Two zones are the halves of one sound when one is panned left and the
// other right over the same keys and velocities, with the same root, tuning,
// level, part of the sample, loop and trigger, and different samples of the
// same length (where the file gives it). Each such pair becomes one zone
// whose sample is stereo, left from the zone panned left; a zone without
// such a partner stays as it is, however it is panned.
StereoJoin JoinStereoPairs(const std::vector<Zone> &zones);

}  // namespace instrument
