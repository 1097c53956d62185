#pragma once

#include <string>

namespace instrument {

// What is wrong with the chunk layout of the SoundFont at `path`, or an
// empty text: every chunk inside the file, the nine preset-data chunks there
// in whole records, and every index from one table into the next in range.
// libgig trusts these, so a file is looked at this way before it gets it.
std::string Sf2LayoutProblem(const std::string &path);

}  // namespace instrument
