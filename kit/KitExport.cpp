#include "kit/KitExport.h"

#include "kit/CopyIntoFolder.h"
#include "kit/FileCopy.h"
#include "kit/FolderKits.h"
#include "kit/KitFile.h"
#include "kit/SampleFiles.h"
#include "kit/WavConversion.h"
#include "msp/FreeNames.h"
#include "msp/MspFile.h"
#include "msp/PathParts.h"
#include "msp/SampleSlots.h"
#include "msp/ShortNames.h"
#include "msp/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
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
    std::map<std::string, std::size_t> sources;  // path -> its copy
    std::set<std::string> targets{msp::UpperName(plan.copies.front().name)};
    const int listed = msp::ListedSlots(kit.record);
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
        if (const auto seen = sources.find(file.path); seen != sources.end()) {
            plan.copies[seen->second].namingSlots.push_back(slot);
            continue;
        }
        const std::string target = name + ".WAV";
        if (!targets.insert(msp::UpperName(target)).second) {
            plan.missing.push_back(SlotLine(slot, name, "not copied: another slot's name differs only in letter case"));
            continue;
        }
        sources[file.path] = plan.copies.size();
        plan.copies.push_back({file.path, target, SizeOf(file.path), convert && !InInstrumentFormat(file.path), {slot}, {}});
    }
}

std::string Owners(const std::vector<std::string> &kits)
{
    std::string text;
    for (const std::string &kit : kits) text += (text.empty() ? "" : ", ") + kit;
    return text;
}

// Why the copy may not go by its name in the folder, or an empty text: the
// name is another kit's there, and its file holds another sound or is missing.
std::string TakenByOtherKit(const std::map<std::string, std::vector<std::string>> &owners,
                            const std::map<std::string, std::string> &present, const std::string &target)
{
    const auto owner = owners.find(msp::UpperName(target));
    if (owner == owners.end()) return {};
    const bool there = present.count(msp::UpperName(target)) > 0;
    return target + " there is named by " + Owners(owner->second) +
           (there ? ", with another sound" : ", whose file is missing");
}

// Whether the folder's `file` can stand for the copy: an ordinary file (no
// link, nor the kit's own file under another name) holding the same bytes,
// under the same base name (a name in another letter case is replaced, so
// that the check finds it exactly).
bool Shareable(const ExportCopy &copy, const std::string &file)
{
    std::error_code error;
    const std::string name = msp::SplitPath(file).name;
    return !copy.convert && name.substr(0, name.size() - 4) == copy.name.substr(0, copy.name.size() - 4) &&
           std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error)) && !SameFile(copy.from, file) &&
           SameBytes(copy.from, file);
}

