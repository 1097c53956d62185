#pragma once

// Free 8.3 names, as the import and the export make them: a name a folder
// does not hold yet gets a number after its stem.

#include <cstddef>
#include <set>
#include <string>

namespace msp {

// The first of `prefix` + `tail` + `extension`, then with "_2", "_3" ... after
// the tail, the prefix cut to `prefixLimit` characters and to what fits in
// eight, that `taken` (upper case names) does not hold; it is added to
// `taken`. "PIANOC3" gives "PIANOC3.WAV", then "PIANOC_2.WAV".
std::string FreeShortName(std::set<std::string> &taken, const std::string &prefix, const std::string &tail,
                          std::size_t prefixLimit, const std::string &extension);

// `name` in upper case (ASCII letters only): the form FAT compares names in.
std::string UpperName(std::string name);

}  // namespace msp
