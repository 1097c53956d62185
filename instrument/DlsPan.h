#pragma once

// The pan of each region of a DLS file, from its articulation chunks: libgig
// reads no DLS level 1 articulation (it looks for an `artl` chunk where the
// format has `art1`), so the connection blocks are read here.

#include <RIFF.h>

#include <vector>

namespace instrument {

// For each instrument of the file in order, each region's pan from -100
// (left) to 100: the region's own unmodulated pan connection, else its
// instrument's, else 0.
std::vector<std::vector<int>> DlsRegionPans(RIFF::File &riff);

}  // namespace instrument
