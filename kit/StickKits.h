#pragma once

// A stick's folder as a table of its kits, and a kit taken off it with the
// WAV files no other kit there plays.

#include "kit/FolderKits.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kit {

struct StickKit {
    std::string name;                 // the MSP file's name in the folder
    int samples = 0;
    std::uint64_t bytes = 0;          // the MSP file and the WAV files it names that are there
    int errors = 0, warnings = 0;     // as Kit Check finds them
    std::vector<std::string> shared;  // its WAV files (upper case) other kits of the folder name too
};

// Called with the kits checked so far and their number; false cancels.
using StickProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Every kit of `folder` (ending in "/"), checked, in name order; empty when
// `progress` cancels.
std::vector<StickKit> ReadStickKits(const std::string &folder, const StickProgress &progress = {});

struct KitRemoval {
    std::string msp;                      // the MSP file's name
    std::vector<std::string> wavs;        // its WAV files no other kit names, as the folder spells them
    std::vector<std::string> kept;        // its WAV files (upper case) another kit names, or might
    std::vector<std::string> unreadable;  // MSP files of the folder not read, why each: they might play any
};

// What removing the kit `mspName` of `kits` takes away and what it leaves.
// While another MSP file of the folder could not be read, no WAV file goes:
// that kit might play it.
KitRemoval PlanKitRemoval(const FolderKits &kits, const std::string &mspName);

// Deletes the planned files of `folder`, the MSP file first (its WAV files
// stay when it cannot be); a line for each that could not be, and why.
std::vector<std::string> RemoveKit(const std::string &folder, const KitRemoval &removal);

struct UnusedWavs {
    std::vector<std::string> names;       // as the folder spells them
    std::vector<std::string> unreadable;  // as KitRemoval's: none is unused while one is there
};

// The WAV files of `folder` (ending in "/") that no kit there plays.
UnusedWavs FindUnusedWavs(const std::string &folder);

// Deletes the files `names` of `folder`; a line for each that could not be, and why.
std::vector<std::string> DeleteFiles(const std::string &folder, const std::vector<std::string> &names);

}  // namespace kit
