#include "kit/NoteSound.h"

#include "kit/KeyCoverage.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

constexpr double Full = 127.0;

double Level(int value) { return std::clamp(value, 0, 127) / Full; }

}  // namespace

std::optional<NoteSound> SoundForNote(const msp::MspRecord &record, int note, int velocity)
{
    const int slot = SlotForNote(UsedRanges(record), note);
    if (slot == 0) return std::nullopt;
    const double semitones = note - record.Pitch[slot].Key;
    return NoteSound{slot, std::exp2(semitones / 12.0), Level(record.Volume[slot]) * Level(velocity)};
}

}  // namespace kit
