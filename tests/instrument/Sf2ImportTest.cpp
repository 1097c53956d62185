// SoundFonts written by the test, imported into kits: one row a case.

#include "ImportFixtures.h"
#include "Sf2Writer.h"

#include <gtest/gtest.h>

namespace {

using importfixtures::Slot;
using namespace sf2fixture;

std::vector<std::int16_t> Points(int count, int seed = 1)
{
    std::vector<std::int16_t> points;
    for (int i = 0; i < count; ++i) points.push_back(static_cast<std::int16_t>(((i * 97 * seed) % 4000) - 2000));
    return points;
}

struct Sf2Case {
    const char *name;
    Font font;
    std::vector<Slot> slots;
    int channels = 1;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> loop;  // start and last frame in the smpl chunk
    std::vector<std::string> reported;
    std::string wav;  // the first slot's file, when the case is about it
    int firstPoint = 0, frames = 800;  // the sample's part written
};

Sample Mono(const std::string &name, std::uint8_t pitch = 60) { return Sample{name, Points(800), 44100, pitch}; }

std::vector<Sf2Case> Cases()
{
    std::vector<Sf2Case> cases;
    {
        Font font;
        font.samples = {Mono("low", 48), Mono("high", 64)};
        font.zones = {Zone{{{KeyRange, Range(0, 59)}}, 0}, Zone{{{KeyRange, Range(60, 127)}, {RootKey, 72}}, 1}};
        cases.push_back({"ranges, sample pitch and root key override", font, {{1, 59, 48, 0, 127}, {60, 127, 72, 0, 127}}});
    }
    {
        Font font;
        font.samples = {Mono("tuned", 60)};
        font.samples[0].correction = 10;
        font.zones = {Zone{{{KeyRange, Range(40, 80)}, {Attenuation, 60}, {CoarseTune, Signed(1)}, {FineTune, Signed(-30)}}, 0}};
        // 60 cB at 0.4 is 2.4 dB: 127 * 10^(-2.4 / 20) = 96.3. Raised 80 cents
        // on playback, the recording is nearest a B, which names it.
        cases.push_back({"tuning summed, attenuation to VOLUME", font, {{40, 80, 60, 80, 96}}, 1, std::nullopt, {}, "TESTB2.WAV"});
    }
    {
        Font font;
        font.samples = {Mono("a", 60)};
        font.zones = {Zone{{{Attenuation, 30}}, 0, true}, Zone{{{KeyRange, Range(40, 80)}}, 0}};
        font.presetZones = {Zone{{{Attenuation, 30}}, 0}};
        cases.push_back({"global zone and preset attenuation add up", font, {{40, 80, 60, 0, 96}}});
    }
    {
        Font font;
        font.samples = {Mono("looped", 60)};
        font.samples[0].loopStart = 100, font.samples[0].loopEnd = 300;
        font.zones = {Zone{{{KeyRange, Range(0, 127)}, {SampleModes, 1}}, 0}};
        cases.push_back({"loop", font, {{1, 127, 60, 0, 127}}, 1, std::pair{100u, 299u}});
    }
    {
        Font font;
        font.samples = {Mono("drum", 60)};
        font.zones = {Zone{{{ScaleTuning, 0}}, 0, true}, Zone{{{KeyRange, Range(30, 40)}}, 0}};
        cases.push_back({"scale tuning 0 plays at a fixed pitch", font, {{30, 40, 60, 0, 127, 1}}});
    }
    {
        Font font;
        font.samples = {Mono("looped", 60)};
        font.samples[0].loopStart = 100, font.samples[0].loopEnd = 300;
        font.zones = {Zone{{{KeyRange, Range(0, 127)}, {SampleModes, 1}, {StartOffset, 50}, {EndOffset, Signed(-200)},
                            {StartLoopOffset, 10}, {EndLoopOffset, Signed(-20)}}, 0}};
        // Frames 50 to 599 written; the loop 110 to 280 in the sample, 60 to 230 in the WAV.
        cases.push_back({"start, end and loop offsets", font, {{1, 127, 60, 0, 127}}, 1, std::pair{60u, 229u}, {}, "", 50, 550});
    }
    {
        Font font;
        font.samples = {Mono("soft", 60), Mono("loud", 60)};
        font.zones = {Zone{{{KeyRange, Range(0, 127)}, {VelRange, Range(0, 63)}}, 0},
                      Zone{{{KeyRange, Range(0, 127)}, {VelRange, Range(64, 127)}}, 1}};
        cases.push_back({"velocity layers", font, {{1, 127, 60, 0, 127}}, 1, std::nullopt,
                         {"(soft): velocities 0-63: only the layer holding velocity 100 is kept"}});
    }
    {
        Font font;
        // The right half silent, so that each half is seen on its own side.
        font.samples = {Mono("left", 60), Sample{"right", std::vector<std::int16_t>(800, 0)}};
        font.samples[0].type = 4, font.samples[0].link = 1;
        font.samples[1].type = 2, font.samples[1].link = 0;
        font.zones = {Zone{{{KeyRange, Range(0, 127)}}, 0}, Zone{{{KeyRange, Range(0, 127)}}, 1}};
        cases.push_back({"stereo pair", font, {{1, 127, 60, 0, 127}}, 2});
    }
    return cases;
}

void PrintTo(const Sf2Case &c, std::ostream *out) { *out << c.name; }

class Sf2Import : public ::testing::TestWithParam<Sf2Case> {};

TEST_P(Sf2Import, WritesTheKit)
{
    const Sf2Case &c = GetParam();
    TempFolder source, out;
    importfixtures::WriteText(source.Path("font.sf2"), Bytes(c.font));
    const instrument::KitImport kit = importfixtures::Import(source.Path("font.sf2"), out.Path());
    ASSERT_EQ(kit.error, "");
    EXPECT_EQ(importfixtures::SlotsOf(kit.record), c.slots);
    EXPECT_EQ(kit.mspPath, out.Path("TESTPIAN.MSP"));
    for (const std::string &text : c.reported) EXPECT_TRUE(importfixtures::Reports(kit, text)) << text;
    if (!c.wav.empty()) EXPECT_EQ(importfixtures::SlotFile(kit.record, 1, out), out.Path(c.wav));
    const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
    EXPECT_EQ(wav.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(wav.channels, c.channels);
    EXPECT_EQ(wav.frames, c.frames);
    EXPECT_EQ(wav.loop, c.loop);
    // The points come through unchanged: 16 bits in, 16 bits out.
    const std::vector<std::int16_t> points = Points(800);
    EXPECT_EQ(wav.samples[0], points[static_cast<std::size_t>(c.firstPoint)]);
    EXPECT_EQ(wav.samples[static_cast<std::size_t>(c.channels)], points[static_cast<std::size_t>(c.firstPoint) + 1]);
    // A stereo pair's right half is silence.
    for (std::size_t i = 1; c.channels == 2 && i < wav.samples.size(); i += 2) ASSERT_EQ(wav.samples[i], 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, Sf2Import, ::testing::ValuesIn(Cases()), [](const auto &info) {
    std::string name = info.param.name;
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// Left and right halves stored as two zones, panned apart or linked, become
// one stereo WAV, each half on its side; a zone panned hard on its own stays mono.
TEST(Sf2ImportStereo, HalvesOnTheirSides)
{
    struct Case {
        const char *name;
        std::vector<std::uint16_t> types, links;  // a sample each: the low tone, the high one
        std::vector<int> pans;                    // a zone each, in 0.1 % of the way right
        int channels;
        int highFrames = 800;
        bool split = false;  // each zone twice, over the low and the high keys
    };
    const std::vector<Case> cases{
        {"unlinked pair, the right listed first", {1, 1}, {0, 0}, {500, -500}, 2},
        {"unlinked pair at -50 % and 50 %", {1, 1}, {0, 0}, {-250, 250}, 2},
        {"linked pair", {4, 2}, {1, 0}, {-500, 500}, 2},
        {"a lone zone panned hard", {1}, {0}, {-500}, 1},
        // Halves of different lengths loop apart: no stereo WAV can hold both.
        {"halves of different lengths", {1, 1}, {0, 0}, {-500, 500}, 1, 700},
        // Both halves of the pair make one slot again.
        {"a pair over two ranges", {1, 1}, {0, 0}, {-500, 500}, 2, 800, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Font font;
        for (std::size_t s = 0; s < c.types.size(); ++s) {
            font.samples.push_back(Sample{s == 0 ? "low" : "high", Points(s == 0 ? 800 : c.highFrames, s == 0 ? 1 : 3), 44100, 60});
            font.samples[s].type = c.types[s], font.samples[s].link = c.links[s];
        }
        // Each zone's sample sounds on the side it is panned to.
        for (const auto &[lo, hi] : c.split ? std::vector<std::pair<int, int>>{{0, 59}, {60, 127}} : std::vector<std::pair<int, int>>{{0, 127}})
            for (const int pan : c.pans) font.zones.push_back(Zone{{{KeyRange, Range(lo, hi)}, {Pan, Signed(pan)}}, pan < 0 ? 0 : 1});
        TempFolder source, out;
        importfixtures::WriteText(source.Path("font.sf2"), Bytes(font));
        const instrument::KitImport kit = importfixtures::Import(source.Path("font.sf2"), out.Path());
        ASSERT_EQ(kit.error, "");
        ASSERT_EQ(kit.record.SampleCount, 1);
        EXPECT_FALSE(importfixtures::Reports(kit, "nearer in pitch"));
        EXPECT_EQ(importfixtures::Reports(kit, "(high): it sounds with another zone over the same keys from the same root"),
                  c.highFrames != 800);
        const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
        ASSERT_EQ(wav.channels, c.channels);
        ASSERT_EQ(wav.frames, 800);
        const std::vector<std::int16_t> left = Points(800, 1), right = Points(800, 3);
        for (std::size_t f = 0; f < 800; ++f) {
            ASSERT_EQ(wav.samples[f * static_cast<std::size_t>(c.channels)], left[f]) << f;
            if (c.channels == 2) {
                ASSERT_EQ(wav.samples[2 * f + 1], right[f]) << f;
            }
        }
    }
}

// Of two velocity layers, the one holding the velocity asked for is kept.
TEST(Sf2ImportVelocity, TheLayerHoldingTheVelocityIsKept)
{
    struct Case {
        int velocity;
        int seed;  // of the kept layer's points
        const char *reported;
    };
    const std::vector<Case> cases{
        {40, 1, "(loud): velocities 64-127: only the layer holding velocity 40 is kept"},
        {120, 3, "(soft): velocities 0-63: only the layer holding velocity 120 is kept"},
        {instrument::DefaultLayerVelocity, 3, "(soft): velocities 0-63: only the layer holding velocity 100 is kept"},
    };
    Font font;
    font.samples = {Sample{"soft", Points(800, 1)}, Sample{"loud", Points(800, 3)}};
    font.zones = {Zone{{{VelRange, Range(0, 63)}}, 0}, Zone{{{VelRange, Range(64, 127)}}, 1}};
    TempFolder source;
    importfixtures::WriteText(source.Path("font.sf2"), Bytes(font));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.velocity);
        TempFolder out;
        const instrument::KitImport kit = importfixtures::Import(source.Path("font.sf2"), out.Path(), 0, c.velocity);
        ASSERT_EQ(kit.error, "");
        ASSERT_EQ(kit.record.SampleCount, 1);
        EXPECT_TRUE(importfixtures::Reports(kit, c.reported));
        const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
        EXPECT_EQ(std::vector<std::int16_t>(wav.samples.begin(), wav.samples.end()), Points(800, c.seed));
    }
}

// Files that are no SoundFont, or one cut short: a message, and nothing written.
TEST(Sf2ImportBadFiles, NothingWritten)
{
    Font font;
    font.samples = {Mono("a", 60)};
    font.zones = {Zone{{{KeyRange, Range(0, 127)}}, 0}};
    const std::string whole = Bytes(font);
    Font missingSample = font;
    missingSample.zones[0].sample = 7;
    const std::vector<std::pair<const char *, std::string>> files{
        {"truncated in the sample data", whole.substr(0, 200)},
        {"truncated in the preset data", whole.substr(0, whole.size() - 60)},
        {"not RIFF at all", "this is text, not a SoundFont"},
        {"empty", ""},
        {"a zone naming a sample the file lacks", Bytes(missingSample)},
    };
    for (const auto &[what, bytes] : files) {
        TempFolder source, out;
        importfixtures::WriteText(source.Path("bad.sf2"), bytes);
        const instrument::KitImport kit = importfixtures::Import(source.Path("bad.sf2"), out.Path());
        EXPECT_NE(kit.error, "") << what;
        EXPECT_TRUE(std::filesystem::is_empty(out.Path())) << what;
    }
}

}  // namespace
