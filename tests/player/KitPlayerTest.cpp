#include "player/KitPlayer.h"
#include "msp/MspDefaults.h"
#include "support/WavFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

constexpr int Rate = 44100;

// A folder of its own holding one second of tone as A.wav, and a kit whose
// slot 1 plays it from 60 to 72 and whose slot 2 names a missing file.
struct KitFixture {
    KitFixture()
    {
        char pattern[] = "/tmp/kitplayerXXXXXX";
        folder = ::mkdtemp(pattern);
        wavfixtures::WriteFile(folder + "/A.wav", wavfixtures::Wav({}, wavfixtures::Tone(440, 1.0, Rate, 12000)));
        kit.record = msp::NewRecord();
        kit.record.SampleCount = 2;
        for (int slot : {1, 2}) {
            kit.record.StartKey[slot] = static_cast<std::uint8_t>(slot == 1 ? 59 : 72);
            kit.record.EndKey[slot] = static_cast<std::uint8_t>(slot == 1 ? 72 : 84);
            kit.record.Pitch[slot].Key = 60;
        }
        kit.files = {"", folder + "/A.wav", folder + "/MISSING.wav"};
    }
    ~KitFixture() { std::filesystem::remove_all(folder); }

    std::string folder;
    player::Kit kit;
};

void WaitUntilReady(const player::KitPlayer &player)
{
    for (int i = 0; i < 500 && !player.Ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(player.Ready());
}

void RenderMs(audio::Mixer &mixer, int milliseconds)
{
    std::vector<float> buffer(static_cast<std::size_t>(Rate / 1000 * milliseconds) * 2);
    mixer.Render(buffer.data(), buffer.size() / 2);
}

}  // namespace

// Notes held before their sample is decoded start once it is; notes no slot
// holds, or whose file is missing, start nothing and hold nothing.
TEST(KitPlayer, NotesHeldDuringDecodingStartWhenReadyAndSilentNotesHoldNothing)
{
    KitFixture fixture;
    audio::Mixer mixer(Rate);
    player::KitPlayer player(mixer);
    player.SetKit(fixture.kit);
    player.NoteOn(60, 127);
    player.NoteOn(64, 127);
    WaitUntilReady(player);
    EXPECT_EQ(mixer.Playing(), 2u);
    for (const int silent : {20, 80}) player.NoteOn(silent, 127);
    EXPECT_EQ(mixer.Playing(), 2u);
    EXPECT_EQ(player.HeldNotes(), 2u);
}

// A released note fades out over the mixer's fade; a held one plays its
// sample to the end; pressed again it starts again on a single voice.
TEST(KitPlayer, ReleaseFadesAHeldNoteEndsWithItsSample)
{
    KitFixture fixture;
    audio::Mixer mixer(Rate);
    player::KitPlayer player(mixer);
    player.SetKit(fixture.kit);
    WaitUntilReady(player);

    player.NoteOn(60, 127);
    player.NoteOn(60, 127);
    EXPECT_EQ(mixer.Playing(), 2u) << "the first start is fading";
    RenderMs(mixer, audio::Mixer::FadeMilliseconds + 2);
    EXPECT_EQ(mixer.Playing(), 1u);
    player.NoteOff(60);
    RenderMs(mixer, audio::Mixer::FadeMilliseconds + 2);
    EXPECT_EQ(mixer.Playing(), 0u);

    player.NoteOn(72, 127);  // an octave up: the one-second tone lasts half a second
    RenderMs(mixer, 450);
    EXPECT_EQ(mixer.Playing(), 1u);
    RenderMs(mixer, 100);
    EXPECT_EQ(mixer.Playing(), 0u);
}

// Other files silence what plays and are decoded anew; new values for the
// same files keep the notes and the samples.
TEST(KitPlayer, OtherFilesSilenceTheNotesNewValuesDoNot)
{
    KitFixture fixture;
    audio::Mixer mixer(Rate);
    player::KitPlayer player(mixer);
    player.SetKit(fixture.kit);
    WaitUntilReady(player);
    player.NoteOn(60, 127);

    player::Kit retuned = fixture.kit;
    retuned.record.Pitch[1].Key = 72;
    player.SetKit(retuned);
    EXPECT_EQ(player.HeldNotes(), 1u);
    EXPECT_TRUE(player.Ready());

    player::Kit renamed = retuned;
    renamed.files[1] = fixture.folder + "/B.wav";
    player.SetKit(renamed);
    EXPECT_EQ(player.HeldNotes(), 0u);
    RenderMs(mixer, audio::Mixer::FadeMilliseconds + 2);
    EXPECT_EQ(mixer.Playing(), 0u);
}

