#pragma once

#include "kit/KitCheck.h"
#include "msp/MspRecord.h"

#include <string>
#include <vector>

namespace kit {

// An MSP file read for the command line.
struct KitFile {
    msp::MspRecord record;
    std::string folder;  // where its WAV files lie, ending in "/" (empty: the working folder)
    std::size_t length = 0;  // bytes read, at most 2644
    std::string error;   // why it cannot be read or is no MSP file; empty when it is one
};

KitFile ReadKitFile(const std::string &path);

// The kit's findings, with an error for a file too short to hold a whole record.
std::vector<Finding> CheckKitFile(const KitFile &kit);

}  // namespace kit
