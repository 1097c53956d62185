#pragma once

#include "preview/core/TrailingText.h"
#include "preview/core/WavHeader.h"

#include <optional>
#include <array>
#include <string>

namespace preview {

// What the header inspector shows of one WAV file.
struct WavInspection {
    std::array<std::u16string, HeaderFieldCount> Fields;  // the header boxes, in header order
    std::string FileLength;                               // L
    std::string TrailingLength;                           // T
    // The trailing part with its NULs shown as NulShownAs, read from the
    // file, which stays open, as it is shown; nothing when the part cannot
    // be shown and the box keeps what it showed.
    std::optional<TrailingText> TrailingBytes;
};

// Reads the header and the trailing part of the file at `path`. A file that
// cannot be opened or read shows everything empty; a file too short to hold
// the data size shows the fields it holds, its length, and no trailing part.
WavInspection InspectWav(const std::string &path);

}  // namespace preview
