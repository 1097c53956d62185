// SoundFont 3 files written by the test from a small SoundFont 2 font, their
// samples Ogg Vorbis streams, imported into kits.

#include "ImportFixtures.h"
#include "Sf2Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using namespace sf2fixture;

// At 44100 points a second a period is exactly 100 points, so the tone holds a little over 88
// periods.
constexpr int Frames = 8820;
constexpr double Hz = 441.0;

// A tone Vorbis keeps well: a sine at half level.
std::vector<std::int16_t> Tone()
{
    std::vector<std::int16_t> points;
    for (int i = 0; i < Frames; ++i)
        points.push_back(static_cast<std::int16_t>(std::lround(16384 * std::sin(2 * std::numbers::pi * Hz * i / 44100))));
    return points;
}

// libsndfile writes the stream into memory through these.
struct Memory {
    // The whole stream so far. The write callback lengthens it as needed, and `at` is the position
    // that the read, write, seek and tell callbacks share.
    std::string bytes;
    sf_count_t at = 0;
};

// Returns the complete stream in the form that Font::encode expects. The rate comes from the
// sample, and the points are written as one channel.
std::string Vorbis(const Sample &sample)
{
    // Lambdas without captures convert to the plain function pointers libsndfile takes, so their
    // state travels through the void pointer. They stand in the struct's order: length, seek,
    // read, write, tell.
    SF_VIRTUAL_IO io{
        [](void *m) { return static_cast<sf_count_t>(static_cast<Memory *>(m)->bytes.size()); },
        [](sf_count_t offset, int whence, void *m) {
            auto &memory = *static_cast<Memory *>(m);
            const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? memory.at : static_cast<sf_count_t>(memory.bytes.size());
            return memory.at = base + offset;
        },
        [](void *out, sf_count_t count, void *m) {
            auto &memory = *static_cast<Memory *>(m);
            // Near the end a read gives just the bytes left, and at or past the end it gives 0.
            const sf_count_t n = std::clamp<sf_count_t>(static_cast<sf_count_t>(memory.bytes.size()) - memory.at, 0, count);
            std::copy_n(memory.bytes.data() + memory.at, n, static_cast<char *>(out));
            memory.at += n;
            return n;
        },
        [](const void *in, sf_count_t count, void *m) {
            auto &memory = *static_cast<Memory *>(m);
            const auto at = static_cast<std::size_t>(memory.at);
            // The buffer grows only when the write passes its end, so writing after a seek back
            // replaces bytes and keeps those behind them.
            if (memory.bytes.size() < at + static_cast<std::size_t>(count)) memory.bytes.resize(at + static_cast<std::size_t>(count));
            std::copy_n(static_cast<const char *>(in), count, memory.bytes.data() + at);
            memory.at += count;
            return count;
        },
        [](void *m) { return static_cast<Memory *>(m)->at; }};
    Memory memory;
    SF_INFO info{};
    info.samplerate = static_cast<int>(sample.rate), info.channels = 1, info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE *file = sf_open_virtual(&io, SFM_WRITE, &info, &memory);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_writef_short(file, sample.points.data(), static_cast<sf_count_t>(sample.points.size()));
    // Closing finishes the Ogg stream through the write callback, so the bytes may be returned
    // only after it.
    sf_close(file);
    return memory.bytes;
}

Font ToneFont()
{
    Font font;
    font.samples = {Sample{"tone", Tone(), 44100, 60}};
    font.samples[0].loopStart = 2000, font.samples[0].loopEnd = 6000;
    // The offsets turn the header's loop of 2000-6000 into 2010-5980. The cast stores -20 as its
    // 16-bit pattern, as Signed would.
    font.zones = {Zone{{{KeyRange, Range(0, 127)}, {SampleModes, 1}, {StartLoopOffset, 10},
                        {EndLoopOffset, static_cast<std::uint16_t>(-20)}}, 0}};
    return font;
}

// The points must not be empty: 0 / 0 gives NaN, which would fail the level check.
double Rms(const std::vector<short> &points)
{
    double sum = 0;
    for (const short p : points) sum += static_cast<double>(p) * p;
    return std::sqrt(sum / static_cast<double>(points.size()));
}

