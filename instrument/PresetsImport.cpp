/*
 * Writes several presets as kits, one ImportKit call for each, with a single SharedWavs passed
 * through all the calls so that kits can share WAV files. The result gathers the kits and the
 * totals, which the summary functions turn into one sentence.
 */
#include "instrument/PresetsImport.h"

#include "instrument/SharedWavs.h"

#include <algorithm>

namespace instrument {

std::size_t PresetsImport::KitsWritten() const
{
    return static_cast<std::size_t>(
        std::count_if(kits.begin(), kits.end(), [](const PresetKit &k) { return !k.kit.mspPath.empty(); }));
}

PresetsImport ImportPresets(const Instrument &instrument, const std::vector<std::size_t> &presets,
                            const std::string &folder, const ImportProgress &progress, int velocity)
{
    PresetsImport result;
    SharedWavs shared;
    for (std::size_t i = 0; i < presets.size() && !result.cancelled; ++i) {
        // The step counts ImportKit passes in are ignored: progress hears of whole presets.
        // Without a progress callback, cancelled stays false.
        const auto going = [&](std::size_t, std::size_t) {
            result.cancelled = progress && !progress(i, presets.size());
            return !result.cancelled;
        };
        // Asking before each preset means a cancel here adds no entry to kits, while a cancel
        // inside ImportKit still gets its entry before the loop ends.
        if (!going(0, 0)) break;
        KitImport kit = ImportKit(instrument, presets[i], folder, going, velocity, &shared);
        // A kit that was not written saved no copies, so its shared slots are left out.
        if (!kit.mspPath.empty()) result.slotsShared += kit.sharedSlots;
        result.kits.push_back({presets[i], std::move(kit)});
    }
    result.wavsWritten = shared.Written();
    result.wavsShared = shared.Shared();
    return result;
}

kit::Message PresetsSummaryMessage(const PresetsImport &import)
{
    using kit::Counted;
    const kit::Message text = kit::Text(
        QUORVEL_TRANSLATE_NOOP("Import", "%1, %2, %3 shared by several kits (%4 saved)"),
        {Counted(static_cast<int>(import.KitsWritten()), "%n kit written", QUORVEL_TRANSLATE_N_NOOP("Import", "%n kits written")),
         Counted(static_cast<int>(import.wavsWritten), "%n WAV file written",
                 QUORVEL_TRANSLATE_N_NOOP("Import", "%n WAV files written")),
         std::to_string(import.wavsShared),
         Counted(static_cast<int>(import.slotsShared), "%n copy", QUORVEL_TRANSLATE_N_NOOP("Import", "%n copies"))});
    if (!import.cancelled) return text;
    return kit::Text(QUORVEL_TRANSLATE_NOOP("Import", "%1; cancelled before the last presets"), {text});
}

std::string PresetsSummary(const PresetsImport &import) { return PresetsSummaryMessage(import).English(); }

}  // namespace instrument
