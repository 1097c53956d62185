#pragma once

// Many presets of an instrument written as kits into one folder, as a stick
// holds them: a kit each, the samples they share written once.

#include "instrument/KitImport.h"

#include <cstddef>
#include <string>
#include <vector>

namespace instrument {

struct PresetKit {
    std::size_t preset = 0;  // from 0
    KitImport kit;           // `mspPath` empty when this one was not written
};

struct PresetsImport {
    std::vector<PresetKit> kits;  // one for each preset tried, in the order asked
    std::size_t wavsWritten = 0;
    std::size_t wavsShared = 0;   // of those, files more than one kit names
    std::size_t slotsShared = 0;  // slots naming a file another kit wrote: the writes saved
    bool cancelled = false;       // the presets after the last one tried were left

    std::size_t KitsWritten() const;
};

// Imports each of `presets` as ImportKit does (at `velocity`) into `folder`, each kit seeing
// the files of those before it, so that no name clashes and a zone playing
// what an earlier kit's zone plays names that kit's WAV file. `progress` is
// told the presets done; false cancels: the kit being written is removed,
// those written before it stay.
PresetsImport ImportPresets(const Instrument &instrument, const std::vector<std::size_t> &presets,
                            const std::string &folder, const ImportProgress &progress = {},
                            int velocity = DefaultLayerVelocity);

// "4 kits written, 7 WAV files written, 1 shared by several kits (3 copies
// saved)": for the window in context "Import", and in English.
kit::Message PresetsSummaryMessage(const PresetsImport &import);
std::string PresetsSummary(const PresetsImport &import);

}  // namespace instrument
