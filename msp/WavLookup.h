#pragma once

#include "msp/ShortNames.h"

#include <map>
#include <string>

namespace msp {

// Finds the ordinary, non-hidden file that a sample's candidate path (folder
// + name + ".wav") stands for: the path itself when it names one, otherwise
// the first of that folder, in name order, whose name matches the
// candidate's ignoring letter case, else the first whose 8.3 name
// (ShortNames.h) does. An empty text when there is none.
//
// Each folder is listed and given its 8.3 names once, on the first search
// that needs it: one lookup serves one command or one refresh, so that a
// kit's 64 slots cost one listing, and a file added afterwards is seen by
// the next lookup.
class WavLookup {
public:
    std::string Find(const std::string &candidate);

private:
    const FolderShortNames &Folder(const std::string &folder);

    std::map<std::string, FolderShortNames> folders_;
};

// One search with a lookup of its own.
std::string FindWavFile(const std::string &candidate);

}  // namespace msp
