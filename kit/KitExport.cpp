#include "kit/KitExport.h"

#include "kit/FileCopy.h"
#include "kit/KitFile.h"
#include "kit/SampleFiles.h"
#include "kit/WavConversion.h"
#include "msp/PathParts.h"
#include "msp/ShortNames.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace kit {

namespace {

std::vector<std::string> FolderNames(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}

bool SameFolder(const std::string &a, const std::string &b)
{
    struct stat sa {}, sb {};
    return ::stat(msp::FolderToList(a).c_str(), &sa) == 0 && ::stat(msp::FolderToList(b).c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string SlotLine(int slot, const std::string &name, const std::string &why)
{
    return "slot " + std::to_string(slot) + " " + (name.empty() ? "(no name)" : name) + ": " + why;
}

// Upper-cased names, so that two names a FAT stick cannot tell apart count as one.
std::string Folded(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

void AddWavCopies(const KitFile &kit, bool convert, ExportPlan &plan)
{
    std::set<std::string> sources, targets{Folded(plan.copies.front().name)};
    const int listed = std::min<int>(kit.record.SampleCount, msp::SlotCount);
    for (int slot = 1; slot <= listed; ++slot) {
        const std::string name = SlotFileName(kit.record, slot);
        if (!IsPortableBaseName(name)) {
            plan.missing.push_back(SlotLine(slot, name, "not copied: the name is no 8.3 file name"));
            continue;
        }
        const SlotFile file = FindSlotFile(kit.folder, name);
        if (file.match == WavMatch::Missing) {
            plan.missing.push_back(SlotLine(slot, name, "not copied: " + name + ".wav is missing"));
            continue;
        }
        if (!sources.insert(file.path).second) continue;
        const std::string target = name + ".WAV";
        if (!targets.insert(Folded(target)).second) {
            plan.missing.push_back(SlotLine(slot, name, "not copied: another slot's name differs only in letter case"));
            continue;
        }
        plan.copies.push_back({file.path, target, convert && !InInstrumentFormat(file.path)});
    }
}

void FindExisting(const std::string &folder, ExportPlan &plan)
{
    std::set<std::string> targets;
    for (const ExportCopy &copy : plan.copies) targets.insert(Folded(copy.name));
    for (const std::string &name : FolderNames(msp::FolderToList(folder)))
        if (targets.count(Folded(name))) plan.existing.push_back(name);
    std::sort(plan.existing.begin(), plan.existing.end());
}

}  // namespace

ExportPlan PlanExport(const std::string &mspPath, const std::string &folder, bool convert)
{
    ExportPlan plan;
    const KitFile kit = ReadKitFile(mspPath);
    if (!kit.error.empty()) {
        plan.error = kit.error;
        return plan;
    }
    if (SameFolder(kit.folder, folder)) {
        plan.error = "the kit already lies in " + folder + "; choose another folder";
        return plan;
    }
    plan.copies.push_back({mspPath, msp::SplitPath(mspPath).name});
    AddWavCopies(kit, convert, plan);
    FindExisting(folder, plan);
    return plan;
}

ExportResult RunExport(const ExportPlan &plan, const std::string &folder)
{
    ExportResult result;
    for (const ExportCopy &copy : plan.copies) {
        // On a file system that keeps letter case, the file being replaced may be spelt otherwise.
        for (const std::string &old : plan.existing)
            if (msp::EqualIgnoringCase(old, copy.name) && old != copy.name) {
                std::error_code ignored;  // the copy then reports what is wrong with the folder
                std::filesystem::remove(folder + old, ignored);
            }
        const std::string error =
            copy.convert ? ConvertWav(copy.from, folder + copy.name) : CopyVerified(copy.from, folder + copy.name);
        if (error.empty())
            (copy.convert ? result.converted : result.copied).push_back(copy.name);
        else
            result.failed.push_back(copy.name + ": " + error);
    }
    return result;
}

std::string ExportReport(const ExportPlan &plan, const ExportResult &result, const std::string &folder)
{
    std::string text = "Copied " + std::to_string(result.copied.size()) + " file(s) to " + folder +
                       ", each verified byte for byte:\n";
    for (const std::string &name : result.copied) text += "  " + name + "\n";
    if (!result.converted.empty()) {
        text += "\nConverted " + std::to_string(result.converted.size()) +
                " WAV file(s) to 16-bit 44.1 kHz PCM, each read back (the originals are left as they are):\n";
        for (const std::string &name : result.converted) text += "  " + name + "\n";
    }
    if (!result.failed.empty()) {
        text += "\nFailed:\n";
        for (const std::string &line : result.failed) text += "  " + line + "\n";
    }
    if (!plan.missing.empty()) {
        text += "\nMissing:\n";
        for (const std::string &line : plan.missing) text += "  " + line + "\n";
    }
    return text;
}

}  // namespace kit
