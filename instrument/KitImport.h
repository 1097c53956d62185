#pragma once

// A preset of an instrument written as a kit: a WAV file for each zone kept
// and the MSP file that plays them.

#include "instrument/Instrument.h"
#include "instrument/ZoneSelection.h"
#include "msp/MspRecord.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace instrument {

class SharedWavs;

// Called with the zones written so far and their number; false cancels.
using ImportProgress = std::function<bool(std::size_t done, std::size_t total)>;

struct KitImport {
    std::string mspPath;  // empty when nothing was written
    // Why nothing was written; what was left out or changed, and why, a line
    // a zone; the report in a few lines, by kind (SummaryMessages). For the
    // window in context "Import", and below the same in English.
    kit::Message errorMessage;
    std::vector<kit::Message> reportMessages, summaryMessages;
    std::string error;
    std::vector<std::string> report, summary;
    msp::MspRecord record{};
    int largestTransposition = 0;     // semitones
    std::size_t sharedSlots = 0;      // slots naming a WAV file an earlier kit of the import wrote
};

// Writes the zones of preset `preset` that SelectZones keeps at `velocity`,
// their stereo halves joined by JoinStereoPairs, into `folder` (which must
// exist): each as a 16-bit WAV with its root key, fine tune and loop, named
// by KitNames, then the MSP file naming them in key order. No
// file is replaced: each is created new, and a name some other file takes
// while the import runs is passed over for the next free one (`mspPath` says
// the name written). A zone whose sound cannot be read is left out and
// reported; when none is left, or a write fails, or `progress` cancels,
// whatever was written is removed again. With `shared`, a zone whose WAV
// file an earlier kit wrote names that file instead of writing its own, and
// the files this kit writes are added there once it is whole.
KitImport ImportKit(const Instrument &instrument, std::size_t preset, const std::string &folder,
                    const ImportProgress &progress = {}, int velocity = DefaultLayerVelocity, SharedWavs *shared = nullptr);

// VOLUME for a zone `attenuationDb` below full level, by the kit player's
// gain law (VOLUME / 127); 127 at 0 dB or above.
std::uint8_t VolumeOfAttenuation(double attenuationDb);

// KEY and FINE (0 to 99 cents up) for a zone with `rootKey` played `tuneCents`
// up: the cents below a whole semitone go to FINE, the rest moves KEY.
struct KeyAndFine {
    int key = 60;
    int fineCents = 0;
};
KeyAndFine KeyAndFineOf(int rootKey, int tuneCents);

}  // namespace instrument
