#include "KitFixtures.h"
#include "kit/WavConversion.h"
#include "kit/WavFacts.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace kit;
using namespace kitfixtures;

namespace {

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::uint32_t Le32(const std::string &bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
    return value;
}

// A "smpl" chunk with MIDI unity note `note` and one forward loop.
std::string SamplerChunk(int note, std::uint32_t loopStart, std::uint32_t loopEnd)
{
    std::string body;
    for (const std::uint64_t value : {0, 0, 20833, note, 0, 0, 0, 1, 0, 0, 0})
        wavfixtures::PutLe(body, value, 4);
    wavfixtures::PutLe(body, loopStart, 4);
    wavfixtures::PutLe(body, loopEnd, 4);
    wavfixtures::PutLe(body, 0, 4);
    wavfixtures::PutLe(body, 0, 4);
    return wavfixtures::Chunk("smpl", body);
}

struct Decoded {
    SF_INFO info{};
    std::vector<double> samples;  // interleaved, full scale 1
};

Decoded Decode(const std::string &path)
{
    Decoded d;
    SNDFILE *file = sf_open(path.c_str(), SFM_READ, &d.info);
    if (!file) return d;
    d.samples.resize(static_cast<std::size_t>(d.info.frames * d.info.channels));
    sf_readf_double(file, d.samples.data(), d.info.frames);
    sf_close(file);
    return d;
}

double RmsDb(const std::vector<double> &samples, std::size_t from)
{
    double sum = 0;
    for (std::size_t i = from; i < samples.size(); ++i) sum += samples[i] * samples[i];
    return 10 * std::log10(sum / double(samples.size() - from) + 1e-30);
}

wavfixtures::Format FormatOf(int rate, int bits, int channels, int tag = 1)
{
    wavfixtures::Format format;
    format.rate = rate;
    format.bits = bits;
    format.channels = channels;
    format.formatTag = tag;
    return format;
}

}  // namespace

TEST(WavConversion, EveryFormatBecomes16Bit44100WithItsChannelsAndLength)
{
    struct Case {
        const char *what;
        wavfixtures::Format format;
        double seconds;
    };
    const Case cases[] = {
        {"24-bit 48 kHz stereo", FormatOf(48000, 24, 2), 1.0},
        {"16-bit 48 kHz mono", FormatOf(48000, 16, 1), 0.5},
        {"32-bit float 44.1 kHz stereo", FormatOf(44100, 32, 2, 3), 0.5},
        {"8-bit 22.05 kHz mono", FormatOf(22050, 8, 1), 0.5},
        {"24-bit 96 kHz mono", FormatOf(96000, 24, 1), 0.25},
        {"16-bit 44.1 kHz, 4 channels", FormatOf(44100, 16, 4), 0.1},
    };
    TempFolder folder;
    for (const Case &c : cases) {
        const auto frames = static_cast<std::size_t>(c.seconds * c.format.rate);
        const std::string source = wavfixtures::Wav(
            c.format, wavfixtures::Encode(c.format, wavfixtures::Sine(1000, frames, c.format.rate, c.format.channels, 0.5)));
        wavfixtures::WriteFile(folder.Path("in.wav"), source);
        ASSERT_EQ(ConvertWav(folder.Path("in.wav"), folder.Path("OUT.WAV")), "") << c.what;
        EXPECT_EQ(ReadAll(folder.Path("in.wav")), source) << c.what << ": the original is only read";
        EXPECT_TRUE(InInstrumentFormat(folder.Path("OUT.WAV"))) << c.what;
        const Decoded out = Decode(folder.Path("OUT.WAV"));
        EXPECT_EQ(out.info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16) << c.what;
        EXPECT_EQ(out.info.samplerate, 44100) << c.what;
        EXPECT_EQ(out.info.channels, c.format.channels) << c.what;
        EXPECT_NEAR(double(out.info.frames), c.seconds * 44100, 2) << c.what;
        // A half-scale sine keeps its level (-9.03 dB RMS) through the resampler.
        EXPECT_NEAR(RmsDb(out.samples, out.samples.size() / 4), -9.03, 0.1) << c.what;
    }
    for (const auto &entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().filename().string().rfind(".quorvel", 0), 0u) << "left behind: " << entry.path();
}

