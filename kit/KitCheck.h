#pragma once

#include "kit/SampleFiles.h"
#include "msp/MspRecord.h"

#include <string>
#include <vector>

namespace kit {

enum class Severity { Error, Warning };

// One thing found wrong with a kit: about one slot, or (slot 0) the whole kit.
struct Finding {
    int slot = 0;
    Severity severity = Severity::Warning;
    std::string text;
    bool operator==(const Finding &) const = default;
};

// Everything that keeps the kit from playing as the window shows it, or from
// resolving the same once copied: the whole kit's findings first, then each
// slot's in slot order. WAV files are looked for where `location` says
// (SampleFiles.h), as the window does.
std::vector<Finding> CheckKit(const msp::MspRecord &record, const SampleLocation &location);

bool HasError(const std::vector<Finding> &findings);

// "slot 3: error: text" or "kit: warning: text".
std::string FindingLine(const Finding &finding);

}  // namespace kit
