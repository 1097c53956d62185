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
        record.StartKey[slot] = static_cast<std::uint8_t>(s.start - 1);
        record.EndKey[slot] = static_cast<std::uint8_t>(s.end);
        record.Pitch[slot].Key = static_cast<std::uint8_t>(s.key);
        record.Volume[slot] = static_cast<std::uint8_t>(s.volume);
    }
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
    msp::MspRecord kit = KitOf({{36, 47, 40, 127}, {48, 59, 50, 127}});
    kit.SampleCount = 1;
    EXPECT_EQ(kit::SoundForNote(kit, 50, 127), std::nullopt);
    kit.SampleCount = 0;
    EXPECT_EQ(kit::SoundForNote(kit, 40, 127), std::nullopt);
}
