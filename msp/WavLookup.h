#pragma once

#include <string>

namespace msp {

// The ordinary file that a sample's candidate path (folder + name + ".wav")
// stands for: the path itself when it names an ordinary file, otherwise a
// file of that folder whose name or short name matches it ignoring letter
// case. An empty text when there is none.
std::string FindWavFile(const std::string &candidate);

}  // namespace msp
