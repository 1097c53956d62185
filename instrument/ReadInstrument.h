#pragma once

#include "instrument/Instrument.h"

namespace instrument {

// The instrument in `path`, read by its extension (any letter case): .sf2,
// .sfz, .dls or .gig.
ReadResult ReadInstrument(const std::string &path);

}  // namespace instrument
