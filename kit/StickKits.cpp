/*
 * Lists the kits of a folder with their sizes and findings, and removes kits or WAV files from it.
 * The work rests on a FolderKits snapshot, whose file names SpellingsOf indexes by upper case so
 * that a record's WAV names can be matched to real files. Planning is kept apart from deleting:
 * PlanKitRemoval and FindUnusedWavs only report, while RemoveKit and DeleteFiles change the disk.
 */
#include "kit/StickKits.h"

#include "kit/FolderCheck.h"
#include "kit/KitCheck.h"
#include "kit/ParallelWork.h"
#include "msp/FreeNames.h"
#include "msp/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace kit {

namespace {

namespace fs = std::filesystem;

// The folder's spellings of an upper-case name: on a Linux disk "c2.wav" and
// "C2.WAV" are two files, on the stick's FAT one.
using SpellingTable = std::map<std::string, std::vector<std::string>>;

// The folder's names by their upper case.
SpellingTable SpellingsOf(const FolderKits &kits)
{
    SpellingTable table;
    for (const std::string &name : kits.names) table[msp::UpperName(name)].push_back(name);
    return table;
}

const std::vector<std::string> &Spellings(const SpellingTable &table, const std::string &upper)
{
    // A static empty list lets a missing name be returned by reference too. A reference to a found
    // entry lasts only as long as the table.
    static const std::vector<std::string> none;
    const auto it = table.find(upper);
    return it == table.end() ? none : it->second;
}

std::uint64_t SizeOf(const std::string &path)
{
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    // A file that is missing or cannot be read counts as 0 bytes and does not throw.
    return ec ? 0 : static_cast<std::uint64_t>(size);
}

StickKit RowOf(const FolderKits &kits, const SpellingTable &spellings, const FolderKit &kit,
               const std::string &folder)
{
    StickKit row;
    row.name = kit.name;
    row.samples = kit.kit.record.SampleCount;
    row.bytes = SizeOf(folder + kit.name);
    // Findings of any severity other than Error are counted as warnings.
    for (const Finding &finding : CheckKitFile(kit.kit))
        ++(finding.severity == Severity::Error ? row.errors : row.warnings);
    const auto others = WavOwners(kits, kit.name);
    for (const std::string &wav : WavNamesOf(kit.kit.record)) {
        // Each spelling present adds its size, and a missing WAV adds nothing. A WAV shared by two
        // kits counts in full in both rows, so the rows can add up to more than the folder holds.
        for (const std::string &spelling : Spellings(spellings, wav)) row.bytes += SizeOf(folder + spelling);
        if (others.count(wav)) row.shared.push_back(wav);
    }
    return row;
}

}  // namespace

std::vector<StickKit> ReadStickKits(const std::string &folder, const StickProgress &progress)
{
    const FolderKits kits = ReadFolderKits(folder);
    const SpellingTable spellings = SpellingsOf(kits);
    // The rows are sized before the work starts, so each task writes only its own element, and the
    // result keeps the order of the kits whichever task ends first.
    std::vector<StickKit> rows(kits.kits.size());
    // Without a progress function the work simply goes on. When ParallelFor returns false, the
    // rows done so far are dropped and the result is empty, just as for a folder without kits.
    const auto reported = [&](std::size_t done) { return !progress || progress(done, rows.size()); };
    if (!ParallelFor(rows.size(), [&](std::size_t i) { rows[i] = RowOf(kits, spellings, kits.kits[i], folder); }, reported))
        return {};
    return rows;
}

KitRemoval PlanKitRemoval(const FolderKits &kits, const std::string &mspName)
{
    KitRemoval removal;
    removal.msp = mspName;
    const auto it = std::find_if(kits.kits.begin(), kits.kits.end(), [&](const FolderKit &k) { return k.name == mspName; });
    // For a name not among the kits read, the plan still holds the MSP name, but its lists stay
    // empty.
    if (it == kits.kits.end()) return removal;
    removal.unreadable = kits.skipped;
    const auto others = WavOwners(kits, mspName);
    const SpellingTable table = SpellingsOf(kits);
    for (const std::string &wav : WavNamesOf(it->kit.record)) {
        // A single unreadable kit is enough to keep all the WAV files, since it might name any of
        // them.
        if (others.count(wav) || !removal.unreadable.empty()) {
            removal.kept.push_back(wav);
            continue;
        }
        const std::vector<std::string> &spellings = Spellings(table, wav);
        // All spellings go: with "c2.wav" and "C2.WAV" both in the folder, both are listed for
        // deletion.
        removal.wavs.insert(removal.wavs.end(), spellings.begin(), spellings.end());
    }
    return removal;
}

std::vector<std::string> RemoveKit(const std::string &folder, const KitRemoval &removal)
{
    // The MSP file first: WAV files gone while the kit stays would leave it silent.
    std::vector<std::string> failed = DeleteFiles(folder, {removal.msp});
    // When the MSP file cannot be deleted, its error is returned and no WAV file is touched.
    return failed.empty() ? DeleteFiles(folder, removal.wavs) : failed;
}

UnusedWavs FindUnusedWavs(const std::string &folder)
{
    const FolderKits kits = ReadFolderKits(folder);
    UnusedWavs unused;
    unused.unreadable = kits.skipped;
    // With an unreadable kit in the folder nothing can be said to be unused, so an empty `names`
    // is conclusive only when `unreadable` is empty as well.
    if (unused.unreadable.empty()) unused.names = CheckFolderFiles(kits, folder).unused;
    return unused;
}

std::vector<std::string> DeleteFiles(const std::string &folder, const std::vector<std::string> &names)
{
    std::vector<std::string> failed;
    // One failure does not stop the rest, and a file already gone counts as a failure. The folder
    // is joined directly to the name, so it must end in "/" or be empty.
    for (const std::string &name : names)
        if (std::remove((folder + name).c_str()) != 0) failed.push_back(msp::SystemError(folder + name));
    return failed;
}

}  // namespace kit
