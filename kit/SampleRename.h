#pragma once

// A sample given a new 8.3 name together with its WAV file.

#include "msp/MspRecord.h"

#include <string>
#include <vector>

namespace kit {

struct SampleRename {
    std::string error;        // why the name cannot be given; empty when it can
    std::string name;         // the new sample name, upper case
    std::string from, to;     // the WAV file now and afterwards
    std::vector<int> namingSlots;  // the slots naming that file, all renamed
};

// Renaming the sample of `slot` (its WAV file beside the kit's MSP file
// `mspName`, in `folder`, a path ending in "/") to `newName`: refused when
// the name is no portable 8.3 name, when the sample's file is missing, or
// when the name is taken by a file of the folder, another sample of the kit
// or a WAV file another kit of the folder names.
SampleRename PlanSampleRename(const msp::MspRecord &record, int slot, const std::string &folder,
                              const std::string &mspName, const std::string &newName);

// The record with the plan's slots renamed.
msp::MspRecord Renamed(const msp::MspRecord &record, const SampleRename &rename);

}  // namespace kit
