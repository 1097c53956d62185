/*
 * Runs key mapping, loudness balancing and export from the command line and turns each outcome
 * into an exit status. Mapping and balancing load the kit, compute a new record and hand it to
 * Write, which stores it under the path it was read from. Export makes its plan first and leaves
 * the folder untouched when the plan has an error or would replace files.
 */
#include "kit/KitToolCommandLine.h"

#include "kit/DrumMapping.h"
#include "kit/KeyMapping.h"
#include "kit/KitExport.h"
#include "kit/KitFile.h"
#include "kit/LevelBalance.h"
#include "kit/PrintableText.h"
#include "msp/MspFile.h"
#include "msp/MspImage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <ostream>

namespace kit {

namespace {

// The file read, with at least one sample; the reason on `err` otherwise.
bool ReadKitWithSamples(const std::string &path, KitFile &kit, std::ostream &err)
{
    kit = ReadKitFile(path);
    if (!kit.error.empty()) {
        err << kit.error << '\n';
        return false;
    }
    if (kit.record.SampleCount == 0) {
        err << path << ": the kit has no samples\n";
        return false;
    }
    return true;
}

// The summary is printed only after the write succeeded, so it never describes a change that was
// not stored. `findings` merely picks between the two statuses for a written file.
int Write(const std::string &path, const msp::MspRecord &record, const std::string &summary, bool findings,
          std::ostream &out, std::ostream &err)
{
    const std::string error = msp::WriteMspFile(path, msp::ToImage(record));
    if (!error.empty()) {
        err << path << ": cannot be written: " << error << '\n';
        return ToolWroteNothing;
    }
    out << summary;
    return findings ? ToolDoneWithFindings : ToolDone;
}

}  // namespace

int RunMapKeys(const std::string &path, bool drums, NameOctaves octaves, std::ostream &out, std::ostream &err)
{
    KitFile kit;
    if (!ReadKitWithSamples(path, kit, err)) return ToolWroteNothing;
    // Read for both mappings: without `drums` the sounds serve only the hint about unpitched
    // samples below.
    const std::vector<DrumSound> sounds = ReadDrumSounds(kit.record, kit.folder);
    if (drums) {
        const std::vector<DrumKey> keys = DrumKeys(sounds);
        const bool unheard = std::any_of(sounds.begin(), sounds.end(), [](const DrumSound &s) { return !s.readable; });
        return Write(path, DrumRecord(kit.record, keys), DrumSummary(kit.record, sounds, keys), unheard, out, err);
    }
    const KeyMapping mapping = *MapKeys(kit.record, kit.folder, {}, octaves);  // nothing cancels it here
    const bool kept = std::any_of(mapping.keys.begin(), mapping.keys.end(),
                                  [](const SlotKey &k) { return k.source == KeySource::Kept; });
    // Only a hint: the key mapping is written all the same and the status does not change.
    if (MostlyUnpitched(sounds)) err << path << ": most samples have no clear pitch; --drums maps them as a drum kit\n";
    return Write(path, mapping.record, MappingSummary(mapping), kept, out, err);
}

int RunBalance(const std::string &path, std::ostream &out, std::ostream &err)
{
    KitFile kit;
    if (!ReadKitWithSamples(path, kit, err)) return ToolWroteNothing;
    const std::vector<SlotLevel> levels = MeasureKitLevels(kit.record, kit.folder);
    // Returning before Write leaves the MSP file as it was; the summary goes to `err` to show the
    // slots.
    if (NothingMeasured(levels)) {
        err << path << ": no sample's loudness could be measured\n" << BalanceSummary(kit.record, levels);
        return ToolWroteNothing;
    }
    const msp::MspRecord balanced = BalancedRecord(kit.record, levels);
    const bool unmeasured =
        std::any_of(levels.begin(), levels.end(), [](const SlotLevel &l) { return !l.level.measured; });
    return Write(path, balanced, BalanceSummary(balanced, levels), unmeasured, out, err);
}

int RunExportCommand(const std::string &path, const std::string &folder, bool convert, std::ostream &out,
                     std::ostream &err)
{
    // File names are appended straight to the folder, so "out" must become "out/" to give
    // "out/KICK.WAV". An empty folder stays empty, since adding "/" would turn it into the root.
    const std::string target = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const ExportPlan plan = PlanExport(path, target, convert);
    if (!plan.error.empty()) {
        err << plan.error << '\n';
        return ToolWroteNothing;
    }
    // RunExport replaces whatever the plan lists as existing, so the command has to stop before
    // calling it.
    if (!plan.existing.empty()) {
        err << path << ": these files are in " << target << " already, and no kit there names them; nothing was "
                                "replaced:\n";
        for (const std::string &name : plan.existing) err << "  " << name << '\n';
        return ToolWroteNothing;
    }
    // Makes one level only: a missing parent folder ends the command here, although RunExport
    // would create the whole path.
    if (::mkdir(target.c_str(), 0777) != 0 && errno != EEXIST) {
        err << "cannot make the folder " << target << ": " << std::strerror(errno) << '\n';
        return ToolWroteNothing;
    }
    const ExportResult result = RunExport(plan, target);
    out << ExportReport(plan, result, target);
    if (result.copied.empty() && result.converted.empty()) return ToolWroteNothing;
    // One missing WAV file is enough for ToolDoneWithFindings, even when every planned copy
    // succeeded.
    return result.failed.empty() && plan.missing.empty() ? ToolDone : ToolDoneWithFindings;
}

int RunExportCommands(const std::vector<std::string> &paths, const std::string &folder, bool convert,
                      std::ostream &out, std::ostream &err)
{
    std::vector<int> statuses;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths.size() > 1) out << (i > 0 ? "\n==> " : "==> ") << PrintableText(paths[i]) << " <==\n";
        // Each kit is planned after the one before it was exported, so its plan takes account of
        // the files that kit left in the folder.
        statuses.push_back(RunExportCommand(paths[i], folder, convert, out, err));
    }
    const auto all = [&](int status) { return std::all_of(statuses.begin(), statuses.end(), [&](int s) { return s == status; }); };
    // Mixed statuses, such as one ToolDone and one ToolWroteNothing, give ToolDoneWithFindings.
    // With no paths the first test holds, and the result is ToolDone.
    return all(ToolDone) ? ToolDone : all(ToolWroteNothing) ? ToolWroteNothing : ToolDoneWithFindings;
}

}  // namespace kit
