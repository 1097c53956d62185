/*
 * Resolves a sample's path to a file on disk, trying the cheapest test first: a stat of the path
 * as given, then a scan of its folder's entries. Folder listings stay in folders_ for the lookup's
 * lifetime, so a long-lived WavLookup keeps answering from the old list.
 */
#include "msp/WavLookup.h"

#include "msp/PathParts.h"

#include <sys/stat.h>

namespace msp {

namespace {

bool IsHidden(const std::string &name) { return !name.empty() && name.front() == '.'; }

bool IsOrdinaryFile(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

const FolderShortNames &WavLookup::Folder(const std::string &folder)
{
    auto it = folders_.find(folder);
    if (it == folders_.end()) it = folders_.emplace(folder, FolderShortNames(FolderToList(folder))).first;
    return it->second;
}

std::string WavLookup::Find(const std::string &candidate)
{
    const PathParts wanted = SplitPath(candidate);
    // An empty sample name makes the candidate ".wav", which counts as hidden and ends here.
    if (wanted.name.empty() || IsHidden(wanted.name)) return {};
    if (IsOrdinaryFile(candidate)) return candidate;

    // A file's own name is a better match than another file's 8.3 name.
    const FolderShortNames &folder = Folder(wanted.folder);
    for (const bool byShortName : {false, true}) {
        for (const auto &entry : folder.Entries()) {
            const std::string &name = byShortName ? entry.shortName : entry.name;
            if (IsHidden(entry.name) || !EqualIgnoringCase(name, wanted.name)) continue;
            const std::string path = wanted.folder + entry.name;
            // A folder with a matching name does not end the search.
            if (IsOrdinaryFile(path)) return path;
        }
    }
    return {};
}

std::string FindWavFile(const std::string &candidate) { return WavLookup().Find(candidate); }

}  // namespace msp
