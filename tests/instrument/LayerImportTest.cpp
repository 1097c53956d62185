// Zones that sound together on a key (layers) imported as one slot whose WAV
// mixes them as the instrument plays them.

#include "ImportFixtures.h"
#include "Sf2Writer.h"
#include "instrument/PresetsImport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace sf2fixture;

constexpr int Rate = 44100;
constexpr int Frames = 4410;  // a tenth of a second: whole periods of 441 and 882 Hz
constexpr double Amplitude = 8000;
// Frames measured: within the shortest layer, an octave up, and whole periods of 441 and 882 Hz.
constexpr long From = 200, To = 2200;

std::vector<std::int16_t> Sine(double hertz, double amplitude = Amplitude, int frames = Frames)
{
    std::vector<std::int16_t> points;
    for (int i = 0; i < frames; ++i) points.push_back(static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * M_PI * hertz * i / Rate))));
    return points;
}

// The amplitude of a tone of `hertz` in one channel of a WAV over frames [from, to), by the Goertzel filter.
double ToneAmplitude(const importfixtures::WavOut &wav, int channel, double hertz, long from, long to)
{
    const double coefficient = 2 * std::cos(2 * M_PI * hertz / wav.rate);
    double previous = 0, beforePrevious = 0;
    for (long f = from; f < std::min(to, wav.frames); ++f) {
        const double current = wav.samples[static_cast<std::size_t>(f * wav.channels + channel)] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return 2 * std::sqrt(std::max(0.0, power)) / double(std::min(to, wav.frames) - from);
}

bool Summarizes(const instrument::KitImport &kit, const std::string &text)
{
    return std::any_of(kit.summary.begin(), kit.summary.end(), [&](const std::string &line) { return line.find(text) != std::string::npos; });
}

// A font of two zones over every key from root 60: the first sounds `main`, the second `layer`.
Font Stack(const Sample &main, const Sample &layer, const std::vector<std::pair<std::uint16_t, std::uint16_t>> &mainGens,
           const std::vector<std::pair<std::uint16_t, std::uint16_t>> &layerGens)
{
    Font font;
    font.samples = {main, layer};
    font.zones = {Zone{mainGens, 0}, Zone{layerGens, 1}};
    return font;
}

instrument::KitImport ImportFont(const Font &font, const TempFolder &out)
{
    TempFolder source;
    importfixtures::WriteText(source.Path("font.sf2"), Bytes(font));
    return importfixtures::Import(source.Path("font.sf2"), out.Path());
}

// Each layer's partial is in the slot's WAV at its pitch, level and side.
struct MixCase {
    const char *name;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> layerGens;
    double layerHertz;  // the layer's sample
    double heardHertz;  // the layer as the slot plays it at its root
    double left, right;  // the layer's level on each side, against the main zone's
};

TEST(LayerImport, LayersAreMixedAtTheirPitchLevelAndPan)
{
    const double hardLeft = std::sqrt(2.0) * std::pow(10.0, -6 / 20.0);  // constant power, centre at full level
    const std::vector<MixCase> cases{
        {"an octave up in its sample", {}, 882, 882, 1, 1},
        {"a fifth up by its tuning", {{CoarseTune, 7}}, 441, 441 * std::pow(2.0, 7 / 12.0), 1, 1},
        {"6 dB down and panned hard left", {{Attenuation, 150}, {Pan, Signed(-500)}}, 882, 882, hardLeft, 0},
    };
    for (const MixCase &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder out;
        const instrument::KitImport kit =
            ImportFont(Stack(Sample{"main", Sine(441)}, Sample{"layer", Sine(c.layerHertz)}, {}, c.layerGens), out);
        ASSERT_EQ(kit.error, "");
        ASSERT_EQ(kit.record.SampleCount, 1);
        EXPECT_EQ(kit.record.Pitch[1].Key, 60);
        EXPECT_FALSE(Summarizes(kit, "sounding with another"));
        EXPECT_TRUE(importfixtures::Reports(kit, "(layer): sounds with"));
        const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
        ASSERT_EQ(wav.channels, c.left == c.right ? 1 : 2);
        for (int channel = 0; channel < wav.channels; ++channel) {
            SCOPED_TRACE(channel);
            const double expected = Amplitude * (channel == 0 ? c.left : c.right);
            EXPECT_NEAR(ToneAmplitude(wav, channel, 441, From, To), Amplitude, Amplitude * 0.03);
            EXPECT_NEAR(ToneAmplitude(wav, channel, c.heardHertz, From, To), expected, Amplitude * 0.03);
        }
    }
}

TEST(LayerImport, SfzRegionsStackedAreMixed)
{
    TempFolder source, out;
    const auto writeSine = [&](const std::string &name, double hertz) {
        SF_INFO info{};
        info.samplerate = Rate, info.channels = 1, info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE *file = sf_open(source.Path(name).c_str(), SFM_WRITE, &info);
        const std::vector<std::int16_t> points = Sine(hertz);
        sf_writef_short(file, points.data(), Frames);
        sf_close(file);
    };
    writeSine("low.wav", 441);
    writeSine("high.wav", 441);
    importfixtures::WriteText(source.Path("main.sfz"), "<region> sample=low.wav pitch_keycenter=60\n"
                                                       "<region> sample=high.wav pitch_keycenter=60 transpose=12 volume=-6\n");
    const instrument::KitImport kit = importfixtures::Import(source.Path("main.sfz"), out.Path());
    ASSERT_EQ(kit.error, "");
    ASSERT_EQ(kit.record.SampleCount, 1);
    EXPECT_FALSE(Summarizes(kit, "sounding with another"));
    const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
    ASSERT_EQ(wav.channels, 1);
    EXPECT_NEAR(ToneAmplitude(wav, 0, 441, From, To), Amplitude, Amplitude * 0.03);
    EXPECT_NEAR(ToneAmplitude(wav, 0, 882, From, To), Amplitude * std::pow(10.0, -6 / 20.0), Amplitude * 0.03);
}

// Which stacked zones are mixed in: one over part of the keys only when it
// covers the slot's root, never a copy of the same sound.
TEST(LayerImport, OnlyLayersCoveringTheRootAndNoCopiesAreMixed)
{
    struct Case {
        const char *name;
        int layerLo, layerHi;
        int layerSample;  // 0: the main zone's own
        bool mixed;
    };
    const std::vector<Case> cases{
        {"over part of the keys, the root among them", 50, 70, 1, true},
        {"over keys above the root", 70, 90, 1, false},
        {"the same sample again", 0, 127, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Font font = Stack(Sample{"main", Sine(441)}, Sample{"layer", Sine(882)}, {}, {{KeyRange, Range(c.layerLo, c.layerHi)}});
        font.zones[1].sample = c.layerSample;
        TempFolder out;
        const instrument::KitImport kit = ImportFont(font, out);
        ASSERT_EQ(kit.error, "");
        ASSERT_EQ(kit.record.SampleCount, 1);
        EXPECT_EQ(Summarizes(kit, "1 zone sounding with another over the same keys from the same root"), !c.mixed);
        const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
        EXPECT_NEAR(ToneAmplitude(wav, 0, 882, From, To), c.mixed ? Amplitude : 0, Amplitude * 0.03);
        EXPECT_NEAR(ToneAmplitude(wav, 0, 441, From, To), Amplitude, Amplitude * 0.03);
    }
}

// A layer tuned beyond what a rate conversion can take is left out, reported; the slot stays.
TEST(LayerImport, ALayerTooFarInPitchIsLeftOut)
{
    TempFolder out;
    const instrument::KitImport kit =
        ImportFont(Stack(Sample{"main", Sine(441)}, Sample{"layer", Sine(882)}, {{CoarseTune, Signed(-120)}}, {{CoarseTune, 120}}), out);
    ASSERT_EQ(kit.error, "");
    ASSERT_EQ(kit.record.SampleCount, 1);
    EXPECT_TRUE(importfixtures::Reports(kit, ": left out: it sounds more than ten octaves from its slot's pitch"));
    const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
    EXPECT_NEAR(ToneAmplitude(wav, 0, 441, From, To), Amplitude, Amplitude * 0.03);
}

// Of presets imported together, one playing a zone alone and one playing it
// with a layer, neither names the other's file: a mix is its slot's own.
TEST(LayerImport, AMixIsNeverSharedWithTheZoneAlone)
{
    Font font = Stack(Sample{"main", Sine(441)}, Sample{"layer", Sine(882)}, {}, {});
    font.morePresets = {{"Alone", 1, {Zone{{}, 0}}}};
    TempFolder source;
    importfixtures::WriteText(source.Path("font.sf2"), Bytes(font));
    const instrument::ReadResult read = instrument::ReadInstrument(source.Path("font.sf2"));
    ASSERT_TRUE(read.instrument);
    for (const std::vector<std::size_t> &order : {std::vector<std::size_t>{0, 1}, std::vector<std::size_t>{1, 0}}) {
        SCOPED_TRACE(order[0]);
        TempFolder out;
        const instrument::PresetsImport import = instrument::ImportPresets(*read.instrument, order, out.Path());
        ASSERT_EQ(import.KitsWritten(), 2u);
        EXPECT_EQ(import.slotsShared, 0u);
        for (const instrument::PresetKit &kit : import.kits) {
            const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.kit.record, 1, out));
            EXPECT_NEAR(ToneAmplitude(wav, 0, 882, From, To), kit.preset == 0 ? Amplitude : 0, Amplitude * 0.03) << kit.preset;
        }
    }
}

