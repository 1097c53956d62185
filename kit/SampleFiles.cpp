/*
 * Finds the WAV file a sample name stands for and grades how closely the file's name matches.
 * SlotFileName reads the name from the record, SampleLocation::FolderFor chooses the folder, and a
 * msp::WavLookup searches it. The functions taking an MSP path only turn its folder into a
 * location and pass on to those taking a SampleLocation. A caller going through many slots can
 * hand the same lookup to each call.
 */
#include "kit/SampleFiles.h"

#include "kit/AnsiText.h"
#include "msp/PathParts.h"
#include "msp/ShortNames.h"

#include <algorithm>
#include <cctype>

namespace kit {

namespace {

// Blanks as the sample list trims them: the space, the controls 9 to 13 and
// the no-break space (0xA0 in the ANSI code page).
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0'; }

// ".wav" and ".WAV" name the same file to the instrument; only the base's case counts.
bool SameBase(const std::string &found, const std::string &wanted)
{
    // `wanted` ends in ".wav", so the dot is there. Against "Kick.wav", the file "Kick.WAV" has
    // the same base and "KICK.WAV" has not.
    const auto dot = wanted.rfind('.');
    return found.compare(0, dot, wanted, 0, dot) == 0;
}

}  // namespace

std::string SlotFileName(const msp::MspRecord &record, int slot)
{
    const msp::SampleNameBytes &bytes = record.SampleName[slot];
    const auto end = std::find(bytes.begin(), bytes.end(), '\0');
    const auto first = std::find_if_not(bytes.begin(), end, IsBlank);
    // The backward search stops at `first`, so a name that is empty or all blanks gives last ==
    // first and a length of zero.
    const auto last = std::find_if_not(std::make_reverse_iterator(end), std::make_reverse_iterator(first), IsBlank).base();
    return Utf8OfAnsi(std::string_view(bytes.data() + (first - bytes.begin()), static_cast<std::size_t>(last - first)));
}

namespace {

// Names Windows keeps for devices, whatever the extension: a file named
// CON.WAV cannot be opened there.
bool IsDeviceName(const std::string &name)
{
    std::string upper = name;
    for (char &c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return true;
    // The length test matters as much as the digit: COM1 is a device name, while COM0 and COM10
    // are not.
    return upper.size() == 4 && (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0) &&
           upper[3] >= '1' && upper[3] <= '9';
}

}  // namespace

bool IsPortableBaseName(const std::string &name)
{
    // The name must come without its extension: "KICK.WAV" is turned down for its dot.
    return name.find('.') == std::string::npos && msp::IsShortName(name) && !IsDeviceName(name);
}

std::string SlotFile::FileName() const { return msp::SplitPath(path).name; }

std::string SampleLocation::FolderFor(const std::string &name) const
{
    // The key has to match exactly, letter case included. Its value is the path of a file, of
    // which only the folder is used.
    const auto source = added.find(name);
    return source == added.end() ? folder : msp::SplitPath(source->second).folder;
}

SlotFile FindSlotFile(const SampleLocation &location, const std::string &name)
{
    // This lookup ends with the call, so nothing it has read serves a later one; for several slots
    // use the overload that takes a lookup.
    msp::WavLookup lookup;
    return FindSlotFile(lookup, location, name);
}

SlotFile FindSlotFile(msp::WavLookup &lookup, const SampleLocation &location, const std::string &name)
{
    // A name holding "/" would point into another folder; the window never follows it.
    if (name.empty() || name.find('/') != std::string::npos) return {};
    const std::string wanted = name + ".wav";
    // The match starts as Missing and stays so when the lookup returns no path.
    SlotFile file{lookup.Find(location.FolderFor(name) + wanted), WavMatch::Missing};
    if (file.path.empty()) return file;
    const std::string found = file.FileName();
    // The looser difference is tested first. A found name that differs by more than letter case
    // can only have matched by its 8.3 name; after that, "kick" finding "Kick.wav" is LetterCase
    // and "Kick" finding "Kick.WAV" is Exact.
    if (!msp::EqualIgnoringCase(found, wanted))
        file.match = WavMatch::ShortName;
    else
        file.match = SameBase(found, wanted) ? WavMatch::Exact : WavMatch::LetterCase;
    return file;
}

std::string SampleWavCandidate(const msp::MspRecord &record, int slot, const std::string &mspPath)
{
    return SlotWavCandidate(record, slot, SampleLocation(msp::SplitPath(mspPath).folder));
}

std::string SlotWavCandidate(const msp::MspRecord &record, int slot, const SampleLocation &location)
{
    const std::string name = SlotFileName(record, slot);
    if (name.find('/') != std::string::npos) return {};
    return location.FolderFor(name) + name + ".wav";
}

std::string SampleWavFile(const msp::MspRecord &record, int slot, const std::string &mspPath,
                          msp::WavLookup &lookup)
{
    return SlotWavFile(record, slot, SampleLocation(msp::SplitPath(mspPath).folder), lookup);
}

std::string SlotWavFile(const msp::MspRecord &record, int slot, const SampleLocation &location,
                        msp::WavLookup &lookup)
{
    const std::string candidate = SlotWavCandidate(record, slot, location);
    // An empty candidate stands for a refused name and must not reach the lookup.
    return candidate.empty() ? std::string() : lookup.Find(candidate);
}

}  // namespace kit
