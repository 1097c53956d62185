/*
 * Checks each kit of a folder, then compares the kits' combined slots with the files that lie
 * there. RunCheckFolder reads the folder once, runs RunCheck on the MSP files in parallel, each
 * into its own streams, and prints the results in name order. CheckFolderFiles gathers the facts
 * about the folder and FolderLines turns them into text, so only the latter knows the wording. The
 * folder name must end in "/" past RunCheckFolder, because file names are simply appended to it.
 */
#include "kit/FolderCheck.h"

#include "kit/KitCommandLine.h"
#include "kit/ParallelWork.h"
#include "kit/PrintableText.h"
#include "kit/SampleFiles.h"
#include "msp/FreeNames.h"
#include "msp/PathParts.h"
#include "msp/WavLookup.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <sys/statvfs.h>

namespace kit {

namespace {

namespace fs = std::filesystem;

// The files the kits' slots lead to, found as the window finds them (8.3
// names of long ones included).
std::set<std::string> PlayedFiles(const FolderKits &kits, const std::string &folder)
{
    // Holds names as the lookup found them in the folder, which CheckFolderFiles compares letter
    // for letter with the listing.
    std::set<std::string> played;
    msp::WavLookup lookup;
    for (const FolderKit &kit : kits.kits) {
        const int listed = msp::ListedSlots(kit.kit.record);
        for (int slot = 1; slot <= listed; ++slot) {
            const SlotFile file = FindSlotFile(lookup, folder, SlotFileName(kit.kit.record, slot));
            // A slot whose file is missing has no path and adds nothing.
            if (!file.path.empty()) played.insert(file.FileName());
        }
    }
    return played;
}

// Decimal units: 1,500,000 gives "1.5 MB" and 2,500 gives "2.5 kB".
std::string Bytes(std::uint64_t bytes)
{
    char text[32];
    if (bytes >= 1000000) std::snprintf(text, sizeof text, "%.1f MB", double(bytes) / 1e6);
    else std::snprintf(text, sizeof text, "%.1f kB", double(bytes) / 1e3);
    return text;
}

}  // namespace

FolderFindings CheckFolderFiles(const FolderKits &kits, const std::string &folder)
{
    FolderFindings findings;
    const std::set<std::string> played = PlayedFiles(kits, folder);
    std::map<std::string, std::vector<std::string>> spellings;
    for (const std::string &name : kits.names) {
        // Done before the tests below, so folders, links and files of other kinds take part in the
        // letter case comparison too.
        spellings[msp::UpperName(name)].push_back(name);
        std::error_code error;
        // symlink_status does not follow links, so a link is not a regular file here and is left
        // out of the counts and sizes.
        const fs::file_status status = fs::symlink_status(folder + name, error);
        if (error || !fs::is_regular_file(status)) continue;
        findings.totalBytes += fs::file_size(folder + name, error);
        if (!HasExtension(name, ".WAV")) continue;
        ++findings.wavCount;
        if (!played.count(name)) findings.unused.push_back(name);
    }
    for (auto &[upper, names] : spellings)
        if (names.size() > 1) findings.caseClashes.push_back(names);
    struct statvfs fsInfo {};
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. If the call fails,
    // freeBytes stays empty and FolderLines leaves that part out.
    if (::statvfs(msp::FolderToList(folder).c_str(), &fsInfo) == 0)
        findings.freeBytes = std::uint64_t(fsInfo.f_bavail) * fsInfo.f_frsize;
    return findings;
}

std::vector<std::string> FolderLines(const FolderKits &kits, const FolderFindings &findings)
{
    std::vector<std::string> lines;
    for (const std::string &name : findings.unused) lines.push_back("folder: warning: no kit plays " + name);
    for (const std::vector<std::string> &names : findings.caseClashes) {
        std::string list;
        // Three names join as "a, b and c", two as "a and b".
        for (std::size_t i = 0; i < names.size(); ++i)
            list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        lines.push_back("folder: warning: " + list + " differ only in letter case: on a FAT stick they are one file");
    }
    std::string summary = "folder: " + std::to_string(kits.kits.size()) + " kit(s), " +
                          std::to_string(findings.wavCount) + " WAV file(s), " + Bytes(findings.totalBytes) +
                          " in all";
    if (findings.freeBytes) summary += ", " + Bytes(*findings.freeBytes) + " free on its file system";
    lines.push_back(summary);
    return lines;
}

int RunCheckFolder(const std::string &folder, std::ostream &out, std::ostream &err)
{
    // An empty name stays empty, since a "/" alone would mean the root folder.
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const FolderKits kits = ReadFolderKits(dir);
    // Taken from all names, not from the kits that were read, so a file ReadFolderKits skipped
    // still gets its block from RunCheck.
    std::vector<std::string> msps;
    for (const std::string &name : kits.names)
        if (HasExtension(name, ".MSP") && msps.size() < MaxFolderKits) msps.push_back(name);
    // Each kit is checked into its own report, side by side; the reports are then printed in order.
    std::vector<std::ostringstream> outs(msps.size()), errs(msps.size());
    // Sized beforehand, so that each task writes only to its own elements and needs no lock.
    std::vector<int> results(msps.size());
    ParallelFor(msps.size(), [&](std::size_t i) { results[i] = RunCheck(dir + msps[i], outs[i], errs[i]); });
    // The result for a folder without MSP files. A worse status must be a larger number for the
    // max below to work.
    int worst = KitClean;
    for (std::size_t i = 0; i < msps.size(); ++i) {
        out << (i > 0 ? "\n==> " : "==> ") << PrintableText(dir + msps[i]) << " <==\n" << outs[i].str();
        err << errs[i].str();
        worst = std::max(worst, results[i]);
    }
    out << (msps.empty() ? "==> " : "\n==> ") << PrintableText(dir) << " <==\n";
    for (const std::string &line : FolderLines(kits, CheckFolderFiles(kits, dir))) out << PrintableText(line) << '\n';
    return worst;
}

}  // namespace kit