// Presets playing the same stack the same way name one file, and each
// kit's report and VOLUME say what the mix did, as if it had written it.
TEST(LayerImport, TheSameMixIsSharedBetweenKits)
{
    const std::vector<std::pair<std::uint16_t, std::uint16_t>> loud{{Attenuation, 250}};
    Font font = Stack(Sample{"main", Sine(441, 30000)}, Sample{"layer", Sine(882, 30000)}, loud, loud);
    font.morePresets = {{"Again", 1, {Zone{loud, 0}, Zone{loud, 1}}}, {"Other level", 2, {Zone{loud, 0}, Zone{{}, 1}}}};
    TempFolder source, out;
    importfixtures::WriteText(source.Path("font.sf2"), Bytes(font));
    const instrument::ReadResult read = instrument::ReadInstrument(source.Path("font.sf2"));
    ASSERT_TRUE(read.instrument);
    const instrument::PresetsImport import = instrument::ImportPresets(*read.instrument, {0, 1, 2}, out.Path());
    ASSERT_EQ(import.KitsWritten(), 3u);
    EXPECT_EQ(import.slotsShared, 1u);
    const auto &kits = import.kits;
    EXPECT_EQ(importfixtures::SlotFile(kits[1].kit.record, 1, out), importfixtures::SlotFile(kits[0].kit.record, 1, out));
    EXPECT_NE(importfixtures::SlotFile(kits[2].kit.record, 1, out), importfixtures::SlotFile(kits[0].kit.record, 1, out));
    EXPECT_EQ(kits[1].kit.record.Volume[1], kits[0].kit.record.Volume[1]);
    EXPECT_LT(kits[0].kit.record.Volume[1], 127);
    for (const instrument::PresetKit &kit : kits) {
        SCOPED_TRACE(kit.preset);
        EXPECT_TRUE(importfixtures::Reports(kit.kit, "(layer): sounds with"));
        EXPECT_TRUE(importfixtures::Reports(kit.kit, "together they exceed full scale"));
    }
}

