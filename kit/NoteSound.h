#pragma once

#include "msp/MspRecord.h"

#include <optional>

namespace kit {

// How a kit sounds a played note: which slot's sample, how fast to play it
// back, how loud. The envelope, filter and effects of the slot are the
// instrument's own business and play no part here.
struct NoteSound {
    int slot = 0;
    // Playback speed against the sample as recorded: 2^((note - KEY) / 12).
    // The sample's own rate against the output's is the player's concern.
    double ratio = 1.0;
    // VOLUME / 127 scaled by velocity / 127, from 0 to 1.
    double gain = 1.0;
    bool operator==(const NoteSound &) const = default;
};

// The sound of `note` (0 to 127) played at `velocity` (1 to 127): the first
// listed slot whose START..END holds the note. Nothing when no slot does.
// A VOLUME or velocity above 127, from a foreign file or sender, counts as 127.
std::optional<NoteSound> SoundForNote(const msp::MspRecord &record, int note, int velocity);

}  // namespace kit
