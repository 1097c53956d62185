#include "kit/KitExport.h"

#include "kit/FileCopy.h"
#include "kit/KitFile.h"
#include "kit/SampleFiles.h"
#include "kit/WavConversion.h"
#include "msp/PathParts.h"
#include "msp/ShortNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

// The names in `folder`; false when it cannot be listed (a missing folder
// lists nothing and is no error: the export creates it).
bool FolderNames(const std::string &folder, std::vector<std::string> &names)
{
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    if (error) return error == std::errc::no_such_file_or_directory;
    for (; !error && it != end; it.increment(error)) names.push_back(it->path().filename().string());
    return !error;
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

std::string Resolved(const std::string &path)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(msp::FolderToList(path), error);
    return error ? std::string() : resolved.string();
}

// Why a slot's file is not to be copied, or an empty text: a symbolic link
// is followed only to a file inside the kit's folder, never to one that an
// unpacked archive happened to point elsewhere.
std::string LinkOutside(const std::string &path, const std::string &kitFolder)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return {};
    const std::string target = Resolved(path), folder = Resolved(kitFolder);
    if (!target.empty() && !folder.empty() && target.compare(0, folder.size() + 1, folder + "/") == 0) return {};
    const std::filesystem::path points = std::filesystem::read_symlink(path, error);
    return "not copied: " + msp::SplitPath(path).name + " is a symbolic link to " + points.string() +
           ", outside the kit's folder";
}

std::uint64_t SizeOf(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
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
        if (const std::string outside = LinkOutside(file.path, kit.folder); !outside.empty()) {
            plan.missing.push_back(SlotLine(slot, name, outside));
            continue;
        }
        if (!sources.insert(file.path).second) continue;
        const std::string target = name + ".WAV";
        if (!targets.insert(Folded(target)).second) {
            plan.missing.push_back(SlotLine(slot, name, "not copied: another slot's name differs only in letter case"));
            continue;
        }
        plan.copies.push_back({file.path, target, SizeOf(file.path), convert && !InInstrumentFormat(file.path)});
    }
}

// The files the copies would replace. A folder that cannot be listed (a
// drop box) has each target looked up by itself; one that cannot even be
// looked into stops the export.
void FindExisting(const std::string &folder, ExportPlan &plan)
{
    std::vector<std::string> names;
    if (FolderNames(msp::FolderToList(folder), names)) {
        std::set<std::string> targets;
        for (const ExportCopy &copy : plan.copies) targets.insert(Folded(copy.name));
        for (const std::string &name : names)
            if (targets.count(Folded(name))) plan.existing.push_back(name);
    } else {
        for (const ExportCopy &copy : plan.copies) {
            struct stat st {};
            if (::lstat((folder + copy.name).c_str(), &st) == 0)
                plan.existing.push_back(copy.name);
            else if (errno != ENOENT) {
                plan.error = "cannot look for " + copy.name + " in " + folder + ": " + std::strerror(errno);
                return;
            }
        }
    }
    std::sort(plan.existing.begin(), plan.existing.end());
}

// A file the export would replace or remove that is one of the kit's own
// (the folder holds a link to it, or another name of it) would be lost.
void RefuseReplacingASource(const std::string &folder, ExportPlan &plan)
{
    for (const std::string &name : plan.existing)
        for (const ExportCopy &copy : plan.copies)
            if (SameFile(folder + name, copy.from)) {
                plan.error = name + " in " + folder + " is the kit's own file " + copy.from +
                             " (through a link or another name of it): exporting would replace it. Nothing was "
                             "written; choose another folder";
                return;
            }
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
    plan.copies.push_back({mspPath, msp::SplitPath(mspPath).name, SizeOf(mspPath)});
    AddWavCopies(kit, convert, plan);
    FindExisting(folder, plan);
    if (plan.error.empty()) RefuseReplacingASource(folder, plan);
    return plan;
}

namespace {

// The copy of one file into the export folder, the one step a converting
// export puts its own in place of.
std::string ExportOne(const ExportCopy &copy, const std::string &folder, const CopyProgress &progress)
{
    if (copy.convert) return ConvertWav(copy.from, folder + copy.name);
    return CopyVerified(copy.from, folder + copy.name, progress);
}

// An old copy spelt in another letter case goes once the new one is in
// place; on a file system that ignores case, it is the new one itself.
void RemoveOtherSpellings(const ExportPlan &plan, const ExportCopy &copy, const std::string &folder)
{
    for (const std::string &old : plan.existing)
        if (msp::EqualIgnoringCase(old, copy.name) && old != copy.name && !SameFile(folder + old, folder + copy.name))
            ::unlink((folder + old).c_str());
}

std::string MakeFolder(const std::string &folder)
{
    std::error_code error;
    std::filesystem::create_directories(msp::FolderToList(folder), error);
    return error ? "creating " + folder + ": " + error.message() : std::string();
}

}  // namespace

ExportResult RunExport(const ExportPlan &plan, const std::string &folder, const ExportProgress &progress)
{
    ExportResult result;
    if (const std::string error = MakeFolder(folder); !error.empty()) {
        result.failed.push_back(error);
        return result;
    }
    std::uint64_t total = 0, before = 0;
    for (const ExportCopy &copy : plan.copies) total += 2 * copy.size;
    for (const ExportCopy &copy : plan.copies) {
        if (result.cancelled) {
            result.notCopied.push_back(copy.name);
            continue;
        }
        const std::string error = ExportOne(copy, folder, [&](std::uint64_t bytes) {
            return !progress || progress(std::min(before + bytes, total), total);
        });
        before += 2 * copy.size;
        if (error == CopyCancelled) {
            result.cancelled = true;
            result.notCopied.push_back(copy.name);
        } else if (error.empty()) {
            RemoveOtherSpellings(plan, copy, folder);
            (copy.convert ? result.converted : result.copied).push_back(copy.name);
        } else {
            result.failed.push_back(copy.name + ": " + error);
        }
    }
    if (!result.copied.empty() || !result.converted.empty()) result.flushError = FlushFolder(folder);
    return result;
}

namespace {

void AddLines(std::string &text, const std::string &title, const std::vector<std::string> &lines)
{
    if (lines.empty()) return;
    text += "\n" + title + ":\n";
    for (const std::string &line : lines) text += "  " + line + "\n";
}

}  // namespace

std::string ExportReport(const ExportPlan &plan, const ExportResult &result, const std::string &folder)
{
    std::string text = result.cancelled ? "Export cancelled. " : "";
    const std::string count = std::to_string(result.copied.size()) + " file(s) to " + folder;
    if (result.copied.empty() && result.converted.empty())
        text += "Nothing was copied to " + folder + ".\n";
    else if (!result.flushError.empty())
        text += "Copied " + count + ", each compared byte for byte, but the folder could not be flushed to the device (" +
                result.flushError + "): the copies may not all be on it yet:\n";
    else
        text += "Copied " + count + ", each verified byte for byte:\n";
    for (const std::string &name : result.copied) text += "  " + name + "\n";
    AddLines(text,
             "Converted " + std::to_string(result.converted.size()) +
                 " WAV file(s) to 16-bit 44.1 kHz PCM, each read back (the originals are left as they are)",
             result.converted);
    AddLines(text, "Not copied (cancelled)", result.notCopied);
    AddLines(text, "Failed", result.failed);
    AddLines(text, "Missing", plan.missing);
    return text;
}

}  // namespace kit