TEST(WavConversion, ResamplerRemovesWhatTheNewRateCannotHold)
{
    // 23 kHz is above the 22.05 kHz a 44.1 kHz file holds: a band-limited resampler removes
    // it, where one that is not would fold it back to 21.1 kHz at nearly its level.
    TempFolder folder;
    const wavfixtures::Format format = FormatOf(48000, 24, 1);
    wavfixtures::WriteFile(folder.Path("in.wav"),
                           wavfixtures::Wav(format, wavfixtures::Encode(format, wavfixtures::Sine(23000, 48000, 48000, 1, 0.5))));
    ASSERT_EQ(ConvertWav(folder.Path("in.wav"), folder.Path("OUT.WAV")), "");
    // Away from the clicks of its abrupt start and end, what is left is the dither's noise
    // floor, about -96 dB below full scale.
    const std::vector<double> out = Decode(folder.Path("OUT.WAV")).samples;
    ASSERT_EQ(out.size(), 44100u);
    EXPECT_LT(RmsDb(std::vector<double>(out.begin() + 4410, out.end() - 4410), 0), -90.0);
}

TEST(WavConversion, DitherKeepsDetailBelowOneStep)
{
    // A 24-bit level of 0.3 of a 16-bit step: rounded alone it is silence, dithered it
    // averages out where it was.
    TempFolder folder;
    const wavfixtures::Format format = FormatOf(44100, 24, 1);
    const std::vector<double> quiet(44100, 0.3 / 32767);
    wavfixtures::WriteFile(folder.Path("in.wav"), wavfixtures::Wav(format, wavfixtures::Encode(format, quiet)));
    ASSERT_EQ(ConvertWav(folder.Path("in.wav"), folder.Path("OUT.WAV")), "");
    const Decoded out = Decode(folder.Path("OUT.WAV"));
    double mean = 0;
    for (const double s : out.samples) mean += s * 32768;
    EXPECT_NEAR(mean / double(out.samples.size()), 0.3, 0.05);

    // A 16-bit source that is resampled, down or up, is dithered as well: its silence comes
    // out as the dither's floor, about -96 dB, where rounding alone would leave digital silence.
    for (const int rate : {48000, 22050}) {
        const wavfixtures::Format sixteen = FormatOf(rate, 16, 1);
        wavfixtures::WriteFile(folder.Path("sixteen.wav"),
                               wavfixtures::Wav(sixteen, wavfixtures::Encode(sixteen, std::vector<double>(std::size_t(rate), 0.0))));
        ASSERT_EQ(ConvertWav(folder.Path("sixteen.wav"), folder.Path("SIXTEEN.WAV")), "") << rate;
        EXPECT_NEAR(RmsDb(Decode(folder.Path("SIXTEEN.WAV")).samples, 0), -96.3, 1.0) << rate;
    }

    // 8-bit samples at the right rate need no dither: each becomes its 16-bit value exactly.
    const wavfixtures::Format eight = FormatOf(44100, 8, 1);
    wavfixtures::WriteFile(folder.Path("eight.wav"),
                           wavfixtures::Wav(eight, wavfixtures::Encode(eight, wavfixtures::Sine(440, 4410, 44100, 1, 0.5))));
    ASSERT_EQ(ConvertWav(folder.Path("eight.wav"), folder.Path("EIGHT.WAV")), "");
    const Decoded exact = Decode(folder.Path("EIGHT.WAV"));
    ASSERT_EQ(exact.samples.size(), 4410u);
    for (const double s : exact.samples) ASSERT_EQ(std::fmod(s * 32768, 256), 0.0) << s * 32768;
}

