#pragma once

#include "instrument/ZoneSelection.h"

#include <optional>
#include <ostream>
#include <string>

namespace instrument {

struct ImportOptions {
    std::optional<std::string> preset;    // its number (from 1, in the file's order), name or list; the first when none
    int velocity = DefaultLayerVelocity;  // whose layer is kept
    bool verbose = false;                 // every line of the report, not its summary
};

// quorvel --import FILE --out DIR [--preset N|NAME|LIST] [--velocity N] [--verbose]:
// the preset numbered N or named NAME (letter case ignored). Prints the kit
// written and the report's summary (or, verbose, every line of it) to `out`,
// what kept it from being written to `err`. Returns 0 when the kit was
// written with nothing to report, 1 when written with a report, 2 when
// nothing was written. A LIST ("all", "1-8,25", see PresetList) imports each
// of its presets as ImportPresets does, a block each and a summary: 0 when
// all were written with nothing to report, 2 when none was, 1 else.
int RunImport(const std::string &file, const std::string &folder, const ImportOptions &options, std::ostream &out,
              std::ostream &err);

}  // namespace instrument
