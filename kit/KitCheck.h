#pragma once

#include "kit/Message.h"
#include "kit/SampleFiles.h"
#include "msp/MspRecord.h"

#include <string>
#include <vector>

namespace kit {

enum class Severity { Error, Warning };

// One thing found wrong with a kit: about one slot, or (slot 0) the whole kit.
// `text` is `message` in English; a finding made of its text alone shows it
// as it is in every language.
struct Finding {
    Finding() = default;
    Finding(int slot, Severity severity, std::string text, Message message = {})
        : slot(slot), severity(severity), text(std::move(text)), message(std::move(message))
    {
        if (!this->message.form && this->message.plain.empty()) this->message.plain = this->text;
    }

    int slot = 0;
    Severity severity = Severity::Warning;
    std::string text;
    Message message;
    bool operator==(const Finding &other) const
    {
        return slot == other.slot && severity == other.severity && text == other.text;
    }
};

Finding MakeFinding(int slot, Severity severity, Message message);

// Everything that keeps the kit from playing as the window shows it, or from
// resolving the same once copied: the whole kit's findings first, then each
// slot's in slot order. WAV files are looked for where `location` says
// (SampleFiles.h), as the window does.
std::vector<Finding> CheckKit(const msp::MspRecord &record, const SampleLocation &location);

bool HasError(const std::vector<Finding> &findings);

// "slot 3: error: text" or "kit: warning: text".
std::string FindingLine(const Finding &finding);

}  // namespace kit
