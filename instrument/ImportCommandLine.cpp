/*
 * Runs an import from the command line and turns its outcome into printed text and an exit status.
 * RunImport checks the output folder, reads the file and settles which preset is meant before
 * anything is imported. A preset list goes on to RunImportPresets, while a single preset is
 * imported directly. Both paths print a written kit through PrintKit and send the reasons for a
 * failure to `err`.
 */
#include "instrument/ImportCommandLine.h"

#include "instrument/KitImport.h"
#include "instrument/PresetList.h"
#include "instrument/PresetsImport.h"
#include "instrument/ReadInstrument.h"
#include "kit/PrintableText.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace instrument {

namespace {

// Exit statuses of RunImport. A list that failed in part counts as findings, since something was
// written.
constexpr int Done = 0;
constexpr int DoneWithFindings = 1;
constexpr int NothingWritten = 2;

bool SameIgnoringCase(const std::string &a, const std::string &b)
{
    // The size test comes first because std::equal reads as many characters from `b` as `a` has.
    // The casts keep negative char values from std::tolower, whose behaviour is undefined for
    // them.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Tries `wanted` as a number, then as an exact name, then ignoring case. The result counts from 0,
// so "3" gives 2. A number out of range falls through to the names: with 20 presets, "808" can
// still find one called that.
std::optional<std::size_t> PresetIndex(const Instrument &instrument, const std::string &wanted)
{
    std::size_t number = 0;
    const auto [end, ec] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), number);
    // The number must use up the entire text, or "1-8" would be taken for preset 1.
    if (ec == std::errc() && end == wanted.data() + wanted.size() && number >= 1 && number <= instrument.presets.size())
        return number - 1;
    for (std::size_t i = 0; i < instrument.presets.size(); ++i)
        if (instrument.presets[i].name == wanted) return i;
    for (std::size_t i = 0; i < instrument.presets.size(); ++i)
        if (SameIgnoringCase(instrument.presets[i].name, wanted)) return i;
    return std::nullopt;
}

// `text` a line at a time, each fit for a terminal: names read from the file
// may hold any bytes.
void PrintLines(std::ostream &out, const std::string &text)
{
    // `at` may equal the size, so an empty text still prints one blank line. Two one-letter lines
    // give the ranges 0 to 1 and 2 to 3, then `at` is 4 and the loop ends.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        out << kit::PrintableText(std::string_view(text).substr(at, end - at)) << "\n";
        at = end + 1;
    }
}

// The kit written and its report's summary, or, verbose, every line of it.
void PrintKit(std::ostream &out, const KitImport &kit, bool verbose)
{
    out << "wrote " << kit::PrintableText(kit.mspPath) << ": " << int{kit.record.SampleCount} << " samples\n";
    for (const std::string &line : verbose ? kit.report : kit.summary) out << kit::PrintableText(line) << "\n";
    if (!verbose && !kit.report.empty())
        out << "(--verbose prints the whole report, " << kit.report.size() << (kit.report.size() == 1 ? " line)\n" : " lines)\n");
}

// --preset LIST: a block for each preset, headed by its number and name,
// then the summary.
int RunImportPresets(const std::string &file, const Instrument &instrument, const std::string &folder,
                     const ImportOptions &options, std::ostream &out, std::ostream &err)
{
    // Needs options.preset to be set, which RunImport has checked before it calls.
    const std::string &list = *options.preset;
    const PresetList presets = ParsePresetList(list, instrument.presets.size());
    if (!presets.error.empty()) {
        PrintLines(err, "--preset " + list + ": " + presets.error + "; nothing written");
        return NothingWritten;
    }
    const PresetsImport import = ImportPresets(instrument, presets.indices, folder, {}, options.velocity);
    bool findings = false;
    for (std::size_t i = 0; i < import.kits.size(); ++i) {
        const PresetKit &preset = import.kits[i];
        out << (i > 0 ? "\n==> " : "==> ") << preset.preset + 1 << " "
            << kit::PrintableText(instrument.presets[preset.preset].name) << " <==\n";
        if (preset.kit.mspPath.empty()) {
            PrintLines(err, file + ": preset " + std::to_string(preset.preset + 1) + ": nothing written: " + preset.kit.error);
            out << "nothing written\n";
        } else {
            PrintKit(out, preset.kit, options.verbose);
        }
        // A preset that failed counts as a finding too, so two kits written out of three return 1
        // even when both reports are empty.
        findings = findings || !preset.kit.report.empty() || preset.kit.mspPath.empty();
    }
    out << "\n" << PresetsSummary(import) << "\n";
    if (import.KitsWritten() == 0) return NothingWritten;
    return findings ? DoneWithFindings : Done;
}

}  // namespace

int RunImport(const std::string &file, const std::string &folder, const ImportOptions &options, std::ostream &out,
              std::ostream &err)
{
    const std::optional<std::string> &preset = options.preset;
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined is reported as no
    // folder.
    if (!std::filesystem::is_directory(folder, ec)) {
        PrintLines(err, folder + ": no such folder");
        return NothingWritten;
    }
    const ReadResult read = ReadInstrument(file);
    if (!read.instrument) {
        PrintLines(err, file + ": cannot be imported: " + read.error.English());
        return NothingWritten;
    }
    const Instrument &instrument = *read.instrument;
    // A preset's own name wins over the reading as a list: where one is called "all", that word
    // picks this single preset.
    if (preset && IsPresetList(*preset) && !PresetIndex(instrument, *preset))
        return RunImportPresets(file, instrument, folder, options, out, err);
    const std::optional<std::size_t> index = preset ? PresetIndex(instrument, *preset) : std::optional<std::size_t>(0);
    if (!index) {
        PrintLines(err, file + ": has no preset " + *preset + "; its presets are:");
        for (std::size_t i = 0; i < instrument.presets.size(); ++i)
            err << "  " << i + 1 << " " << kit::PrintableText(instrument.presets[i].name) << " (bank "
                << instrument.presets[i].bank << ", program " << instrument.presets[i].program << ")\n";
        return NothingWritten;
    }
    const KitImport kit = ImportKit(instrument, *index, folder, {}, options.velocity);
    if (kit.mspPath.empty()) {
        PrintLines(err, file + ": nothing written: " + kit.error);
        return NothingWritten;
    }
    PrintKit(out, kit, options.verbose);
    return kit.report.empty() ? Done : DoneWithFindings;
}

}  // namespace instrument
