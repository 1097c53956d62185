#pragma once

#include "msp/MspRecord.h"
#include "msp/WavLookup.h"

#include <map>
#include <string>
#include <utility>

namespace kit {

// Where a kit's WAV files are looked for. A saved kit finds them in its MSP
// file's folder alone. A kit not saved yet has no folder (the working
// folder): it finds each sample added to it from a file in that file's own
// folder, wherever it lies, until it is saved beside them.
struct SampleLocation {
    // A kit's folder alone converts to its location.
    SampleLocation(std::string folder = {}, std::map<std::string, std::string> added = {})
        : folder(std::move(folder)), added(std::move(added))
    {
    }
    SampleLocation(const char *folder) : folder(folder) {}

    // A path ending in "/", or empty for the working folder.
    std::string folder;
    // Sample name (as SlotFileName gives it) -> the file it was added from.
    std::map<std::string, std::string> added;

    // The folder a sample named `name` is looked for in.
    std::string FolderFor(const std::string &name) const;
    bool operator==(const SampleLocation &) const = default;
};

// A slot's name as the window finds its file by: the bytes up to the first
// NUL, read through the ANSI code page, spaces and blanks cut from both ends
// (UTF-8, the file system's encoding).
std::string SlotFileName(const msp::MspRecord &record, int slot);

// The path a slot's WAV file goes by: the MSP file's folder (none for an
// unsaved kit: the working folder), SlotFileName and ".wav". Empty when the
// name holds a "/": the file lies in the MSP file's own folder, never in
// another one.
std::string SampleWavCandidate(const msp::MspRecord &record, int slot, const std::string &mspPath);
// The same in the folder `location` gives the slot's name.
std::string SlotWavCandidate(const msp::MspRecord &record, int slot, const SampleLocation &location);

// The WAV file of a slot as the sample view finds it: the candidate itself,
// else a file of that folder matching it ignoring case or by its 8.3 name
// (msp::WavLookup, which lists the folder once for all slots). Empty when
// there is none.
std::string SampleWavFile(const msp::MspRecord &record, int slot, const std::string &mspPath,
                          msp::WavLookup &lookup);
std::string SlotWavFile(const msp::MspRecord &record, int slot, const SampleLocation &location,
                        msp::WavLookup &lookup);

// True when `name` can be a FAT 8.3 base name that every system keeps as it
// is: 1 to 8 letters, digits or the characters ! # $ % & ' ( ) - @ ^ _ ` { } ~,
// and no device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9).
bool IsPortableBaseName(const std::string &name);

// How a slot's WAV file was found beside the MSP file.
enum class WavMatch {
    Missing,
    Exact,       // by its own name (the letter case of ".wav" aside: FAT names are upper case)
    LetterCase,  // by its own name, but the letters' case differs
    ShortName,   // only as the 8.3 name this program makes up for a long name
};

struct SlotFile {
    std::string path;  // the file found; empty when missing
    WavMatch match = WavMatch::Missing;
    std::string FileName() const;  // the found file's own name
};

// The WAV file that the sample named `name` stands for in the folder
// `location` gives it (a kit's folder alone converts to a location), as the
// window finds it.
SlotFile FindSlotFile(msp::WavLookup &lookup, const SampleLocation &location, const std::string &name);

// The same with a lookup of its own, for a single slot.
SlotFile FindSlotFile(const SampleLocation &location, const std::string &name);

}  // namespace kit
