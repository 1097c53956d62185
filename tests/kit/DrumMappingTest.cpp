/*
 * Checks how a kit of drum samples is laid out with one key for each slot. Names are first matched
 * to General MIDI drums, then all sounds together are given keys so that no two share one, and
 * those keys are written into a copy of the record. The last test runs the chain from WAV files on
 * disk through ReadDrumSounds and DrumKeys to the summary text. Whether a kit is to be treated as
 * drums at all is judged separately, from how many readable samples have neither a pitch nor a
 * note.
 */
#include "KitFixtures.h"
#include "kit/DrumMapping.h"

#include <gtest/gtest.h>

using namespace kit;
using namespace kitfixtures;

TEST(DrumMapping, GeneralMidiKeyOfTheName)
{
    // The first key the name calls for; 0: no drum.
    const std::pair<const char *, int> cases[] = {
        {"Kick 01.wav", 36},     {"BD_909.wav", 36},        {"BassDrum.wav", 36},     {"kick909", 36},
        {"RimShot.wav", 37},     {"Snare Rim.wav", 37},     {"Side Stick.wav", 37},   {"SD-1.wav", 38},
        {"Snare2.wav", 38},      {"Clap.wav", 39},          {"HH closed.wav", 42},    {"HiHat.wav", 42},
        {"CHH.wav", 42},         {"hihat_open.wav", 46},    {"OpenHat.wav", 46},      {"HHOpen.wav", 46},      {"OH.wav", 46},
        {"Pedal HH.wav", 44},    {"Hat Foot.wav", 44},      {"Floor Tom.wav", 41},    {"Tom Floor Hi.wav", 43},
        {"LowTom.wav", 45},      {"Tom Mid.wav", 47},       {"Tom Hi Mid.wav", 48},   {"Tom Hi.wav", 50},
        {"HT.wav", 50},          {"Tom 1.wav", 41},         {"Crash.wav", 49},        {"Ride.wav", 51},
        {"Ride Bell.wav", 53},   {"China.wav", 52},         {"Splash.wav", 55},       {"Tambourine.wav", 54},
        {"Cowbell.wav", 56},     {"Vibraslap.wav", 58},     {"Bongo Lo.wav", 61},     {"Conga Mute.wav", 62},
        {"Conga.wav", 63},       {"Conga Low.wav", 64},     {"Timbale Lo.wav", 66},   {"Agogo.wav", 67},
        {"Cabasa.wav", 69},      {"Shaker.wav", 70},        {"Whistle Long.wav", 72}, {"Guiro.wav", 73},
        {"Claves.wav", 75},      {"WoodBlock Low.wav", 77}, {"Cuica Open.wav", 79},   {"Triangle Mute.wav", 80},
        {"Pad C3.wav", 0},       {"Bottom.wav", 0},         {"Sweep FX.wav", 0},      {"Thunder.wav", 0},
        {"Piano.wav", 0},
        // Names written as one word hold drum words only where they split wholly into them.
        {"KICKDRUM.WAV", 36},    {"HHOPEN.WAV", 46},        {"HATOPEN.WAV", 46},      {"CRASHCYM.WAV", 49},
        {"Hi Hat.wav", 42},      {"VIBRAPHO.WAV", 0},       {"BRIDE.WAV", 0},         {"JOYSTICK.WAV", 0},
        {"Overide.wav", 0},      {"Stomp.wav", 0},
    };
    for (const auto &[name, key] : cases) {
        // A drum carries a list of keys in order of preference; only the first is compared here,
        // and a name without a drum gives an empty optional, shown as 0.
        const auto drum = DrumOfName(name);
        EXPECT_EQ(drum ? drum->keys.front() : 0, key) << name;
    }
}