// A long sample beyond the budget keeps only its head in memory and plays
// whole, the rest streamed from its file; within the budget the whole sample
// replaces the head once the heads are all decoded.
TEST(KitPlayer, KeepsDecodedSoundWithinTheBudgetAndStreamsTheRest)
{
    KitFixture fixture;
    // 4 s of 440 Hz then 1 s of 660 Hz: 220500 frames, 882000 bytes decoded.
    wavfixtures::WriteFile(fixture.folder + "/A.wav",
                           wavfixtures::Wav({}, wavfixtures::Tone(440, 4.0, Rate, 12000) + wavfixtures::Tone(660, 1.0, Rate, 12000)));
    fixture.kit.files[2].clear();
    {
        audio::Mixer mixer(Rate);
        player::KitPlayer player(mixer, 300000);
        player.SetKit(fixture.kit);
        WaitUntilReady(player);
        EXPECT_EQ(player.DecodedBytes(), 150000u) << "a head of 37500 frames, within the budget";
        player.NoteOn(60, 127);
        std::vector<float> out;
        std::vector<float> block(2 * Rate / 10);
        for (int i = 0; i < 52; ++i) {
            mixer.Render(block.data(), block.size() / 2);
            out.insert(out.end(), block.begin(), block.end());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const auto left = [&] {
            std::vector<float> channel;
            for (std::size_t i = 0; i < out.size(); i += 2) channel.push_back(out[i]);
            return channel;
        }();
        std::size_t crossings = 0;
        for (std::size_t i = std::size_t(4.2 * Rate); i < std::size_t(4.8 * Rate); ++i)
            crossings += left[i - 1] < 0 && left[i] >= 0;
        EXPECT_NEAR(double(crossings) / 0.6, 660, 10) << "the end of the file, past the head";
        EXPECT_EQ(player.DecodedBytes(), 150000u);
    }
    audio::Mixer mixer(Rate);
    player::KitPlayer player(mixer, 1000000);
    player.SetKit(fixture.kit);
    for (int i = 0; i < 500 && player.DecodedBytes() != 882000u; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(player.DecodedBytes(), 882000u) << "the whole sample, within the budget";
}

// While the kit decodes: a note of a file decoded later starts on its own
// file once that is ready, not on whichever file came first, and a note
// released before its file was ready never sounds. Forty files decoded
// first keep the decoder busy while the keys are played.
TEST(KitPlayer, NotesWaitForTheirOwnFileAndReleasedOnesNeverSound)
{
    KitFixture fixture;
    wavfixtures::WriteFile(fixture.folder + "/B.wav", wavfixtures::Wav({}, wavfixtures::Tone(660, 1.0, Rate, 12000)));
    const wavfixtures::Format wide{96000, 2, 24, 1};
    const std::string filler = wavfixtures::Wav(wide, wavfixtures::Encode(wide, wavfixtures::Sine(100, 192000, 96000, 2)));
    for (int i = 0; i < 40; ++i) {
        const std::string name = fixture.folder + "/0-" + std::to_string(i) + ".wav";
        wavfixtures::WriteFile(name, filler);
        fixture.kit.files.push_back(name);  // slots beyond the count: decoded, never played
    }
    fixture.kit.files[2] = fixture.folder + "/B.wav";
    fixture.kit.record.Pitch[2].Key = 76;
    audio::Mixer mixer(Rate);
    player::KitPlayer player(mixer);
    player.SetKit(fixture.kit);
    player.NoteOn(76, 127);  // B.wav at its own pitch
    player.NoteOn(64, 127);  // A.wav, let go at once
    player.NoteOff(64);
    WaitUntilReady(player);
    ASSERT_EQ(mixer.Playing(), 1u);
    std::vector<float> out(2 * Rate / 2);
    mixer.Render(out.data(), out.size() / 2);
    std::size_t crossings = 0;
    for (std::size_t i = 2; i < out.size(); i += 2) crossings += out[i - 2] < 0 && out[i] >= 0;
    EXPECT_NEAR(double(crossings) * 2, 660, 6);
}

// The shipped polyphony, as the program makes its mixer: 16 notes.
TEST(KitPlayer, SixteenNotesSoundAtOnceWithTheDefaultMixer)
{
    KitFixture fixture;
    fixture.kit.record.StartKey[1] = 0;
    fixture.kit.record.EndKey[1] = 127;
    audio::Mixer mixer(Rate);
    player::KitPlayer player(mixer);
    player.SetKit(fixture.kit);
    WaitUntilReady(player);
    for (int note = 40; note < 57; ++note) player.NoteOn(note, 127);
    EXPECT_EQ(mixer.Playing(), 16u);
}
