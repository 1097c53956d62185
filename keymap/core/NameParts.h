#pragma once

#include <string>
#include <vector>

// Sample names of one kit often share a long prefix (an imported
// instrument's "RHODSC2", "RHODSC3" ...), which is all a narrow bar has room
// for. This gives each name the part that tells it from the others.
namespace keymap {

// For each of `names` (UTF-8), what follows the prefix it shares with every
// name of its family, the others that share at least two characters with
// it; the whole name when it has no family, or when it is that prefix.
std::vector<std::string> DistinctParts(const std::vector<std::string> &names);

}  // namespace keymap
