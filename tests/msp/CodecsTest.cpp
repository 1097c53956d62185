/*
 * Checks the functions that turn raw record bytes into shown text and numbers, and the slider
 * codecs that turn a picked value back into a byte. Showing and storing have separate tables
 * because they are not exact inverses: several raw bytes can show the same number, and some values
 * have no byte at all, for which a store answers nullopt. Where two settings share one byte, the
 * cases also check that storing one leaves the other as it was.
 */
#include "msp/Codecs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace msp;

namespace {

struct TextCase {
    const char *what;
    // A callable rather than a finished string, so functions with different parameters fit one
    // table and the call itself runs under the SCOPED_TRACE of its row.
    std::function<std::string()> shown;
    std::string expected;
};

struct NumberCase {
    const char *what;
    // A plain function pointer, so the start rule of a codec can stand in the same table as the
    // free functions.
    int (*rule)(std::uint8_t);
    std::uint8_t raw;
    int expected;
};

struct StoreCase {
    const char *what;
    const SliderCodec *codec;
    // The byte held before the store. It matters to codecs that own only part of a byte: OFFS 7 on
    // 0x14 has to give 0x74, with the low half unchanged.
    std::uint8_t raw;
    int value;
    std::optional<std::uint8_t> expected;
};

}  // namespace

TEST(Codecs, Texts)
{
    // The octave is the note divided by 12, rounded down, minus 2: note 23 gives 1 - 2 = -1, and
    // note 255 is 21 x 12 + 3, hence D#19. START shows the note above its raw byte, so raw 255
    // would need note 256 and is shown as INVALID.
    const std::vector<TextCase> cases = {
        {"note 0", [] { return NoteName(0); }, "C-2"},
        {"note 1", [] { return NoteName(1); }, "C#-2"},
        {"note 23 rounds the octave down, not toward zero", [] { return NoteName(23); }, "B-1"},
        {"note 24", [] { return NoteName(24); }, "C0"},
        {"note 60", [] { return NoteName(60); }, "C3"},
        {"note 127", [] { return NoteName(127); }, "G8"},
        {"note 128", [] { return NoteName(128); }, "G#8"},
        {"note 255", [] { return NoteName(255); }, "D#19"},
        {"START raw 0 is one note up", [] { return StartKeyText(0); }, "C#-2"},
        {"START raw 127", [] { return StartKeyText(127); }, "G#8"},
        {"START raw 254", [] { return StartKeyText(254); }, "D#19"},
        {"START raw 255 has no note", [] { return StartKeyText(255); }, "INVALID"},
        {"pitch 0", [] { return PitchModeName(0); }, "STANDARD"},
        {"pitch 1", [] { return PitchModeName(1); }, "FIXED"},
        {"pitch 2", [] { return PitchModeName(2); }, "2"},
        {"pitch 255", [] { return PitchModeName(255); }, "255"},
        {"octave 254", [] { return OctaveName(254); }, "-2"},
        {"octave 255", [] { return OctaveName(255); }, "-1"},
        {"octave 0", [] { return OctaveName(0); }, "0"},
        {"octave 3", [] { return OctaveName(3); }, "+3"},
        {"octave 253", [] { return OctaveName(253); }, "+253"},
        {"rotor bit set", [] { return RotorText(0x85); }, "ON"},
        {"rotor bit clear", [] { return RotorText(0x7F); }, "OFF"},
        {"chain 133 ignores the rotor bit", [] { return EffectLayoutOf(133).name; }, "DELAY + CHORUS"},
        {"chain 9", [] { return EffectLayoutOf(9).name; }, "OVERDRIVE + CHORUS"},
        {"chain 10 has no name", [] { return EffectLayoutOf(10).name; }, ""},
        {"chain 138 has no name", [] { return EffectLayoutOf(138).name; }, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.shown(), c.expected);
    }
}

TEST(Codecs, EffectAmountBoxes)
{
    using Captions = std::array<std::optional<std::string>, 3>;
    // 133 is 0x85, the rotor bit plus chain 5. The unused middle box stays nullopt instead of
    // closing the gap, so CHORUS keeps the third place.
    EXPECT_EQ(EffectLayoutOf(133).amountCaptions, (Captions{"DELAY", std::nullopt, "CHORUS"}));
    EXPECT_EQ(EffectLayoutOf(8).amountCaptions, (Captions{"DISTOR", "DELAY", "CHORUS"}));
    EXPECT_EQ(EffectLayoutOf(0).amountCaptions, Captions{});
    EXPECT_EQ(EffectLayoutOf(10).amountCaptions, Captions{});
    // 138 is the rotor bit plus 10, so it has to come out as empty as plain 10 does.
    EXPECT_EQ(EffectLayoutOf(138).amountCaptions, Captions{});
}