// Slots whose WAV file another kit in the folder names get a free name, in
// the exported MSP file only; WAV files the folder holds already, byte for
// byte, are shared and not copied again.
void BesideOtherKits(const KitFile &kit, const std::string &folder, ExportPlan &plan)
{
    const FolderKits others = ReadFolderKits(folder);
    for (const std::string &skipped : others.skipped)
        plan.notes.push_back(skipped + ": the WAV files it names may be replaced");
    const auto owners = WavOwners(others, plan.copies.front().name);
    std::map<std::string, std::string> present;  // upper case -> the name in the folder
    std::set<std::string> taken;
    for (const std::string &name : others.names) present[msp::UpperName(name)] = name;
    for (const auto &[name, kits] : owners) taken.insert(name);
    for (const auto &[upper, name] : present) taken.insert(upper);
    for (const ExportCopy &copy : plan.copies) taken.insert(msp::UpperName(copy.name));
    msp::MspRecord record = kit.record;
    bool renamed = false;
    for (std::size_t i = 1; i < plan.copies.size();) {
        ExportCopy &copy = plan.copies[i];
        const auto there = present.find(msp::UpperName(copy.name));
        if (there != present.end() && Shareable(copy, folder + there->second)) {
            plan.shared.push_back(there->second + ": the folder holds it already, byte for byte");
            plan.copies.erase(plan.copies.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (const std::string why = TakenByOtherKit(owners, present, copy.name); !why.empty()) {
            const std::string stem = msp::UpperName(copy.name.substr(0, copy.name.size() - 4));
            const std::string free = msp::FreeShortName(taken, stem, "", msp::NameLength, ".WAV");
            for (const int slot : copy.namingSlots) {
                plan.renamed.push_back(SlotLine(slot, SlotFileName(kit.record, slot), "exported as " + free + ": " + why));
                record.SampleName[slot] = msp::SampleNameOf(free);
            }
            copy.name = free;
            renamed = true;
        }
        ++i;
    }
    if (renamed) {
        plan.copies.front().image = msp::ToImage(record);
        plan.copies.front().size = msp::ImageSize;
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
        for (const ExportCopy &copy : plan.copies) targets.insert(msp::UpperName(copy.name));
        for (const std::string &name : names)
            if (targets.count(msp::UpperName(name))) plan.existing.push_back(name);
    } else {
        for (const ExportCopy &copy : plan.copies) {
            struct stat st {};
            if (::lstat((folder + copy.name).c_str(), &st) == 0)
                plan.existing.push_back(copy.name);
            else if (errno != ENOENT) {
                plan.error = msp::SystemError("cannot look for " + copy.name + " in " + folder);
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
    plan.copies.push_back({mspPath, msp::SplitPath(mspPath).name, SizeOf(mspPath), false, {}, {}});
    AddWavCopies(kit, convert, plan);
    BesideOtherKits(kit, folder, plan);
    FindExisting(folder, plan);
    if (plan.error.empty()) RefuseReplacingASource(folder, plan);
    return plan;
}

namespace {

// An MSP file whose slots were renamed for the folder: the image goes to a
// file of its own first, which is then copied, verified, like any other.
std::string WriteImage(const msp::Image &image, const std::string &to, const CopyProgress &progress)
{
    std::string temporary = msp::SplitPath(to).folder + ".quorvel-kit-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return msp::SystemError("creating a file in " + msp::SplitPath(to).folder);
    ::close(fd);
    std::string error = msp::WriteMspFile(temporary, image, msp::Tail::Drop);
    if (error.empty()) error = CopyVerified(temporary, to, progress);
    ::unlink(temporary.c_str());
    return error;
}

// The copy of one file into the export folder, the one step a converting
// export puts its own in place of.
std::string ExportOne(const ExportCopy &copy, const std::string &folder, const CopyProgress &progress)
{
    if (copy.convert) return ConvertWav(copy.from, folder + copy.name);
    if (copy.image) return WriteImage(*copy.image, folder + copy.name, progress);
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

// `part` after `text`.
void Append(Message &text, Message part) { text = Text("%1%2", {std::move(text), std::move(part)}); }

void AddLines(Message &text, Message title, const std::vector<std::string> &lines)
{
    if (lines.empty()) return;
    Append(text, Text("\n%1:\n", {std::move(title)}));
    for (const std::string &line : lines) Append(text, "  " + line + "\n");
}

}  // namespace

Message ExportReportMessage(const ExportPlan &plan, const ExportResult &result, const std::string &folder)
{
    Message text(std::string{});
    if (result.cancelled) Append(text, Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Export cancelled. ")));
    const Message count = Text(QUORVEL_TRANSLATE_NOOP("KitExport", "%1 file(s) to %2"), {std::to_string(result.copied.size()), folder});
    if (result.copied.empty() && result.converted.empty())
        Append(text, Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Nothing was copied to %1.\n"), {folder}));
    else if (!result.flushError.empty())
        Append(text, Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Copied %1, each compared byte for byte, but the folder "
                                                              "could not be flushed to the device (%2): the copies "
                                                              "may not all be on it yet:\n"),
                          {count, result.flushError}));
    else
        Append(text, Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Copied %1, each verified byte for byte:\n"), {count}));
    for (const std::string &name : result.copied) Append(text, "  " + name + "\n");
    AddLines(text,
             Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Converted %1 WAV file(s) to 16-bit 44.1 kHz PCM, each read "
                                                      "back (the originals are left as they are)"),
                  {std::to_string(result.converted.size())}),
             result.converted);
    AddLines(text, Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Not copied (cancelled)")), result.notCopied);
    AddLines(text, Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Failed")), result.failed);
    AddLines(text, Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Missing")), plan.missing);
    AddLines(text, Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Renamed in %1 (other kits there name these files; the "
                                                            "kit itself is unchanged)"), {folder}),
             plan.renamed);
    AddLines(text, Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Shared with the kits in %1, not copied again"), {folder}), plan.shared);
    AddLines(text, Text(QUORVEL_TRANSLATE_NOOP("KitExport", "Not read")), plan.notes);
    return text;
}

std::string ExportReport(const ExportPlan &plan, const ExportResult &result, const std::string &folder)
{
    return ExportReportMessage(plan, result, folder).English();
}

}  // namespace kit
