#include "KitFixtures.h"
#include "kit/KeyCoverage.h"
#include "kit/KeyMapping.h"
#include "kit/NoteInName.h"
#include "kit/PitchDetection.h"
#include "msp/ShortNames.h"

#include <gtest/gtest.h>

using namespace kit;
using namespace kitfixtures;

TEST(KeyMapping, NoteAtTheEndOfTheName)
{
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"Piano C3.wav", 60},     {"Piano_F#2.wav", 54},  {"Piano-Db3.wav", 61}, {"Piano 61.wav", 61},
        {"Bass C-1.wav", 12},     {"Bass-E-2.wav", 4},    {"Lead g8.wav", 127},  {"Piano Bb3.wav", 70},
        {"C3.wav", 60},           {"Piano 036.wav", 36},  {"Piano C3", 60},      {"Piano 128.wav", std::nullopt},
        {"Piano 12.wav", 12},     {"Piano 11.wav", std::nullopt},                {"Piano 127.wav", 127},
        {"Grand Piano 01.wav", std::nullopt},             {"Kick-2.wav", std::nullopt},
        {"PianoC3.wav", std::nullopt},                    {"Piano H3.wav", std::nullopt},
        {"Piano C3 soft.wav", std::nullopt},              {"Piano.wav", std::nullopt},
    };
    for (const auto &[name, note] : cases) EXPECT_EQ(NoteInName(name), note) << name;

    // With C4 as middle C, note names move an octave down; MIDI numbers stay.
    const std::pair<const char *, std::optional<int>> middleC4[] = {
        {"Piano C4.wav", 60}, {"Piano C-1.wav", 0}, {"Piano C-2.wav", std::nullopt},
        {"Lead G9.wav", 127}, {"Piano 61.wav", 61}, {"Piano Bb3.wav", 58},
    };
    for (const auto &[name, note] : middleC4) EXPECT_EQ(NoteInName(name, MiddleC::C4), note) << name;
}

// Tones built like a church organ's: a weak fundamental under strong second
// and third harmonics, which a period search takes for an octave above; and
// a pipe with a stop a fifth above it, whose whole waveform repeats only
// over twice the pipe's period (an octave below).
TEST(KeyMapping, PitchOfOrganLikeTones)
{
    const auto tone = [](double hertz, std::initializer_list<double> partials) {
        constexpr int Rate = 44100;
        std::vector<float> x(Rate);
        for (std::size_t i = 0; i < x.size(); ++i) {
            double v = 0;
            int k = 1;
            for (const double amplitude : partials) v += amplitude * std::sin(2 * M_PI * k++ * hertz * double(i) / Rate);
            x[i] = float(0.2 * v);
        }
        return x;
    };
    const struct {
        double hertz;
        int note;
        std::initializer_list<double> partials;  // amplitudes at once, twice ... `hertz`
    } cases[] = {
        {65.41, 36, {0.1, 1.0, 0.7, 0.3, 0.2}},
        {261.63, 60, {0.1, 1.0, 0.7, 0.3, 0.2}},
        {55.0, 33, {0.1, 1.0, 0.7, 0.3, 0.2}},
        {65.41, 36, {0.05, 1.0, 0.3, 0.5, 0.1, 0.2}},
        {261.63, 60, {0.05, 1.0, 0.3, 0.5, 0.1, 0.2}},
        {55.0, 33, {0.05, 1.0, 0.3, 0.5, 0.1, 0.2}},
        // Half the pipe's pitch, left silent, with the pipe, its fifth above, its octave.
        {32.70, 36, {0.0, 1.0, 0.7, 0.6, 0.0, 0.3}},
        {130.81, 60, {0.0, 1.0, 0.7, 0.6, 0.0, 0.3}},
        {27.5, 33, {0.0, 1.0, 0.7, 0.6, 0.0, 0.3}},
    };
    for (const auto &c : cases) {
        const auto pitch = DetectPitch(tone(c.hertz, c.partials), 44100);
        ASSERT_TRUE(pitch) << c.hertz;
        EXPECT_EQ(NearestNote(*pitch), c.note) << c.hertz << " Hz, heard " << *pitch << " Hz";
    }
}

