#include "audio/Decoder.h"
#include "support/WavFixtures.h"
#include "Signals.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using wavfixtures::Format;

namespace {

constexpr std::size_t Frames = 4410;

class DecoderTest : public ::testing::Test {
protected:
    std::string Write(const std::string &name, const std::string &bytes)
    {
        const std::string path = (dir / name).string();
        wavfixtures::WriteFile(path, bytes);
        return path;
    }

    fs::path dir = [] {
        const fs::path made = fs::temp_directory_path() / ("decoder-test-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();

    void TearDown() override { fs::remove_all(dir); }
};

struct Kind {
    const char *name;
    Format format;
    std::string before;  // chunks between "fmt " and "data"
    double tolerance;
};

// Every kind decodes to the values it was written from, whatever lies before
// the data, with at most two channels kept.
TEST_F(DecoderTest, DecodesEveryCommonKindToItsValues)
{
    const std::string list = wavfixtures::Chunk("LIST", std::string("INFOISFT\x05\0\0\0test\0", 17));
    const Kind kinds[] = {
        {"8-bit", {44100, 1, 8, 1}, {}, 1.0 / 100},
        {"16-bit", {44100, 1, 16, 1}, {}, 1.0 / 30000},
        {"24-bit stereo", {48000, 2, 24, 1}, {}, 1e-6},
        {"32-bit", {44100, 1, 32, 1}, {}, 1e-6},
        {"float", {22050, 1, 32, 3}, {}, 1e-7},
        {"extensible 16-bit", {44100, 1, 16, 0xFFFE}, {}, 1.0 / 30000},
        {"extensible float stereo", {96000, 2, 32, 0xFFFE, true}, {}, 1e-7},
        {"chunks before the data", {44100, 1, 16, 1},
         list + wavfixtures::Chunk("PAD ", std::string(3, '\0')) + wavfixtures::Chunk("JUNK", std::string(28, '\0'))
             + wavfixtures::Chunk("bext", std::string(602, ' ')),
         1.0 / 30000},
        {"four channels", {44100, 4, 16, 0xFFFE}, {}, 1.0 / 30000},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto values = wavfixtures::Sine(441, Frames, kind.format.rate, kind.format.channels);
        const auto sample = audio::DecodeFile(
            Write("k.wav", wavfixtures::WavWithChunks(kind.format, kind.before, wavfixtures::Encode(kind.format, values))));
        ASSERT_NE(sample, nullptr);
        const int kept = std::min(kind.format.channels, 2);
        EXPECT_EQ(sample->Rate, kind.format.rate);
        EXPECT_EQ(sample->Channels, kept);
        ASSERT_EQ(sample->FrameCount(), Frames);
        for (std::size_t frame = 0; frame < Frames; ++frame)
            for (int channel = 0; channel < kept; ++channel)
                ASSERT_NEAR(sample->Frames[frame * kept + channel], values[frame * kind.format.channels + channel],
                            kind.tolerance)
                    << "frame " << frame;
    }
}

// A float file's overs are kept; what is no number, or far beyond any sound,
// is bounded so that mixing and resampling it stay numbers.
TEST_F(DecoderTest, BoundsFloatsThatAreNoSound)
{
    const Format floats{44100, 1, 32, 3};
    constexpr double Huge = std::numeric_limits<float>::max();
    const std::vector<double> written{0.5, -2.0, Huge, -Huge, std::nan(""), HUGE_VAL, 31.0};
    const std::vector<float> expected{0.5f, -2.0f, 32.0f, -32.0f, 0.0f, 0.0f, 31.0f};
    const auto sample = audio::DecodeFile(Write("floats.wav", wavfixtures::Wav(floats, wavfixtures::Encode(floats, written))));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->Frames, expected);
}

// What streaming recorders and damaged copies leave: the sound that is there.
TEST_F(DecoderTest, ReadsTheDataThatIsThere)
{
    const Format mono;
    const std::string data = wavfixtures::Encode(mono, wavfixtures::Sine(441, Frames, 44100));
    auto unsized = wavfixtures::Header(mono, 0xFFFFFFFF, 0xFFFFFFFF) + data;
    const auto fromUnsized = audio::DecodeFile(Write("unsized.wav", unsized));
    ASSERT_NE(fromUnsized, nullptr);
    EXPECT_EQ(fromUnsized->FrameCount(), Frames);

    const auto fromCut = audio::DecodeFile(Write("cut.wav", wavfixtures::Wav(mono, data).substr(0, 44 + 2 * 1000 + 1)));
    ASSERT_NE(fromCut, nullptr);
    EXPECT_EQ(fromCut->FrameCount(), 1000u);
}

// Nothing to play gives no sample, and never waits: a FIFO is refused, not opened.
TEST_F(DecoderTest, GivesNothingForWhatCannotPlay)
{
    const std::string good = wavfixtures::Wav({}, wavfixtures::Tone(441, 0.1, 44100, 9000));
    const std::string fifo = (dir / "fifo.wav").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<const char *, std::string> cases[] = {
        {"missing", (dir / "missing.wav").string()},
        {"folder", dir.string()},
        {"fifo", fifo},
        {"empty", Write("empty.wav", "")},
        {"13 bytes", Write("13.wav", good.substr(0, 13))},
        {"header only", Write("header.wav", good.substr(0, 44))},
        {"text", Write("text.wav", "these are not the bytes of a sound file at all\n")},
        {"raw samples", Write("raw.wav", wavfixtures::Tone(441, 0.1, 44100, 9000))},
    };
    for (const auto &[name, path] : cases) EXPECT_EQ(audio::DecodeFile(path), nullptr) << name;
}

// At most 128 MiB of floats, or the head asked for; either way the sample
// says how long the whole file is, so that a player streams the rest. The
// file is sparse: 8 s of 44.1 kHz mono beyond the cap cost no disk.
TEST_F(DecoderTest, DecodesNoMoreThanTheCapOrTheHeadAskedFor)
{
    const std::size_t cap = std::size_t{32} << 20, frames = cap + 8 * 44100;
    const std::string path = Write("long.wav", wavfixtures::Header({}, std::int64_t(2 * frames), std::int64_t(36 + 2 * frames)));
    fs::resize_file(path, 44 + 2 * frames);
    const auto whole = audio::DecodeFile(path);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->FrameCount(), cap);
    EXPECT_EQ(whole->FileFrames, frames);
    EXPECT_FALSE(whole->Whole());
    const auto head = audio::DecodeFile(path, {}, 1000);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->FrameCount(), 1000u);
    EXPECT_EQ(head->FileFrames, frames);
}

