#pragma once

#include "kit/Message.h"

#include <cstdint>
#include <string>
#include <vector>

namespace instrument {

// A sample header as the file gives it.
struct SampleHeader {
    bool vorbis = false;  // its bytes an Ogg Vorbis stream, its loop from its first decoded point
    std::uint32_t start = 0, end = 0;  // of its stream, in bytes of the sample data
    std::uint32_t loopStart = 0, loopEnd = 0;
    std::uint32_t shownLoopStart = 0, shownLoopEnd = 0;  // the loop the copy gives libgig instead
};

// libgig reads only SoundFont 2 files with every pad byte, and refuses the
// sample types and loops of compressed samples. A SoundFont 3 (or a file
// lacking a pad byte) is handed to it as a copy in the temporary folder that
// says version 2, has its pad bytes, and shows its compressed samples as
// plain ones over the whole sample data with a wide loop (so that libgig
// takes their zones' loop offsets); their real headers are kept here.
struct Sf3Copy {
    std::string path;   // the copy to read instead, or empty: `source` needs none
    kit::Message error;  // why no copy could be made
    std::vector<SampleHeader> headers;  // each sample's, in the file's order
};

// The copy of `source`, whose layout has been checked, when libgig needs one.
// The caller removes it.
Sf3Copy CopyOfSf3(const std::string &source);

}  // namespace instrument