TEST(KeyMapping, PitchOfTheFirstSecond)
{
    const auto sine = [](double hertz, int rate) {
        std::vector<float> x(static_cast<std::size_t>(rate));
        for (std::size_t i = 0; i < x.size(); ++i) x[i] = 0.5f * float(std::sin(2 * M_PI * hertz * double(i) / rate));
        return x;
    };
    for (const auto &[hertz, rate, note] : {std::tuple{261.6, 44100, 60}, {27.5, 44100, 21}, {440.0, 22050, 69},
                                            {1046.5, 48000, 84}, {82.4, 96000, 40}}) {
        const auto pitch = DetectPitch(sine(hertz, rate), rate);
        ASSERT_TRUE(pitch) << hertz;
        EXPECT_EQ(NearestNote(*pitch), note) << hertz << " Hz at " << rate;
    }
    // C7 at 44.1 kHz: its period, once halved to 22.05 kHz, falls halfway between two samples.
    const auto c7 = DetectPitch(sine(2093.0, 44100), 44100);
    ASSERT_TRUE(c7);
    EXPECT_EQ(NearestNote(*c7), 96) << *c7;
    EXPECT_FALSE(DetectPitch(std::vector<float>(44100, 0.0f), 44100)) << "silence";
    // A pitched start is not enough: most of the second must have the pitch.
    std::vector<float> toneThenNoise = sine(440, 44100);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
    for (std::size_t i = 44100 / 5; i < toneThenNoise.size(); ++i) toneThenNoise[i] = noise(random);
    EXPECT_FALSE(DetectPitch(toneThenNoise, 44100)) << "0.2 s of a tone, 0.8 s of noise";
    EXPECT_FALSE(DetectPitch(sine(440, 44100), 0));
    EXPECT_FALSE(NearestNote(20000));
}

namespace {

std::vector<SlotKey> Keys(std::initializer_list<std::pair<int, int>> slotKeys)
{
    std::vector<SlotKey> keys;
    for (const auto &[slot, key] : slotKeys) {
        SlotKey k;
        k.slot = slot;
        k.key = key;
        keys.push_back(k);
    }
    return keys;
}

}  // namespace

TEST(KeyMapping, RangesMeetHalfwayFromNoteZeroTo127)
{
    msp::MspRecord record = msp::NewRecord();
    for (const char *name : {"A", "B", "C", "D"}) AddSlot(record, name, {1, 1, 0});
    // Slot order is not key order; slots 2 and 4 share a key.
    const std::vector<SlotKey> keys = Keys({{1, 64}, {2, 48}, {3, 72}, {4, 48}});
    const msp::MspRecord mapped = MappedRecord(record, keys);
    const struct { int slot, storedStart, end, key; } expected[] = {
        {2, 0, 56, 48}, {4, 0, 56, 48}, {1, 56, 68, 64}, {3, 68, 127, 72}};
    for (const auto &e : expected) {
        EXPECT_EQ(mapped.StartKey[e.slot], e.storedStart) << e.slot;
        EXPECT_EQ(mapped.EndKey[e.slot], e.end) << e.slot;
        EXPECT_EQ(mapped.Pitch[e.slot].Key, e.key) << e.slot;
    }
}

TEST(KeyMapping, NeighbouringKeysSplitBetweenThem)
{
    // Keys an odd number of notes apart: the lower key's range ends on it.
    msp::MspRecord record = msp::NewRecord();
    for (const char *name : {"A", "B", "C"}) AddSlot(record, name, {1, 1, 0});
    const msp::MspRecord mapped = MappedRecord(record, Keys({{1, 60}, {2, 61}, {3, 64}}));
    const struct { int slot, storedStart, end; } expected[] = {{1, 0, 60}, {2, 60, 62}, {3, 62, 127}};
    for (const auto &e : expected) {
        EXPECT_EQ(mapped.StartKey[e.slot], e.storedStart) << e.slot;
        EXPECT_EQ(mapped.EndKey[e.slot], e.end) << e.slot;
    }
}

TEST(KeyMapping, LowestNoteSharesTheFirstRange)
{
    // No range can start at C-2: a KEY there must not leave its range reversed.
    msp::MspRecord record = msp::NewRecord();
    for (const char *name : {"A", "B", "C"}) AddSlot(record, name, {1, 1, 0});
    const msp::MspRecord mapped = MappedRecord(record, Keys({{1, 0}, {2, 1}, {3, 3}}));
    for (const SlotRange &r : UsedRanges(mapped)) EXPECT_FALSE(r.Reversed()) << r.slot;
    EXPECT_EQ(mapped.EndKey[1], 2);
    EXPECT_EQ(mapped.EndKey[2], 2);
    EXPECT_EQ(mapped.StartKey[3], 2);
    EXPECT_EQ(mapped.Pitch[1].Key, 0);
}

