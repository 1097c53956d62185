/*
 * Plans, then carries out, the renames that give WAV files their slots' names. PlanRenames changes
 * nothing on disk: it resolves each listed slot and sorts the inexact matches into renames and
 * refusals. ApplyRenames works from that snapshot, so it uses a rename that itself refuses to
 * overwrite.
 */
#include "kit/KitRename.h"

#include "kit/FileCopy.h"
#include "kit/SampleFiles.h"
#include "msp/PathParts.h"
#include "msp/ShortNames.h"

#include <algorithm>
#include <set>

namespace kit {

namespace {

std::string Upper(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

std::string RefusedLine(int slot, const std::string &from, const std::string &to, const std::string &why)
{
    return "slot " + std::to_string(slot) + ": " + msp::SplitPath(from).name + " stays, " + to + " " + why;
}

}  // namespace

RenamePlan PlanRenames(const msp::MspRecord &record, const std::string &folder)
{
    RenamePlan plan;
    const msp::FolderShortNames present(msp::FolderToList(folder));
    std::set<std::string> sources, targets;
    msp::WavLookup lookup;
    const int listed = msp::ListedSlots(record);
    for (int slot = 1; slot <= listed; ++slot) {
        const std::string name = SlotFileName(record, slot);
        const SlotFile file = FindSlotFile(lookup, folder, name);
        if (file.match != WavMatch::ShortName && file.match != WavMatch::LetterCase) continue;
        // Slots can share a file: the first one decides its name, and later ones are passed over
        // without a line.
        if (!sources.insert(file.path).second) continue;
        const std::string to = name + ".WAV";
        if (!IsPortableBaseName(name)) {
            plan.refused.push_back(RefusedLine(slot, file.path, to, "is no 8.3 file name"));
            continue;
        }
        // The file's own entry does not count as taken, so kick.wav can become KICK.WAV.
        const auto taken = std::find_if(present.Entries().begin(), present.Entries().end(), [&](const auto &entry) {
            return msp::EqualIgnoringCase(entry.name, to) && entry.name != file.FileName();
        });
        // Upper case makes the targets of slots Kick and KICK collide, as they would on a file
        // system that ignores case.
        if (taken != present.Entries().end() || !targets.insert(Upper(to)).second) {
            plan.refused.push_back(RefusedLine(slot, file.path, to, "would replace another file"));
            continue;
        }
        plan.renames.push_back({slot, file.path, msp::SplitPath(file.path).folder + to});
    }
    return plan;
}

std::vector<std::string> ApplyRenames(const RenamePlan &plan)
{
    std::vector<std::string> failures;
    for (const WavRename &rename : plan.renames) {
        // A failure is noted and the remaining renames still run.
        const std::string error = RenameWithoutOverwriting(rename.from, rename.to);
        if (!error.empty()) failures.push_back("slot " + std::to_string(rename.slot) + ": " + error);
    }
    return failures;
}

}  // namespace kit
