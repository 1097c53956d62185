#pragma once

#include "instrument/Instrument.h"

namespace instrument {

// A SoundFont 2 file through libgig: every preset with the zones of its
// instruments, key and velocity ranges intersected, tuning and attenuation
// summed; a left and right sample linked as a stereo pair become one zone.
ReadResult ReadSf2(const std::string &path);

}  // namespace instrument