TEST(Codecs, ShownNumbersAndSliderStarts)
{
    // HalfShown cuts the half off, while the start of the halved slider rounds a half to the even
    // neighbour: 3 is 1.5 and starts at 2, 5 is 2.5 and also starts at 2, 7 is 3.5 and starts at
    // 4. ATTACK shows 127 minus the raw byte, so 200 gives -73. OFFS is the high half of its byte
    // and SLOP the low half.
    const std::vector<NumberCase> cases = {
        {"REVERB shows 255 as 127", HalfShown, 255, 127},
        {"halved shows 3 as 1", HalfShown, 3, 1},
        {"halved starts 3 at 2", HalvedCodec.start, 3, 2},
        {"halved starts 7 at 4", HalvedCodec.start, 7, 4},
        {"halved starts 5 at 2", HalvedCodec.start, 5, 2},
        {"halved starts 255 at 128", HalvedCodec.start, 255, 128},
        {"FINE TUNE 0", FineTuneShown, 0, -64},
        {"FINE TUNE 200", FineTuneShown, 200, 136},
        {"FINE 14 is a half going to 6", FineShown, 14, 6},
        {"FINE 42 is a half going to 16", FineShown, 42, 16},
        {"FINE 253", FineShown, 253, 99},
        {"FINE 255", FineShown, 255, 100},
        {"FINE starts where it shows", FineCodec.start, 42, 16},
        {"ATTACK 200 goes negative", AttackShown, 200, -73},
        {"ATTACK 127", AttackShown, 127, 0},
        {"DECAY 0", DecayShown, 0, 99},
        {"RELEASE 96", ReleaseShown, 96, 0},
        {"RELEASE 32", ReleaseShown, 32, 64},
        {"DCA 0x14 OFFS", OffsShown, 0x14, 1},
        {"DCA 0x14 SLOP", SlopShown, 0x14, 4},
        {"DCF 0x34 OFFS", OffsShown, 0x34, 3},
        {"DCF 0x34 SLOP", SlopShown, 0x34, 4},
        {"START hands the note one up", StartKeyPickerNote, 255, 256},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.rule(c.raw), c.expected);
    }
}

TEST(Codecs, SliderStores)
{
    // Raw 255 starts the halved slider at 128, and twice 128 is 256, which no byte holds. ATTACK
    // -73 is refused too, although 127 + 73 = 200 would fit a byte. A store can change a byte
    // without any drag: a halved 3 starts at 2 and is stored as 4, and FINE 42 shows 16 but is
    // stored as 41.
    const std::vector<StoreCase> cases = {
        {"halved 63", &HalvedCodec, 0, 63, 126},
        {"halved closed without drag on 3", &HalvedCodec, 3, 2, 4},
        {"halved 255 handed back as 128 has no byte", &HalvedCodec, 255, 128, std::nullopt},
        {"FINE TUNE -64", &FineTuneCodec, 0, -64, 0},
        {"FINE TUNE 64", &FineTuneCodec, 0, 64, 128},
        {"FINE 1", &FineCodec, 0, 1, 3},
        {"FINE 50", &FineCodec, 0, 50, 127},
        {"FINE 99", &FineCodec, 0, 99, 252},
        {"FINE 16 from raw 42", &FineCodec, 42, 16, 41},
        {"ATTACK 0", &AttackCodec, 0, 0, 127},
        {"ATTACK 127", &AttackCodec, 0, 127, 0},
        {"ATTACK 200 handed back has no byte", &AttackCodec, 200, -73, std::nullopt},
        {"DECAY 0", &DecayCodec, 0, 0, 99},
        {"RELEASE 0", &ReleaseCodec, 0, 0, 96},
        {"RELEASE 64", &ReleaseCodec, 0, 64, 32},
        {"CUT OFF keeps a foreign 1", &CutOffCodec, 1, 1, 1},
        {"OFFS 7 keeps SLOP", &OffsCodec, 0x14, 7, 0x74},
        {"OFFS 5 keeps SLOP", &OffsCodec, 0x14, 5, 0x54},
        {"SLOP 7 keeps OFFS", &SlopCodec, 0x14, 7, 0x17},
        {"SLOP 7 on 0x54", &SlopCodec, 0x54, 7, 0x57},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.codec->store(c.raw, c.value), c.expected);
    }
}

TEST(Codecs, FineStoresShowTheValuePicked)
{
    // Only the way from value to byte and back is exact. The other way is not, since 41 and 42
    // both show 16.
    for (int v = FineCodec.min; v <= FineCodec.max; ++v) {
        const auto stored = FineCodec.store(0, v);
        ASSERT_TRUE(stored.has_value()) << v;
        EXPECT_EQ(FineShown(*stored), v);
    }
}

TEST(Codecs, NotesListsAndToggles)
{
    // The picker stands one note above the stored byte, so 60 is stored as 59. Note 0 would need
    // -1 and is held at 0, the same byte as note 1.
    EXPECT_EQ(StartKeyStored(0), 0);
    EXPECT_EQ(StartKeyStored(1), 0);
    EXPECT_EQ(StartKeyStored(60), 59);
    for (const auto &[picked, stored] : std::initializer_list<std::pair<int, std::optional<std::uint8_t>>>{
             {-1, std::nullopt}, {0, 0}, {60, 60}, {255, 255}, {256, std::nullopt}})
        EXPECT_EQ(NoteStored(picked), stored) << picked;

    // The list runs from octave -2 to +2, and the negative ones wrap below zero in the byte: -2 is
    // 256 - 2 = 254.
    const std::uint8_t octaves[OctaveChoiceCount] = {254, 255, 0, 1, 2};
    for (int i = 0; i < OctaveChoiceCount; ++i) EXPECT_EQ(OctaveStored(i), octaves[i]) << i;

    // Picking a chain replaces the low seven bits and keeps the rotor bit: 0x83 with chain 4
    // becomes 0x84.
    EXPECT_EQ(EffectsStored(0x83, 4), 0x84);
    EXPECT_EQ(EffectsStored(0x03, 0), 0x00);
    EXPECT_EQ(RotorToggled(0x05), 0x85);
    EXPECT_EQ(RotorToggled(0x85), 0x05);
    EXPECT_EQ(PitchModeToggled(0), 1);
    EXPECT_EQ(PitchModeToggled(1), 0);
    // A pitch mode other than 0 and 1 has no opposite, so the toggle must hand it back unchanged.
    EXPECT_EQ(PitchModeToggled(2), 2);
    EXPECT_EQ(PitchModeToggled(7), 7);
}
