#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace instrument {

// quorvel --import FILE --out DIR [--preset N|NAME|LIST]: the preset numbered N
// (from 1, in the file's order) or named NAME (letter case ignored), the
// first when none is given. Prints the kit written and the report to `out`,
// what kept it from being written to `err`. Returns 0 when the kit was
// written with nothing to report, 1 when written with a report, 2 when
// nothing was written. A LIST ("all", "1-8,25", see PresetList) imports each
// of its presets as ImportPresets does, a block each and a summary: 0 when
// all were written with nothing to report, 2 when none was, 1 else.
int RunImport(const std::string &file, const std::string &folder, const std::optional<std::string> &preset,
              std::ostream &out, std::ostream &err);

}  // namespace instrument
