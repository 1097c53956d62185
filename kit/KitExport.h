#pragma once

#include "kit/Message.h"
#include "msp/MspImage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// One file to copy into the export folder.
struct ExportCopy {
    std::string from;          // the file beside the MSP file
    std::string name;          // its name in the export folder
    std::uint64_t size = 0;    // its length when the export was planned
    bool convert = false;      // written as 16-bit 44.1 kHz PCM WAV rather than copied byte for byte
    std::vector<int> namingSlots;  // the slots naming a WAV file
    std::optional<msp::Image> image;  // the MSP file written from this image rather than copied
};

// What exporting an MSP file's kit to a folder would do.
struct ExportPlan {
    std::string error;                  // why nothing can be exported; empty when something can
    std::vector<ExportCopy> copies;     // the MSP file first, then each WAV file once
    std::vector<std::string> missing;   // a line for each slot whose WAV file is not copied, and why
    std::vector<std::string> existing;  // files in the folder that copies would replace
    std::vector<std::string> renamed;   // a line for each slot whose WAV file gets another name in the folder, and why
    std::vector<std::string> shared;    // a line for each WAV file the folder holds already, byte for byte
    std::vector<std::string> notes;     // MSP files in the folder that could not be read
};

// The MSP file under its own name and every WAV file its slots name, each
// under the slot's name plus ".WAV": a real 8.3 name, the same on any file
// system. `folder` ends in "/" and need not exist yet. A WAV file reached
// through a symbolic link is copied only when the link leads to a file in
// the kit's folder. Nothing is exported when a file the export would replace
// or remove is one of the kit's own files (through a link, say). A folder
// that cannot be listed has each name looked up by itself. With `convert`,
// every WAV file not in 16-bit 44.1 kHz PCM already is to be converted to it.
//
// Other kits in the folder are never broken: a WAV file name that one of
// them names (letter case aside), whose file there holds other bytes or is
// missing, is not replaced; this kit's file goes by a free name (its stem
// and a number) instead, written into the exported MSP file only. A file the
// folder holds with the same bytes is not copied again. The kit of the same
// MSP file name is not counted among the others: exporting replaces it.
ExportPlan PlanExport(const std::string &mspPath, const std::string &folder, bool convert = false);

// Told the bytes done of the total (every copy written, then read back);
// false stops the export.
using ExportProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

struct ExportResult {
    std::vector<std::string> copied;     // names in the export folder
    std::vector<std::string> converted;  // names in the export folder of the converted copies
    std::vector<std::string> failed;     // a line for each copy that failed, and why
    std::vector<std::string> notCopied;  // after a cancel: the names left out
    bool cancelled = false;
    std::string flushError;              // why the folder could not be flushed to the device
};

// Creates the folder when it does not exist, then copies (or converts) the
// plan's files, each verified; a file the plan lists as existing is replaced
// (an old copy spelt in another letter case is removed once the new one is
// in place). Ends by flushing the folder. A cancel stops between two blocks
// and leaves no partial file.
ExportResult RunExport(const ExportPlan &plan, const std::string &folder, const ExportProgress &progress = {});

// What was copied, what failed and what was missing, for the user.
std::string ExportReport(const ExportPlan &plan, const ExportResult &result, const std::string &folder);
// The same report, for the window to show in the user's language.
Message ExportReportMessage(const ExportPlan &plan, const ExportResult &result, const std::string &folder);

}  // namespace kit