TEST(WavConversion, SamplerChunkKeptWithLoopPointsScaled)
{
    TempFolder folder;
    const struct {
        int rate;
        std::uint32_t start, end, newStart, newEnd;
    } cases[] = {{48000, 4800, 24000, 4410, 22050}, {22050, 1000, 11025, 2000, 22051}, {44100, 16, 4000, 16, 4000}};
    // The smpl chunk's loop end is its last sample: the loop's length, end + 1 - start, is what scales
    // (10026 samples at 22.05 kHz, 20052 at 44.1 kHz).
    for (const auto &c : cases) {
        const wavfixtures::Format format = FormatOf(c.rate, 24, 1);
        const std::string data = wavfixtures::Encode(format, wavfixtures::Sine(440, std::size_t(c.rate), c.rate, 1, 0.5));
        wavfixtures::WriteFile(folder.Path("in.wav"), wavfixtures::WavWithChunks(format, SamplerChunk(67, c.start, c.end), data));
        ASSERT_EQ(ConvertWav(folder.Path("in.wav"), folder.Path("OUT.WAV")), "") << c.rate;
        const std::string out = ReadAll(folder.Path("OUT.WAV"));
        const auto at = out.find("smpl");
        ASSERT_NE(at, std::string::npos) << c.rate;
        const std::size_t body = at + 8;
        EXPECT_EQ(Le32(out, body + 12), 67u) << c.rate << ": MIDI unity note";
        EXPECT_EQ(Le32(out, body + 28), 1u) << c.rate << ": loop count";
        EXPECT_EQ(Le32(out, body + 44), c.newStart) << c.rate;
        EXPECT_EQ(Le32(out, body + 48), c.newEnd) << c.rate;
        EXPECT_EQ(ReadWavFacts(folder.Path("OUT.WAV")).rootKey, 67) << c.rate;
    }
}

TEST(WavConversion, FailuresLeaveNothingBehind)
{
    TempFolder folder;
    wavfixtures::WriteFile(folder.Path("text.wav"), "not audio at all");
    EXPECT_NE(ConvertWav(folder.Path("text.wav"), folder.Path("OUT.WAV")), "");
    EXPECT_NE(ConvertWav(folder.Path("none.wav"), folder.Path("OUT.WAV")), "");
    wavfixtures::WriteFile(folder.Path("in.wav"), ToneWav());
    const std::string error = ConvertWav(folder.Path("in.wav"), folder.Path("no/such/folder/OUT.WAV"));
    EXPECT_NE(error.find("creating a file in"), std::string::npos) << error;
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"in.wav", "text.wav"}));
}

// NaN, infinities and values beyond full scale in a float file: at the
// instrument's rate each becomes its own 16-bit value, none wraps to the other
// sign; through the resampler none spreads over its neighbours.
TEST(WavConversion, HostileFloatsBecomeSilenceOrFullScaleOfTheirSign)
{
    TempFolder folder;
    const std::vector<wavfixtures::HostileFloat> hostile = wavfixtures::HostileFloats();
    const wavfixtures::Format atRate = FormatOf(44100, 32, 1, 3);
    std::vector<double> values(100, 0.0);
    for (const auto &h : hostile) values.push_back(h.value);
    wavfixtures::WriteFile(folder.Path("in.wav"), wavfixtures::Wav(atRate, wavfixtures::Encode(atRate, values)));
    ASSERT_EQ(ConvertWav(folder.Path("in.wav"), folder.Path("OUT.WAV")), "");
    const Decoded out = Decode(folder.Path("OUT.WAV"));
    ASSERT_EQ(out.samples.size(), values.size());
    for (std::size_t i = 0; i < hostile.size(); ++i)
        EXPECT_EQ(std::lround(out.samples[100 + i] * 32768), hostile[i].expected) << hostile[i].what;

    for (const auto &h : hostile) {
        const wavfixtures::Format resampled = FormatOf(48000, 32, 1, 3);
        std::vector<double> around(4800, 0.0);
        around[2400] = h.value;
        wavfixtures::WriteFile(folder.Path("in.wav"),
                               wavfixtures::Wav(resampled, wavfixtures::Encode(resampled, around)));
        ASSERT_EQ(ConvertWav(folder.Path("in.wav"), folder.Path("OUT.WAV")), "") << h.what;
        EXPECT_TRUE(wavfixtures::ResampledAsItself(Decode(folder.Path("OUT.WAV")).samples, h.expected)) << h.what;
    }
}
