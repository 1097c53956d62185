#pragma once

#include <string>
#include <vector>

// Sample names of one kit often share a long prefix (an imported
// instrument's "RHODSC2", "RHODSC3" ...), which is all a narrow bar has room
// for. This gives each name the part that tells it from the others.
namespace keymap {

// For each of `names` (UTF-8), what follows the longest prefix of at least
// two characters it shares with another of them; the whole name when it
// shares less, or when another name starts with all of it.
std::vector<std::string> DistinctParts(const std::vector<std::string> &names);

}  // namespace keymap
