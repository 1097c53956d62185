#pragma once

#include <string>
#include <vector>

namespace kit {

// One file to copy into the export folder.
struct ExportCopy {
    std::string from;  // the file beside the MSP file
    std::string name;  // its name in the export folder
    bool convert = false;  // written as 16-bit 44.1 kHz PCM WAV rather than copied byte for byte
};

// What exporting an MSP file's kit to a folder would do.
struct ExportPlan {
    std::string error;                  // why nothing can be exported; empty when something can
    std::vector<ExportCopy> copies;     // the MSP file first, then each WAV file once
    std::vector<std::string> missing;   // a line for each slot whose WAV file is not copied, and why
    std::vector<std::string> existing;  // files in the folder that copies would replace
};

// The MSP file under its own name and every WAV file its slots name, each
// under the slot's name plus ".WAV": a real 8.3 name, the same on any file
// system. `folder` ends in "/". With `convert`, every WAV file not in 16-bit
// 44.1 kHz PCM already is to be converted to it.
ExportPlan PlanExport(const std::string &mspPath, const std::string &folder, bool convert = false);

struct ExportResult {
    std::vector<std::string> copied;     // names in the export folder
    std::vector<std::string> converted;  // names in the export folder of the converted copies
    std::vector<std::string> failed;     // a line for each copy that failed, and why
};

// Copies (or converts) the plan's files, verifying each; a file the plan lists as existing
// is replaced (also when it differs only in letter case).
ExportResult RunExport(const ExportPlan &plan, const std::string &folder);

// What was copied, what failed and what was missing, for the user.
std::string ExportReport(const ExportPlan &plan, const ExportResult &result, const std::string &folder);

}  // namespace kit
