#pragma once

#include "kit/Message.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace instrument {

// What is wrong with the chunk layout of the SoundFont at `path`, or an
// empty text: every chunk inside the file, the nine preset-data chunks there
// in whole records, and every index from one table into the next in range.
// libgig trusts these, so a file is looked at this way before it gets it.
kit::Message Sf2LayoutProblem(const std::string &path);

// Where the chunk at `at` of `size` bytes ends: past its pad byte when its
// size is odd, unless the writer left the pad out (some SoundFont 3 writers
// do after the sample data) and the next chunk's id starts right after it.
std::uint64_t ChunkEnd(std::ifstream &in, std::uint64_t at, std::uint64_t size);

}  // namespace instrument
