/*
 * Checks which slot of a kit sounds for a note, at what playback ratio and at what gain. KitOf
 * turns slots as shown into a record's stored bytes, and kit::SoundForNote is asked about that
 * record with a note and a velocity. Tuning fields and the sample count are changed on the record
 * after KitOf has built it. An empty result stands for silence.
 */
#include "kit/NoteSound.h"
#include "msp/MspDefaults.h"

#include <gtest/gtest.h>

#include <cmath>

using kit::NoteSound;

namespace {

struct Slot { int start, end, key, volume; };  // as shown: START, END, KEY, VOLUME

msp::MspRecord KitOf(const std::vector<Slot> &slots)
{
    msp::MspRecord record = msp::NewRecord();
    int slot = 0;
    for (const Slot &s : slots) {
        ++slot;
        // START is stored one lower than shown, END as shown: 36..47 becomes 35 and 47. A START of
        // 0 would wrap to 255.
        record.StartKey[slot] = static_cast<std::uint8_t>(s.start - 1);
        record.EndKey[slot] = static_cast<std::uint8_t>(s.end);
        record.Pitch[slot].Key = static_cast<std::uint8_t>(s.key);
        record.Volume[slot] = static_cast<std::uint8_t>(s.volume);
    }
    // Slots past this count stay silent, however well their bytes are filled.
    record.SampleCount = static_cast<std::uint8_t>(slot);
    return record;
}

}  // namespace

