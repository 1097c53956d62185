/*
 * Works out whether a sample and its WAV file can take a new name, and applies the name to a copy
 * of the record. PlanSampleRename checks the name, the file, the kit's other slots and the folder
 * in that order; Renamed then uses the plan's slots. Neither moves the file: the plan only states
 * its path before and after.
 */
#include "kit/SampleRename.h"

#include "kit/FolderKits.h"
#include "kit/SampleFiles.h"
#include "msp/FreeNames.h"
#include "msp/SampleSlots.h"
#include "msp/WavLookup.h"

#include <algorithm>

namespace kit {

namespace {

// Why the file name `wav` (upper case) is not free in the folder, or an empty text.
std::string TakenInFolder(const std::string &folder, const std::string &mspName, const std::string &wav,
                          const std::string &ownFile)
{
    const FolderKits kits = ReadFolderKits(folder);
    // The sample's own file is exempt by its exact spelling, so "kick.wav" may become "KICK.WAV",
    // but a second file "Kick.wav" beside it still blocks the name.
    for (const std::string &name : kits.names)
        if (msp::UpperName(name) == wav && name != ownFile) return name + " is in " + folder + " already";
    const auto owners = WavOwners(kits, mspName);
    if (const auto owner = owners.find(wav); owner != owners.end())
        return "the kit " + owner->second.front() + " in " + folder + " names " + wav;
    return {};
}

}  // namespace

SampleRename PlanSampleRename(const msp::MspRecord &record, int slot, const std::string &folder,
                              const std::string &mspName, const std::string &newName)
{
    SampleRename plan;
    plan.name = msp::UpperName(newName);
    if (!IsPortableBaseName(plan.name)) {
        plan.error = "\"" + newName + "\" is no 8.3 name: 1 to 8 letters, digits or ! # $ % & ' ( ) - @ ^ _ ` { } ~";
        return plan;
    }
    const int listed = msp::ListedSlots(record);
    msp::WavLookup lookup;
    const SlotFile file = FindSlotFile(lookup, folder, SlotFileName(record, slot));
    // Without this return the empty path would equal that of each other slot whose file is
    // missing, and those slots would be renamed too.
    if (file.path.empty()) {
        plan.error = "the WAV file of slot " + std::to_string(slot) + " (" + SlotFileName(record, slot) +
                     ".wav) is missing: there is no file to rename with it";
        return plan;
    }
    // Slots are compared by the file they reach, not by spelling: "Kick" and "KICK" may both lead
    // to Kick.wav, and both must follow it to the new name. A slot that reaches a different file,
    // or none, but bears the new name already stops the plan.
    for (int other = 1; other <= listed; ++other) {
        const std::string name = SlotFileName(record, other);
        if (FindSlotFile(lookup, folder, name).path == file.path) plan.namingSlots.push_back(other);
        else if (msp::UpperName(name) == plan.name)
            plan.error = "slot " + std::to_string(other) + " is named " + name + " already";
    }
    if (plan.error.empty()) plan.error = TakenInFolder(folder, mspName, plan.name + ".WAV", file.FileName());
    // These are filled in even when `error` is set, so `error` must be checked before the plan is
    // used.
    plan.from = file.path;
    plan.to = folder + plan.name + ".WAV";
    return plan;
}

msp::MspRecord Renamed(const msp::MspRecord &record, const SampleRename &rename)
{
    msp::MspRecord renamed = record;
    for (const int slot : rename.namingSlots) renamed.SampleName[slot] = msp::SampleNameOf(rename.name);
    return renamed;
}

}  // namespace kit
