#pragma once

// Zones that sound together on a key mixed into the one sound a slot plays.

#include "audio/WavWriter.h"
#include "kit/Message.h"

#include <optional>
#include <string>
#include <vector>

namespace instrument {

// One zone's part, already at the slot's rate and pitch, with its level on
// each side (a mono part goes to both; a stereo part's channels to their own).
struct LayerPart {
    audio::PcmBuffer pcm;  // a looping part holds its loop played on to HeldFrames, where memory allows
    std::optional<audio::LoopFrames> loop;
    double leftGain = 1.0, rightGain = 1.0;
};

struct LayerMix {
    audio::PcmBuffer pcm;
    std::optional<audio::LoopFrames> loop;
    kit::Message unlooped;  // why a part's loop could not be kept, or empty
    double scaledDownDb = 0.0;  // taken off so that the sum stays within full scale
};

// An unlooped mix plays its parts' loops on for this long, as a held note would.
constexpr std::uint64_t HeldFrames = 4 * 44100;

// What a slot's mix left out or changed, to report it again for every kit
// that names its file: each layer's reason for being left out (empty when
// mixed) and whether its loop was, then the mix's own.
struct MixFacts {
    std::vector<kit::Message> layerErrors;
    std::vector<bool> layerLoopsLeftOut;
    kit::Message unlooped;
    double scaledDownDb = 0.0;
};

// Linear gains for a zone `pan` (-100 left to 100 right) by the constant
// power law, 1 on each side in the middle so that a centred part keeps its level.
std::pair<double, double> PanGains(int pan);

// The parts played together from their first frames. The loop is kept when
// the looping parts' loops line up within HeldFrames (the same number of
// frames, or lengths whose least common multiple is at most that) and the
// parts that do not loop have ended before the last loop starts; the mix then
// ends with that loop, over the common multiple. Otherwise it is unlooped, each part's loop playing on for a few
// seconds (or as long as the longest part) as a held note would. Stereo when any part
// is stereo or off centre. At most `mostValues` values: a longer mix is cut.
LayerMix MixLayers(const std::vector<LayerPart> &parts, std::uint64_t mostValues);

}  // namespace instrument