TEST(NoteSound, SlotTranspositionAndGain)
{
    // Slot 2 lies under slot 1 from 48 to 50: slot order decides there.
    const msp::MspRecord kit = KitOf({{48, 59, 57, 127}, {36, 50, 40, 64}, {60, 127, 69, 200}});
    struct Case {
        const char *what;
        int note, velocity;
        std::optional<NoteSound> sound;
    };
    // The ratio is 2^((note - KEY) / 12): note 45 in slot 2, KEY 40, gives 2^(5/12), about 1.335.
    // The gain is VOLUME / 127 times velocity / 127, each held at 1: 64 with 64 gives about 0.254,
    // and 200 or 300 counts as 127.
    const Case cases[] = {
        {"at KEY, full", 57, 127, NoteSound{1, 1.0, 1.0}},
        {"an octave above KEY", 69, 127, NoteSound{3, 1.0, 1.0}},
        {"A3 sample played at A4", 81, 127, NoteSound{3, 2.0, 1.0}},
        {"A3 sample played at C3", 60, 127, NoteSound{3, std::exp2(-9 / 12.0), 1.0}},
        {"two octaves down", 45, 127, NoteSound{2, std::exp2(5 / 12.0), 64 / 127.0}},
        {"shared note: first slot", 49, 127, NoteSound{1, std::exp2(-8 / 12.0), 1.0}},
        {"lowest note of slot 2", 36, 127, NoteSound{2, std::exp2(-4 / 12.0), 64 / 127.0}},
        {"velocity scales VOLUME", 40, 64, NoteSound{2, 1.0, 64 / 127.0 * 64 / 127.0}},
        {"VOLUME above 127 is full", 127, 127, NoteSound{3, std::exp2(58 / 12.0), 1.0}},
        {"velocity above 127 is full", 57, 300, NoteSound{1, 1.0, 1.0}},
        {"below every range", 35, 127, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto sound = kit::SoundForNote(kit, c.note, c.velocity);
        ASSERT_EQ(sound.has_value(), c.sound.has_value()) << c.what;
        if (!sound) continue;
        EXPECT_EQ(sound->slot, c.sound->slot) << c.what;
        EXPECT_NEAR(sound->ratio, c.sound->ratio, 1e-12) << c.what;
        EXPECT_NEAR(sound->gain, c.sound->gain, 1e-12) << c.what;
    }
}

TEST(NoteSound, OnlyListedSlotsSound)
{
    // Note 50 lies only in slot 2, which a count of 1 leaves out though its bytes remain.
    msp::MspRecord kit = KitOf({{36, 47, 40, 127}, {48, 59, 50, 127}});
    kit.SampleCount = 1;
    EXPECT_EQ(kit::SoundForNote(kit, 50, 127), std::nullopt);
    kit.SampleCount = 0;
    EXPECT_EQ(kit::SoundForNote(kit, 40, 127), std::nullopt);
}

// FINE, PITCH FIXED, OCTAVE and FINE TUNE as the editor shows them: one A3
// (69) slot over C3..C5 (60..84), played at A3 unless said.
TEST(NoteSound, TuningOfSlotAndKit)
{
    struct Case {
        const char *what;
        std::uint8_t mode, fine, octave, fineTune;
        int note;
        std::optional<double> ratio;  // nothing: silent
    };
    const auto cents = [](double c) { return std::exp2(c / 1200.0); };
    // OCTAVE moves the note before its slot is looked up: +1 turns 80 into 92, past END 84, so
    // nothing sounds. It reads as a signed byte, 255 being -1. The FINE rows fit stored * 100 /
    // 255, rounded: 127 gives 50. FINE TUNE is stored - 64 cents, held at +64. FIXED drops the
    // distance to KEY but still adds both fine values, so +50 and -50 cancel out.
    const Case cases[] = {
        {"all at rest", 0, 0, 0, 64, 69, 1.0},
        {"FINE 50 (stored 127)", 0, 127, 0, 64, 69, cents(50)},
        {"FINE 99 (stored 252) a fifth up", 0, 252, 0, 64, 76, std::exp2(7 / 12.0) * cents(99)},
        {"FINE raw 255 shows 100", 0, 255, 0, 64, 69, cents(100)},
        {"FIXED: own pitch 9 semitones below KEY", 1, 0, 0, 64, 60, 1.0},
        {"FIXED keeps FINE and FINE TUNE", 1, 127, 0, 14, 84, cents(0)},
        {"PITCH 2 plays as STANDARD", 2, 0, 0, 64, 81, 2.0},
        {"OCTAVE +1: C3 plays as C4", 0, 0, 1, 64, 60, std::exp2(3 / 12.0)},
        {"OCTAVE -1 (255): A4 plays as A3", 0, 0, 255, 64, 81, 1.0},
        {"OCTAVE -2 (254): A5 plays as A3", 0, 0, 254, 64, 93, 1.0},
        {"OCTAVE +1 moves G#4 (80) past the slot's END", 0, 0, 1, 64, 80, std::nullopt},
        {"OCTAVE -1 moves a note in range out of it", 0, 0, 255, 64, 66, std::nullopt},
        {"OCTAVE +2 past note 127", 0, 0, 2, 64, 120, std::nullopt},
        {"OCTAVE 100 counts as +2", 0, 0, 100, 64, 60, std::exp2(15 / 12.0)},
        {"FINE TUNE -50 (stored 14)", 0, 0, 0, 14, 69, cents(-50)},
        {"FINE TUNE +64 (stored 128)", 0, 0, 0, 128, 69, cents(64)},
        {"FINE TUNE beyond +64 counts as +64", 0, 0, 0, 255, 69, cents(64)},
        {"OCTAVE +1, FINE TUNE -50, FINE 50", 0, 127, 1, 14, 69, 2.0},
    };
    for (const Case &c : cases) {
        msp::MspRecord kit = KitOf({{60, 84, 69, 127}});
        kit.Pitch[1].PitchMode = c.mode;
        kit.Pitch[1].Fine = c.fine;
        kit.Octave = c.octave;
        kit.FineTune = c.fineTune;
        const auto sound = kit::SoundForNote(kit, c.note, 127);
        ASSERT_EQ(sound.has_value(), c.ratio.has_value()) << c.what;
        if (sound) EXPECT_NEAR(sound->ratio, *c.ratio, 1e-12) << c.what;
    }
}
