#pragma once

// The kits that share a folder, as on a stick: every MSP file in it, and the
// WAV file names their slots use.

#include "kit/KitFile.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kit {

// At most this many MSP files of a folder are read: a stick holds a few
// hundred kits, a hostile folder could hold millions of files.
constexpr std::size_t MaxFolderKits = 2000;

struct FolderKit {
    std::string name;  // the MSP file's name in the folder
    KitFile kit;
};

struct FolderKits {
    std::vector<std::string> names;        // every name in the folder, sorted
    std::vector<FolderKit> kits;           // the MSP files read whole, in name order
    std::vector<std::string> skipped;      // a line for each MSP file not read, and why
};

// Lists `folder` (ending in "/"; a missing folder holds nothing) and reads
// each of its ".msp" files (any letter case). A file that is no MSP file or
// too short to hold a record is skipped with a line saying why.
FolderKits ReadFolderKits(const std::string &folder);

// The WAV file names (upper case, "C2.WAV") the slots of `record` name.
std::set<std::string> WavNamesOf(const msp::MspRecord &record);

// Whether `name` ends in `extension` (".MSP", upper case), letter case aside.
bool HasExtension(const std::string &name, const std::string &extension);

// For each WAV file name (upper case) the kits of `kits` that name it,
// leaving out the kit whose MSP file is called `except` (any letter case).
std::map<std::string, std::vector<std::string>> WavOwners(const FolderKits &kits, const std::string &except = {});

}  // namespace kit
