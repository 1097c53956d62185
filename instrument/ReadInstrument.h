#pragma once

#include "instrument/Instrument.h"

namespace instrument {

// The instrument in `path`, read by its extension (any letter case): .sf2,
// .sf3, .sfz, .dls or .gig.
ReadResult ReadInstrument(const std::string &path);

}  // namespace instrument