TEST(KeyMapping, KeysFromChunkNameOrPitch)
{
    TempFolder folder;
    const std::string noise = NoiseWav();
    const std::pair<const char *, std::string> files[] = {
        {"Piano C3.wav", ToneWav(100)},       {"Piano_F#2.wav", ToneWav(100)},
        {"Piano-Db3.wav", ToneWav(100)},      {"Piano 61.wav", ToneWav(100)},
        {"Chunk E4.wav", ToneWavWithSamplerChunk(100)},  // the chunk's note 60 wins over E4
        {"Mystery.wav", wavfixtures::Wav({}, wavfixtures::Tone(261.6, 1.0, 44100, 12000))},
        {"Noise.wav", noise},
        {"Wide smpl C4.wav", ToneWavWithSamplerChunk(100, 300)},  // 300 is no note: the name's C4 counts
    };
    msp::MspRecord record = msp::NewRecord();
    for (const auto &[name, bytes] : files) wavfixtures::WriteFile(folder.Path(name), bytes);
    const msp::FolderShortNames shortNames(folder.Path());
    for (const auto &[name, bytes] : files) {
        const std::string shortName = shortNames.Of(name);
        AddSlot(record, shortName.substr(0, shortName.find('.')), {10, 20, 33});
    }
    AddSlot(record, "GONE", {10, 20, 34});

    const KeyMapping mapping = MapKeys(record, folder.Path()).value();
    const struct { int key; KeySource source; } expected[] = {
        {60, KeySource::FileName}, {54, KeySource::FileName},     {61, KeySource::FileName},
        {61, KeySource::FileName}, {60, KeySource::SamplerChunk}, {60, KeySource::DetectedPitch},
        {33, KeySource::Kept},     {72, KeySource::FileName},     {34, KeySource::Kept},
    };
    ASSERT_EQ(mapping.keys.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(mapping.keys[i].key, expected[i].key);
        EXPECT_EQ(mapping.keys[i].source, expected[i].source);
        EXPECT_EQ(mapping.record.Pitch[int(i) + 1].Key, expected[i].key);
    }
    const std::string summary = MappingSummary(mapping);
    EXPECT_NE(summary.find("5 CHUNKE~1: KEY C3 from the smpl chunk of Chunk E4.wav, though it sounds near G1\n"),
              std::string::npos) << summary;
    EXPECT_NE(summary.find("6 Mystery: KEY C3 from the pitch of Mystery.wav"), std::string::npos) << summary;
    EXPECT_NE(summary.find("7 Noise: KEY A0 kept: no note in its smpl chunk or name, and no clear pitch"),
              std::string::npos) << summary;
    EXPECT_NE(summary.find("9 GONE: KEY A#0 kept: its WAV file is missing"), std::string::npos) << summary;
    // The lowest KEY (33, the noise) starts at note 0; the highest KEY (72) ends at 127.
    EXPECT_EQ(mapping.record.StartKey[7], 0);
    EXPECT_EQ(mapping.record.EndKey[8], 127);
}

namespace {

// A second of a tone, or of noise for 0 Hz: a sound with a clear pitch or none.
std::string Sound(double hertz)
{
    return hertz > 0 ? wavfixtures::Wav({}, wavfixtures::Tone(hertz, 0.5, 44100, 12000)) : NoiseWav();
}

struct NamedSound {
    std::string name;
    double hertz;  // 0: noise
};

// A kit of the files in a fresh folder, a slot each under its 8.3 name.
msp::MspRecord KitOf(const TempFolder &folder, const std::vector<NamedSound> &files)
{
    for (const NamedSound &f : files) wavfixtures::WriteFile(folder.Path(f.name), Sound(f.hertz));
    const msp::FolderShortNames shortNames(folder.Path());
    msp::MspRecord record = msp::NewRecord();
    for (const NamedSound &f : files) {
        const std::string shortName = shortNames.Of(f.name);
        AddSlot(record, shortName.substr(0, shortName.find('.')), {1, 127, 0});
    }
    return record;
}

constexpr double C2 = 130.81, C3 = 261.63, E3 = 329.63, A2 = 220.0, C4 = 523.25;
const std::string C4Convention = "names read with C4 as middle C, as their sounds say\n";

}  // namespace

