#pragma once

#include "msp/MspRecord.h"

#include <string>
#include <vector>

namespace kit {

struct WavRename {
    int slot = 0;
    std::string from;  // the file found for the slot
    std::string to;    // the slot's name plus ".WAV", in the same folder
};

// Renaming each WAV file found only by a made-up 8.3 name or by ignoring
// letter case to its slot's name plus ".WAV", so that the folder resolves the
// same on any file system. A rename onto a name that another file holds
// (ignoring letter case) is refused, never done.
struct RenamePlan {
    std::vector<WavRename> renames;
    std::vector<std::string> refused;  // a line for each refused rename, and why
};

// `folder` is the kit's folder, ending in "/" (empty: the working folder).
RenamePlan PlanRenames(const msp::MspRecord &record, const std::string &folder);

// Renames in plan order, never replacing a file; a line for each failure.
std::vector<std::string> ApplyRenames(const RenamePlan &plan);

}  // namespace kit