TEST(DrumMapping, EverySampleGetsAKeyOfItsOwn)
{
    // Fields are slot, name, readable and pitch in hertz. Slot 11 can't be read and still gets a
    // key, since every slot has to end up somewhere.
    const std::vector<DrumSound> sounds = {
        {1, "Kick.wav", true, {}},       {2, "Zap.wav", true, {}},           {3, "Snare.wav", true, {}},
        {4, "Snare 2.wav", true, {}},    {5, "Tom A.wav", true, 200.0},      {6, "Tom B.wav", true, 100.0},
        {7, "Tom C.wav", true, 150.0},   {8, "Crash.wav", true, {}},         {9, "Crash 2.wav", true, {}},
        {10, "Kick B.wav", true, {}},    {11, "Noise.wav", false, {}},       {12, "Ride.wav", true, {}},
    };
    // A second snare, crash or kick takes the General MIDI key beside; three toms spread low to high by pitch
    // over 41..50; unnamed sounds take the free keys from 36 up in slot order.
    const std::vector<std::pair<int, int>> expected = {{1, 36}, {2, 37}, {3, 38},  {4, 40},  {5, 50},  {6, 41},
                                                       {7, 47}, {8, 49}, {9, 57},  {10, 35}, {11, 39}, {12, 51}};
    std::vector<std::pair<int, int>> got;
    // Zap finds 36 held by the kick and takes 37; Noise later finds 38 held by the snare and takes
    // 39. The toms at 100, 150 and 200 Hz get the lowest, fourth and highest of the six tom keys
    // 41, 43, 45, 47, 48 and 50.
    const std::vector<DrumKey> keys = DrumKeys(sounds);
    for (const DrumKey &k : keys) got.push_back({k.slot, k.key});
    EXPECT_EQ(got, expected);
    EXPECT_EQ(keys[4].drum, "High Tom");
    EXPECT_EQ(keys[5].drum, "Low Floor Tom");
    EXPECT_EQ(keys[6].drum, "Low-Mid Tom");
    // A sound placed on a free key has no drum name, even where General MIDI has a drum on that
    // key.
    EXPECT_EQ(keys[1].drum, "");
}

TEST(DrumMapping, TomsWithoutPitchKeepSlotOrderAndOverflowToFreeKeys)
{
    std::vector<DrumSound> sounds = {{1, "Tom High.wav", true, {}}};
    // Only slot 5 has a pitch. One pitch among seven toms can't order them, so it is ignored and
    // slot 5 gets 47, its place in slot order.
    for (int slot = 2; slot <= 8; ++slot) sounds.push_back({slot, "Tom.wav", true, slot == 5 ? std::optional(90.0) : std::nullopt});
    // Tom High holds 50; seven plain toms share the five tom keys left in slot order, two go to free keys.
    const std::vector<std::pair<int, int>> expected = {{1, 50}, {2, 41}, {3, 43}, {4, 45}, {5, 47},
                                                       {6, 48}, {7, 36}, {8, 37}};
    std::vector<std::pair<int, int>> got;
    for (const DrumKey &k : DrumKeys(sounds)) got.push_back({k.slot, k.key});
    EXPECT_EQ(got, expected);
}

