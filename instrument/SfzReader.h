#pragma once

#include "instrument/Instrument.h"

namespace instrument {

// An SFZ file as one preset named after the file; its samples are the files
// it names, found beside it (a path in another letter case is found too).
ReadResult ReadSfz(const std::string &path);

}  // namespace instrument