// Counts sign changes between neighbouring points, with zero taken as positive. Twice the number
// of periods, this stands for the pitch.
int Crossings(const std::vector<short> &points)
{
    int count = 0;
    for (std::size_t i = 1; i < points.size(); ++i) count += (points[i - 1] < 0) != (points[i] < 0);
    return count;
}

// The name becomes part of the test's name, and `padded` goes to Font::padSamples.
struct Sf3Case {
    const char *name;
    bool padded;
};

class Sf3Import : public ::testing::TestWithParam<Sf3Case> {};

TEST_P(Sf3Import, DecodesTheToneAndKeepsTheLoop)
{
    Font font = ToneFont();
    font.padSamples = GetParam().padded;
    // The stream made odd-sized, so that a pad byte is due after the sample data.
    font.encode = [](const Sample &s) {
        std::string stream = Vorbis(s);
        // Chunk adds a pad byte just for an odd-sized body, so with an even stream both cases
        // would write the same file.
        if (stream.size() % 2 == 0) stream += '\0';
        return stream;
    };
    const std::string bytes = Bytes(font);
    TempFolder source, out;
    importfixtures::WriteText(source.Path("font.sf3"), bytes);
    const instrument::KitImport kit = importfixtures::Import(source.Path("font.sf3"), out.Path());
    ASSERT_EQ(kit.error, "") << (kit.report.empty() ? "" : kit.report.back());
    // The zone covers keys 0-127, yet the slot starts at 1, the lowest key a slot takes here.
    EXPECT_EQ(importfixtures::SlotsOf(kit.record), (std::vector<importfixtures::Slot>{{1, 127, 60, 0, 127}}));
    const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.frames, Frames);
    // The header's loop from the decoded start, moved by the zone's loop offsets.
    EXPECT_EQ(wav.loop, (std::pair<std::uint32_t, std::uint32_t>{2010, 5979}));
    // Within what Vorbis keeps: the level to 0.5 dB, the pitch to a crossing in 176 (10 cents).
    const std::vector<std::int16_t> points = Tone();
    const std::vector<short> tone(points.begin(), points.end());
    EXPECT_NEAR(20 * std::log10(Rms(wav.samples) / Rms(tone)), 0.0, 0.5);
    EXPECT_NEAR(Crossings(wav.samples), Crossings(tone), 1);
}

// A sound's halves, two compressed samples panned apart, make one stereo slot
// only when their streams hold as many points: their headers count bytes, so
// the length comes from the streams themselves.
TEST(Sf3ImportStereo, HalvesJoinOnlyWhenTheirStreamsAreAsLong)
{
    for (const int rightFrames : {Frames, Frames - 1000}) {
        SCOPED_TRACE(rightFrames);
        Font font;
        std::vector<std::int16_t> right = Tone();
        // Cutting the tone short leaves pitch and level alone, so length is the one thing that
        // differs between the halves.
        right.resize(static_cast<std::size_t>(rightFrames));
        font.samples = {Sample{"left", Tone(), 44100, 60}, Sample{"right", right, 44100, 60}};
        // The samples carry no link and keep the mono type, so pan is what marks them as halves:
        // -500 plays sample 0 and 500 sample 1.
        for (const int pan : {-500, 500})
            font.zones.push_back(Zone{{{KeyRange, Range(0, 127)}, {Pan, Signed(pan)}}, pan < 0 ? 0 : 1});
        font.encode = Vorbis;
        TempFolder source, out;
        importfixtures::WriteText(source.Path("font.sf3"), Bytes(font));
        const instrument::KitImport kit = importfixtures::Import(source.Path("font.sf3"), out.Path());
        ASSERT_EQ(kit.error, "");
        ASSERT_EQ(kit.record.SampleCount, 1);
        const importfixtures::WavOut wav = importfixtures::ReadWav(importfixtures::SlotFile(kit.record, 1, out));
        EXPECT_EQ(wav.channels, rightFrames == Frames ? 2 : 1);
        // With a right half of 7820 points the slot is mono but still 8820 long, which shows that
        // the left half was the one kept.
        EXPECT_EQ(wav.frames, Frames);
    }
}

// Both cases expect the same kit, so a missing pad byte must not keep the reader from the chunks
// after the samples.
INSTANTIATE_TEST_SUITE_P(Cases, Sf3Import, ::testing::Values(Sf3Case{"padded", true}, Sf3Case{"pad_byte_missing", false}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