TEST(DrumMapping, MostlyUnpitchedCountsReadableSamples)
{
    const DrumSound noise{1, "a", true, {}}, tone{1, "b", true, 440.0}, missing{1, "c", false, {}};
    // A note in the smpl chunk or the name is a key to go by, as good as a pitch.
    const DrumSound noted{1, "Piano C3.wav", true, {}, true};
    // Unpitched samples must be more than half of the readable ones: two of three pass, one of two
    // does not. Unreadable samples count on neither side, so one noise beside two missing files is
    // one of one. With nothing readable the answer is false.
    const std::pair<std::vector<DrumSound>, bool> cases[] = {
        {{noise, noise, tone}, true},   {{noise, tone}, false},         {{noise, missing, missing}, true},
        {{tone, missing, missing}, false}, {{missing, missing}, false}, {{}, false},
        {{noted, noted, noted}, false}, {{noted, noise, noise}, true},  {{noted, noted, noise}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(MostlyUnpitched(cases[i].first), cases[i].second) << i;
}

TEST(DrumMapping, RecordPutsEachSlotOnItsKeyAlone)
{
    msp::MspRecord record = msp::NewRecord();
    // The wide ranges given here must not survive the mapping; each slot shrinks to the single
    // note of its key.
    AddSlot(record, "KICK", {1, 60, 30});
    AddSlot(record, "SNARE", {61, 127, 90});
    const msp::MspRecord mapped = DrumRecord(record, {{1, 36, "Bass Drum 1"}, {2, 38, "Acoustic Snare"}});
    EXPECT_EQ(mapped.Pitch[1].Key, 36);
    EXPECT_EQ(mapped.StartKey[1], 35);  // stored one below the note shown
    EXPECT_EQ(mapped.EndKey[1], 36);
    EXPECT_EQ(mapped.Pitch[2].Key, 38);
    EXPECT_EQ(mapped.StartKey[2], 37);
    EXPECT_EQ(mapped.EndKey[2], 38);
    // Settings that have nothing to do with keys are carried over from the source record.
    EXPECT_EQ(mapped.Volume, record.Volume);
}

TEST(DrumMapping, SoundsAreHeardFromTheKitsFiles)
{
    TempFolder folder;
    wavfixtures::WriteFile(folder.Path("Kick.wav"), NoiseWav());
    wavfixtures::WriteFile(folder.Path("Bell.wav"), wavfixtures::Wav({}, wavfixtures::Tone(440, 1.0, 44100, 12000)));
    msp::MspRecord record = msp::NewRecord();
    AddSlot(record, "Kick", {1, 1, 0});
    AddSlot(record, "Bell", {1, 1, 0});
    AddSlot(record, "GONE", {1, 1, 0});
    wavfixtures::WriteFile(folder.Path("PNO_C3.wav"), NoiseWav());
    // Dropping the 44-byte WAV header leaves the bare samples, which are wrapped again with a smpl
    // chunk holding note 60. The file name has no note, so only the chunk can mark this sound as
    // noted.
    wavfixtures::WriteFile(folder.Path("CHUNK.wav"), wavfixtures::Wav({}, NoiseWav().substr(44), wavfixtures::SamplerChunk(60)));
    AddSlot(record, "PNO_C3", {1, 1, 0});
    AddSlot(record, "CHUNK", {1, 1, 0});
    // The files are read only here, so they may be written after their slots are added.
    const std::vector<DrumSound> sounds = ReadDrumSounds(record, folder.Path());
    // The checks below index up to the fifth sound, so a wrong count has to stop the test.
    ASSERT_EQ(sounds.size(), 5u);
    const bool noted[] = {false, false, false, true, true};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(sounds[i].noted, noted[i]) << sounds[i].name;
    EXPECT_EQ(sounds[0].name, "Kick.wav");
    EXPECT_TRUE(sounds[0].readable);
    EXPECT_FALSE(sounds[0].pitch);
    ASSERT_TRUE(sounds[1].pitch);
    EXPECT_NEAR(*sounds[1].pitch, 440.0, 5.0);
    // Without a file the sound keeps the slot's own name, with no extension.
    EXPECT_EQ(sounds[2].name, "GONE");
    EXPECT_FALSE(sounds[2].readable);
    // Leaves out the two noted sounds, so the summary covers Kick, Bell and the missing GONE.
    const std::vector<DrumSound> drums(sounds.begin(), sounds.begin() + 3);
    const std::string summary = DrumSummary(record, drums, DrumKeys(drums));
    EXPECT_NE(summary.find("1 Kick: KEY C1 (36) Bass Drum 1 from the name Kick.wav"), std::string::npos) << summary;
    // Bell is no drum name, and its 440 Hz doesn't choose a key either: 36 is taken, so it gets
    // 37.
    EXPECT_NE(summary.find("2 Bell: KEY C#1 (37) a free key"), std::string::npos) << summary;
}
