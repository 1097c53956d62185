#pragma once

#include "msp/MspRecord.h"

#include <optional>

namespace kit {

// How a kit sounds a played note: which slot's sample, how fast to play it
// back, how loud. The envelope, filter and effects of the slot and the
// instrument's velocity curve are the instrument's own business and play no
// part here.
struct NoteSound {
    int slot = 0;
    // Playback speed against the sample as recorded: 2^(semitones / 12 +
    // cents / 1200), where the semitones run from KEY to the note moved by
    // OCTAVE (none for a FIXED slot) and the cents are the slot's FINE and
    // the kit's FINE TUNE. The sample's own rate against the output's is the
    // player's concern.
    double ratio = 1.0;
    // VOLUME / 127 scaled by velocity / 127, from 0 to 1.
    double gain = 1.0;
    bool operator==(const NoteSound &) const = default;
};

// The sound of `note` (0 to 127) played at `velocity` (1 to 127). OCTAVE
// moves the note by 12 semitones a step first; the first listed slot whose
// START..END holds the moved note plays it. Nothing when no slot does or the
// move leaves 0..127. A VOLUME or velocity above 127, from a foreign file or
// sender, counts as 127; an OCTAVE beyond -2..+2 as its end, a FINE TUNE
// beyond -64..+64 likewise, and a PITCH that is neither STANDARD nor FIXED as
// STANDARD.
std::optional<NoteSound> SoundForNote(const msp::MspRecord &record, int note, int velocity);

}  // namespace kit
