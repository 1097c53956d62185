/*
 * Reads the kits of a folder and works out which WAV names they use. ReadFolderKits lists and
 * sorts the names, then files each MSP file under either `kits` or `skipped`. WavOwners works on
 * that result alone, turning each record into names through WavNamesOf; these are upper case, so
 * lookups in its map must be too.
 */
#include "kit/FolderKits.h"

#include "kit/SampleFiles.h"
#include "msp/FreeNames.h"
#include "msp/PathParts.h"

#include <algorithm>
#include <filesystem>

namespace kit {

// Only the name's end is raised to upper case, so `extension` must be given that way. A name that
// is nothing but ".msp" does not count.
bool HasExtension(const std::string &name, const std::string &extension)
{
    return name.size() > extension.size() && msp::UpperName(name.substr(name.size() - extension.size())) == extension;
}

FolderKits ReadFolderKits(const std::string &folder)
{
    FolderKits result;
    std::error_code error;
    std::filesystem::directory_iterator it(msp::FolderToList(folder), error), end;
    // An error while listing ends the loop, and the names found so far are kept.
    for (; !error && it != end; it.increment(error)) result.names.push_back(it->path().filename().string());
    // A directory comes in no set order; sorting also settles which kits fall within the limit.
    std::sort(result.names.begin(), result.names.end());
    for (const std::string &name : result.names) {
        if (!HasExtension(name, ".MSP")) continue;
        // Counts kits read whole, not files skipped earlier. The loop goes on past the limit to
        // give each remaining MSP file its line.
        if (result.kits.size() == MaxFolderKits) {
            result.skipped.push_back(name + ": not read, the folder holds more than " + std::to_string(MaxFolderKits) +
                                     " kits");
            continue;
        }
        KitFile kit = ReadKitFile(folder + name);
        if (kit.error.empty() && kit.length < msp::ImageSize)
            kit.error = folder + name + ": it holds only " + std::to_string(kit.length) + " of the " + std::to_string(msp::ImageSize) +
                        " bytes of a record";
        if (!kit.error.empty())
            result.skipped.push_back(kit.error + "; skipped");
        else
            result.kits.push_back({name, std::move(kit)});
    }
    return result;
}

std::set<std::string> WavNamesOf(const msp::MspRecord &record)
{
    std::set<std::string> names;
    const int listed = msp::ListedSlots(record);
    for (int slot = 1; slot <= listed; ++slot)
        if (const std::string name = SlotFileName(record, slot); !name.empty()) names.insert(msp::UpperName(name) + ".WAV");
    return names;
}

std::map<std::string, std::vector<std::string>> WavOwners(const FolderKits &kits, const std::string &except)
{
    std::map<std::string, std::vector<std::string>> owners;
    for (const FolderKit &kit : kits.kits) {
        if (!except.empty() && msp::UpperName(kit.name) == msp::UpperName(except)) continue;
        // The names come as a set, so a kit with two slots on one WAV file is listed once for it.
        for (const std::string &wav : WavNamesOf(kit.kit.record)) owners[wav].push_back(kit.name);
    }
    return owners;
}

}  // namespace kit
