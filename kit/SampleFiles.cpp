#include "kit/SampleFiles.h"

#include "kit/AnsiText.h"
#include "msp/PathParts.h"
#include "msp/ShortNames.h"
#include "msp/WavLookup.h"

#include <algorithm>

namespace kit {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// ".wav" and ".WAV" name the same file to the instrument; only the base's case counts.
bool SameBase(const std::string &found, const std::string &wanted)
{
    const auto dot = wanted.rfind('.');
    return found.compare(0, dot, wanted, 0, dot) == 0;
}

}  // namespace

std::string SlotFileName(const msp::MspRecord &record, int slot)
{
    const msp::SampleNameBytes &bytes = record.SampleName[slot];
    const auto end = std::find(bytes.begin(), bytes.end(), '\0');
    const std::string name = Utf8OfAnsi(std::string_view(bytes.data(), static_cast<std::size_t>(end - bytes.begin())));
    const auto first = std::find_if_not(name.begin(), name.end(), IsBlank);
    const auto last = std::find_if_not(name.rbegin(), name.rend(), IsBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

bool IsPortableBaseName(const std::string &name)
{
    return name.find('.') == std::string::npos && msp::IsShortName(name);
}

std::string SlotFile::FileName() const { return msp::SplitPath(path).name; }

SlotFile FindSlotFile(const std::string &folder, const std::string &name)
{
    // A name holding "/" would point into another folder; the window never follows it.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    const std::string wanted = name + ".wav";
    SlotFile file{msp::FindWavFile(folder + wanted), WavMatch::Missing};
    if (file.path.empty()) return file;
    const std::string found = file.FileName();
    if (!msp::EqualIgnoringCase(found, wanted))
        file.match = WavMatch::ShortName;
    else
        file.match = SameBase(found, wanted) ? WavMatch::Exact : WavMatch::LetterCase;
    return file;
}

}  // namespace kit
