/*
 * Works out which WAV file a slot stands for. ShownName decodes the stored bytes to UTF-16 and
 * trims them, SampleWavCandidate turns the result into a UTF-8 path beside the MSP file, and
 * SampleWavFile looks for that path on disk unless the candidate is empty.
 */
#include "kit/SampleFile.h"

#include "msp/CodePages.h"
#include "msp/PathParts.h"
#include "msp/WavLookup.h"

#include <algorithm>

namespace kit {

namespace {

// Blanks as the name list trims them: the ASCII spaces and controls
// 9 to 13, and the no-break space.
bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0'; }

// Encodes a single UTF-16 unit in one to three bytes, without joining surrogate pairs: 0xE9
// becomes C3 A9.
void AppendUtf8(std::string &text, char16_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::u16string ShownName(const msp::SampleNameBytes &bytes)
{
    std::u16string name;
    for (const char byte : bytes) {
        if (byte == '\0') break;
        name += msp::AnsiChar(static_cast<std::uint8_t>(byte));
    }
    const auto first = std::find_if_not(name.begin(), name.end(), IsBlank);
    // base() points one past the last character that is not blank. In a name of blanks alone
    // `first` is the end and `last` the beginning, so the comparison below is what prevents a
    // reversed range.
    const auto last = std::find_if_not(name.rbegin(), name.rend(), IsBlank).base();
    return first < last ? std::u16string(first, last) : std::u16string();
}

}  // namespace

std::string SampleWavCandidate(const msp::MspRecord &record, int slot, const std::string &mspPath)
{
    const std::u16string name = ShownName(record.SampleName[slot]);
    if (name.find(u'/') != std::u16string::npos) return {};
    std::string path = msp::SplitPath(mspPath).folder;
    for (const char16_t c : name) AppendUtf8(path, c);
    return path + ".wav";
}

std::string SampleWavFile(const msp::MspRecord &record, int slot, const std::string &mspPath)
{
    const std::string candidate = SampleWavCandidate(record, slot, mspPath);
    return candidate.empty() ? std::string() : msp::FindWavFile(candidate);
}

}  // namespace kit
