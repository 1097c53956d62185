#pragma once

#include "instrument/Instrument.h"

namespace instrument {

// A DLS file through libgig: each instrument a preset, each region a zone.
ReadResult ReadDls(const std::string &path);

// A GigaStudio file through libgig: each instrument a preset, each region a
// zone made of the dimension region that velocity 100 plays on the first
// round robin, its attack (not its release trigger) sample.
ReadResult ReadGig(const std::string &path);

}  // namespace instrument
