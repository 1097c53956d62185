/*
 * Works out which slot sounds a note, and at what speed and gain. The note is moved by OCTAVE
 * before the slot is looked up, and that moved note also sets the pitch.
 */
#include "kit/NoteSound.h"

#include "kit/KeyCoverage.h"
#include "msp/Codecs.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

constexpr double Full = 127.0;
constexpr std::uint8_t Fixed = 1;

double Level(int value) { return std::clamp(value, 0, 127) / Full; }

// -2 and -1 are stored as 254 and 255.
int OctaveSteps(std::uint8_t raw) { return std::clamp(static_cast<int>(static_cast<std::int8_t>(raw)), -2, 2); }

}  // namespace

std::optional<NoteSound> SoundForNote(const msp::MspRecord &record, int note, int velocity)
{
    // A raw OCTAVE of 255 is -1, so note 60 is looked up as 48.
    const int played = note + 12 * OctaveSteps(record.Octave);
    if (played < 0 || played > 127) return std::nullopt;
    const int slot = SlotForNote(UsedRanges(record), played);
    if (slot == 0) return std::nullopt;
    const msp::SlotPitch &pitch = record.Pitch[slot];
    // A FIXED slot ignores the distance from KEY but still follows the cents below. Otherwise note
    // 72 on KEY 60 is 12 semitones, a ratio of 2 when the cents are 0.
    const double semitones = pitch.PitchMode == Fixed ? 0.0 : played - pitch.Key;
    const double cents = msp::FineShown(pitch.Fine) + std::clamp(msp::FineTuneShown(record.FineTune), -64, 64);
    return NoteSound{slot, std::exp2(semitones / 12.0 + cents / 1200.0), Level(record.Volume[slot]) * Level(velocity)};
}

}  // namespace kit
