#pragma once

#include <string>

namespace msp {

// The ordinary, non-hidden file that a sample's candidate path (folder +
// name + ".wav") stands for: the path itself when it names one, otherwise
// the first of that folder, in name order, whose name matches the
// candidate's ignoring letter case, else the first whose 8.3 name
// (ShortNames.h) does. An empty text when there is none.
std::string FindWavFile(const std::string &candidate);

}  // namespace msp