// Note names read in the octave their sounds have: the kit's convention when
// most named sounds agree on it, each sample's own octave where its pitch
// says, the instrument's C3 without any pitch; or the convention chosen.
TEST(KeyMapping, NamesReadInTheOctaveTheSoundHas)
{
    struct Case {
        const char *what;
        std::vector<NamedSound> files;
        NameOctaves octaves;
        std::vector<int> keys;
        bool c4Line;         // the summary says the names were read with C4 as middle C
        int ownOctave = 0;  // the slot whose name was moved to the octave of its own sound
    };
    const Case cases[] = {
        {"C4 names, recorder style", {{"C3.wav", C2}, {"C4.wav", C3}, {"C5.wav", C4}, {"PNO3.wav", C2}},
         NameOctaves::AsSounds, {48, 60, 72, 48}, true},
        {"C4 names, one without a pitch", {{"Pad C3.wav", C2}, {"Pad C4.wav", C3}, {"Pad E4.wav", 0}},
         NameOctaves::AsSounds, {48, 60, 64}, true},
        {"C3 names that sound so", {{"Pad C3.wav", C3}, {"Pad C4.wav", C4}, {"Pad E4.wav", 0}},
         NameOctaves::AsSounds, {60, 72, 76}, false},
        {"no pitch at all", {{"Piano C3.wav", 0}, {"Piano C4.wav", 0}, {"Piano C5.wav", 0}},
         NameOctaves::AsSounds, {60, 72, 84}, false},
        {"one name an octave off", {{"Str C3.wav", C3}, {"Str E3.wav", E3}, {"Str A3.wav", A2}},
         NameOctaves::AsSounds, {60, 64, 57}, false, 3},
        {"another note than the name", {{"Bass C3.wav", E3}}, NameOctaves::AsSounds, {60}, false},
        {"C4 chosen", {{"Piano C4.wav", 0}, {"Piano C5.wav", C3}}, NameOctaves::MiddleC4, {60, 72}, false},
        {"C3 chosen", {{"C3.wav", C2}, {"C4.wav", C3}, {"C5.wav", C4}}, NameOctaves::MiddleC3, {60, 72, 84}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const KeyMapping mapping = MapKeys(KitOf(folder, c.files), folder.Path(), {}, c.octaves).value();
        std::vector<int> keys;
        for (const SlotKey &k : mapping.keys) keys.push_back(k.key);
        EXPECT_EQ(keys, c.keys);
        const std::string summary = MappingSummary(mapping);
        EXPECT_EQ(summary.rfind(C4Convention, 0) == 0, c.c4Line) << summary;
        EXPECT_EQ(summary.find(C4Convention, 1), std::string::npos) << "said once: " << summary;
        for (const SlotKey &k : mapping.keys)
            EXPECT_EQ(summary.find(std::to_string(k.slot) + " ") != std::string::npos &&
                          k.octaveOfSound,
                      k.slot == c.ownOctave)
                << k.slot << "\n" << summary;
        if (c.ownOctave)
            EXPECT_NE(summary.find(", in the octave it sounds"), std::string::npos) << summary;
    }
}

namespace {

// `channels` interleaved 16-bit channels: a tone in the first, loud noise in every other.
std::string ToneInFirstChannel(double hertz, int channels, double seconds)
{
    std::mt19937 random(3);
    std::uniform_int_distribution<int> noise(-30000, 30000);
    const auto frames = static_cast<std::size_t>(seconds * 44100);
    std::vector<std::int16_t> samples;
    samples.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        samples.push_back(static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * hertz * double(i) / 44100)));
        for (int c = 1; c < channels; ++c) samples.push_back(static_cast<std::int16_t>(noise(random)));
    }
    wavfixtures::Format format;
    format.channels = channels;
    return wavfixtures::Wav(format, wavfixtures::Samples(samples));
}

}  // namespace

// Pitch is heard in the first channel alone, whatever the others hold and however many there are.
TEST(KeyMapping, PitchOfTheFirstChannel)
{
    for (const int channels : {2, 8, 72}) {
        TempFolder folder;
        wavfixtures::WriteFile(folder.Path("TONE.wav"), ToneInFirstChannel(261.6, channels, 0.3));
        msp::MspRecord record = msp::NewRecord();
        AddSlot(record, "TONE", {1, 127, 0});
        const auto mapping = MapKeys(record, folder.Path());
        ASSERT_TRUE(mapping);
        EXPECT_EQ(mapping->keys[0].key, 60) << channels << " channels";
        EXPECT_EQ(mapping->keys[0].source, KeySource::DetectedPitch) << channels << " channels";
    }
}

// Progress is told of every slot; a false answer stops the mapping with nothing to apply.
TEST(KeyMapping, ProgressAndCancel)
{
    TempFolder folder;
    msp::MspRecord record = msp::NewRecord();
    for (const char *name : {"A", "B", "C"}) AddSlot(record, name, {1, 127, 60});
    std::vector<std::pair<std::size_t, std::size_t>> told;
    const auto all = MapKeys(record, folder.Path(), [&](std::size_t done, std::size_t total) {
        told.emplace_back(done, total);
        return true;
    });
    EXPECT_TRUE(all);
    const std::vector<std::pair<std::size_t, std::size_t>> expected = {{0, 3}, {1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(told, expected);
    for (const std::size_t stopAt : {0u, 2u, 3u}) {
        std::size_t calls = 0;
        EXPECT_FALSE(MapKeys(record, folder.Path(), [&](std::size_t, std::size_t) { return calls++ < stopAt; }))
            << stopAt;
    }
}