TEST_F(DecoderTest, GivesUpWhenCancelled)
{
    const std::string path = Write("tone.wav", wavfixtures::Wav({}, wavfixtures::Tone(441, 0.1, 44100, 9000)));
    EXPECT_EQ(audio::DecodeFile(path, [] { return true; }), nullptr);
    EXPECT_NE(audio::DecodeFile(path, [] { return false; }), nullptr);
}

}  // namespace

// A file's smpl loop comes with its decoded sample, and a head cut short of
// the loop's end is decoded up to it; a loop that cannot play does not come.
TEST_F(DecoderTest, KeepsAPlayableLoopWholeInTheHead)
{
    struct Case {
        const char *what;
        wavfixtures::SamplerLoop stored;
        std::optional<audio::SampleLoop> loop;
    };
    const Case cases[] = {
        {"forward", {0, 30000, 39999}, audio::SampleLoop{30000, 40000, audio::SampleLoop::Kind::Forward}},
        {"alternating", {1, 30000, 39999}, audio::SampleLoop{30000, 40000, audio::SampleLoop::Kind::Alternating}},
        {"backward", {2, 30000, 39999}, audio::SampleLoop{30000, 40000, audio::SampleLoop::Kind::Backward}},
        {"past the end", {0, 30000, 44100}, std::nullopt},
        {"end before start", {0, 30000, 29998}, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::string path = Write("loop.wav", wavfixtures::WavWithChunks({}, wavfixtures::SamplerChunk(60, 0, c.stored),
                                                                              wavfixtures::Tone(441, 1.0, 44100, 12000)));
        const auto sample = audio::DecodeFile(path, {}, 1000);
        ASSERT_TRUE(sample) << c.what;
        EXPECT_EQ(sample->Loop, c.loop) << c.what;
        EXPECT_EQ(sample->FrameCount(), c.loop ? 40000u : 1000u) << c.what;
    }
}