// The slot keeps a loop only where the layers' loops line up.
TEST(LayerImport, LoopsKeptOnlyWhereTheyLineUp)
{
    struct Case {
        const char *name;
        std::uint32_t layerLoopStart, layerLoopEnd;  // none when equal
        int layerFrames;
        std::optional<std::pair<std::uint32_t, std::uint32_t>> loop;  // in the smpl chunk: start, last frame
        const char *why = "";  // in the full report, when unlooped
    };
    const std::vector<Case> cases{
        {"the same length from a later start", 2000, 2100, Frames, std::pair{2000u, 2099u}},
        {"a shorter layer ends before the loop", 0, 0, 800, std::pair{1000u, 1099u}},
        {"loops of 100 and 50 frames make one of 100", 2000, 2050, Frames, std::pair{2000u, 2099u}},
        {"loops of 100 and 150 frames make one of 300", 2000, 2150, Frames, std::pair{2000u, 2299u}},
        {"loops of 100 and 1999 frames, a common one over 4 s", 1000, 2999, Frames, std::nullopt,
         "play unlooped: their loops run over 100 and 1999 frames"},
        {"a layer without loop sounds on into it", 0, 0, Frames, std::nullopt,
         "play unlooped: a layer that does not loop sounds on into the loop of another"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sample main{"main", Sine(441)}, layer{"layer", Sine(882, Amplitude, c.layerFrames)};
        main.loopStart = 1000, main.loopEnd = 1100;
        layer.loopStart = c.layerLoopStart, layer.loopEnd = c.layerLoopEnd;
        const bool layerLoops = c.layerLoopEnd > c.layerLoopStart;
        TempFolder out;
        const instrument::KitImport kit =
            ImportFont(Stack(main, layer, {{SampleModes, 1}}, {{SampleModes, static_cast<std::uint16_t>(layerLoops ? 1 : 0)}}), out);
        ASSERT_EQ(kit.error, "");
        ASSERT_EQ(kit.record.SampleCount, 1);
        const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
        EXPECT_EQ(wav.loop, c.loop);
        EXPECT_EQ(Summarizes(kit, "1 slot plays unlooped (the loops of the zones mixed into it do not line up)"), !c.loop);
        if (!c.loop) {
            EXPECT_TRUE(importfixtures::Reports(kit, std::string("and its layers (keys 0-127): ") + c.why));
            // Unlooped, the main zone's loop plays on as a held note would.
            EXPECT_EQ(wav.frames, 4 * Rate);
            EXPECT_NEAR(ToneAmplitude(wav, 0, 441, 4 * Rate - 2000, 4 * Rate), Amplitude, Amplitude * 0.03);
        }
        if (c.loop) {
            // The loop ends the mix, and its last frame runs on into its first.
            EXPECT_EQ(wav.frames, long{c.loop->second} + 1);
            EXPECT_NEAR(ToneAmplitude(wav, 0, 882, c.loop->first, c.loop->second + 1), c.layerFrames > 1000 ? Amplitude : 0,
                        Amplitude * 0.03);
        }
    }
}

// An attack layer that starts into its sample is heard from that point at the slot's start.
TEST(LayerImport, AnAttackLayerStartsAtItsOffset)
{
    std::vector<std::int16_t> attack;
    for (int i = 0; i < 1000; ++i) attack.push_back(static_cast<std::int16_t>((i * 97) % 4000 - 2000));
    TempFolder out;
    const instrument::KitImport kit =
        ImportFont(Stack(Sample{"sustain", std::vector<std::int16_t>(Frames, 0)}, Sample{"attack", attack}, {}, {{StartOffset, 300}}), out);
    ASSERT_EQ(kit.error, "");
    const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
    ASSERT_EQ(wav.frames, Frames);
    for (std::size_t f = 0; f < 700; ++f) ASSERT_NEAR(wav.samples[f], attack[300 + f], 1) << f;
    for (std::size_t f = 700; f < Frames; ++f) ASSERT_NEAR(wav.samples[f], 0, 1) << f;
}

// Layers that together pass full scale are scaled down, the slot's VOLUME
// making up what the zone's attenuation leaves room for.
TEST(LayerImport, AMixOverFullScaleIsScaledDown)
{
    TempFolder out;
    const instrument::KitImport kit = ImportFont(
        Stack(Sample{"main", Sine(441, 30000)}, Sample{"layer", Sine(441, 30000)}, {{Attenuation, 250}}, {{Attenuation, 250}, {FineTune, 1}}), out);
    ASSERT_EQ(kit.error, "");
    const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
    int peak = 0;
    for (const short value : wav.samples) peak = std::max(peak, std::abs(int{value}));
    EXPECT_GE(peak, 32000);
    EXPECT_TRUE(importfixtures::Reports(kit, "together they exceed full scale; the mix is scaled down 5.3 dB, VOLUME raised 5.3 dB"));
    EXPECT_EQ(kit.record.Volume[1], instrument::VolumeOfAttenuation(10 - 20 * std::log10(60000.0 / 32768)));
}

// A MIDI file of one note, `key` at velocity 100, held two seconds.
std::string OneNote(int key)
{
    const std::string track{'\x00', '\x90', static_cast<char>(key), 100, '\x8F', '\x00', '\x80', static_cast<char>(key), 0,
                            '\x00', '\xFF', '\x2F', '\x00'};  // 1920 ticks of 480 a beat at 120 beats a minute
    return std::string("MThd\0\0\0\6\0\0\0\1\1\xE0", 14) + "MTrk" + std::string{'\0', '\0', '\0', static_cast<char>(track.size())} + track;
}

// The frequency near `hertz` (within 30 cents) where the tone is strongest, to half a cent.
double Pitch(const importfixtures::WavOut &wav, double hertz, long from, long to)
{
    double best = hertz, loudest = 0;
    for (double cents = -30; cents <= 30; cents += 0.5) {
        const double at = hertz * std::pow(2.0, cents / 1200);
        if (const double level = ToneAmplitude(wav, 0, at, from, to); level > loudest) loudest = level, best = at;
    }
    return best;
}

// The layer a fifth up and 6 dB down, against the zone it sounds with: as
// fluidsynth plays the font at the root, so the slot's WAV holds it.
TEST(LayerImport, TheMixSoundsAsFluidsynthPlaysTheFont)
{
    if (std::system("fluidsynth --version >/dev/null 2>&1") != 0) GTEST_FAIL() << "fluidsynth is missing: install fluidsynth";
    Sample main{"main", Sine(441)}, layer{"layer", Sine(441)};
    // Loops of whole periods, long enough that a fifth up they still are within a fraction of a cent.
    main.loopStart = layer.loopStart = 1000, main.loopEnd = layer.loopEnd = 4000;
    const Font font = Stack(main, layer, {{SampleModes, 1}}, {{SampleModes, 1}, {CoarseTune, 7}, {Attenuation, 150}});
    TempFolder source, out;
    importfixtures::WriteText(source.Path("font.sf2"), Bytes(font));
    importfixtures::WriteText(source.Path("note.mid"), OneNote(60));
    const std::string render = "fluidsynth -n -i -q -R 0 -C 0 -r 44100 -F '" + source.Path("played.wav") + "' '" +
                               source.Path("font.sf2") + "' '" + source.Path("note.mid") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(render.c_str()), 0);
    const importfixtures::WavOut played = importfixtures::ReadWav(source.Path("played.wav"));
    const instrument::KitImport kit = importfixtures::Import(source.Path("font.sf2"), out.Path());
    ASSERT_EQ(kit.error, "");
    const importfixtures::WavOut slot = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
    // Steady, past the attack: half a second to a second and a half.
    const long from = Rate / 2, to = 3 * Rate / 2;
    const double fifth = 441 * std::pow(2.0, 7 / 12.0);
    const auto layerDb = [&](const importfixtures::WavOut &wav) {
        return 20 * std::log10(ToneAmplitude(wav, 0, fifth, from, to) / ToneAmplitude(wav, 0, 441, from, to));
    };
    ASSERT_GT(ToneAmplitude(played, 0, 441, from, to), 100);
    EXPECT_NEAR(layerDb(slot), layerDb(played), 3);
    EXPECT_NEAR(1200 * std::log2(Pitch(slot, fifth, from, to) / Pitch(played, fifth, from, to)), 0, 5);
}

}  // namespace
