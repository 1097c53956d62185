#include "instrument/PresetsImport.h"

#include "instrument/SharedWavs.h"

#include <algorithm>

namespace instrument {

namespace {

std::string Counted(std::size_t count, const std::string &one, const std::string &many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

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
        const auto going = [&](std::size_t, std::size_t) {
            result.cancelled = progress && !progress(i, presets.size());
            return !result.cancelled;
        };
        if (!going(0, 0)) break;
        KitImport kit = ImportKit(instrument, presets[i], folder, going, velocity, &shared);
        if (!kit.mspPath.empty()) result.slotsShared += kit.sharedSlots;
        result.kits.push_back({presets[i], std::move(kit)});
    }
    result.wavsWritten = shared.Written();
    result.wavsShared = shared.Shared();
    return result;
}

std::string PresetsSummary(const PresetsImport &import)
{
    std::string text = Counted(import.KitsWritten(), "kit", "kits") + " written, " +
                       Counted(import.wavsWritten, "WAV file", "WAV files") + " written, " +
                       std::to_string(import.wavsShared) + " shared by several kits (" +
                       Counted(import.slotsShared, "copy", "copies") + " saved)";
    if (import.cancelled) text += "; cancelled before the last presets";
    return text;
}

}  // namespace instrument
