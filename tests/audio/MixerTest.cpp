#include "audio/Mixer.h"
#include "Signals.h"

#include <gtest/gtest.h>

namespace {

constexpr int Rate = 44100;

// Renders `seconds` of the mix in blocks of the size an audio output asks for.
std::vector<float> RenderStereo(audio::Mixer &mixer, double seconds, std::size_t block = 441)
{
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * mixer.OutputRate()));
    for (std::size_t done = 0; done < out.size() / 2; done += block)
        mixer.Render(out.data() + 2 * done, std::min(block, out.size() / 2 - done));
    return out;
}

// A sample at the output's rate and own pitch plays as it is, on both sides,
// and ends where it ends.
TEST(MixerTest, PlaysASampleAtTheOutputRateAsItIs)
{
    audio::Mixer mixer(Rate);
    const auto sample = signals::SineSample(440, 0.3, Rate);
    mixer.Start(sample, {0.5f, 1.0});
    const auto out = RenderStereo(mixer, 0.5);
    const auto left = signals::Channel(out, 2, 0), right = signals::Channel(out, 2, 1);
    for (std::size_t i = 0; i < sample->FrameCount(); ++i) {
        ASSERT_FLOAT_EQ(left[i], 0.5f * sample->Frames[i]);
        ASSERT_FLOAT_EQ(right[i], left[i]);
    }
    EXPECT_EQ(signals::Peak(left, sample->FrameCount()), 0.0f);
    EXPECT_EQ(mixer.Playing(), 0u);
}

struct Resampled {
    const char *name;
    int fileRate;
    double pitch;
    double hertz;  // heard
};

// Played at its own pitch whatever its rate, or transposed: the frequency
// and the length follow, and nothing is lost at the end.
TEST(MixerTest, ResamplesToTheOutputRateAndPitch)
{
    const Resampled cases[] = {
        {"22050 Hz file", 22050, 1.0, 440},
        {"48000 Hz file", 48000, 1.0, 440},
        {"an octave up", Rate, 2.0, 880},
        {"seven semitones down", 96000, std::pow(2.0, -7.0 / 12), 440 * std::pow(2.0, -7.0 / 12)},
    };
    for (const Resampled &c : cases) {
        SCOPED_TRACE(c.name);
        audio::Mixer mixer(Rate);
        mixer.Start(signals::SineSample(440, 0.5, c.fileRate), {1.0f, c.pitch});
        const auto left = signals::Channel(RenderStereo(mixer, 1.5), 2, 0);
        const double expectedLength = 0.5 * Rate / c.pitch;
        EXPECT_NEAR(double(signals::SoundingLength(left)), expectedLength, 0.005 * Rate);
        EXPECT_NEAR(signals::Frequency({left.begin(), left.begin() + static_cast<std::ptrdiff_t>(expectedLength)}, Rate),
                    c.hertz, c.hertz * 0.002);
        EXPECT_NEAR(signals::Peak(left), 0.5, 0.02);
        EXPECT_EQ(mixer.Playing(), 0u);
    }
}

// Whatever makes voices cheap must not make them dirty: a transposed sine
// comes out with its noise and aliasing more than 90 dB below it (as a
// band-limited sinc converter gives; a linear or cubic interpolation leaves
// them 40 to 70 dB below).
TEST(MixerTest, TransposesCleanly)
{
    const double pitches[] = {std::pow(2.0, 7.0 / 12), std::pow(2.0, -5.0 / 12)};
    for (const double pitch : pitches) {
        SCOPED_TRACE(pitch);
        audio::Mixer mixer(Rate);
        mixer.Start(signals::SineSample(3000, 2, 48000), {1.0f, pitch});
        const auto left = signals::Channel(RenderStereo(mixer, 1), 2, 0);
        // The tone heard, fitted by least squares at its expected frequency over 0.2 s in the middle.
        const double w = 2 * M_PI * 3000 * pitch / Rate;
        double ss = 0, cc = 0, sc = 0, ys = 0, yc = 0;
        const std::size_t from = Rate / 4, to = from + Rate / 5;
        for (std::size_t i = from; i < to; ++i) {
            const double s = std::sin(w * double(i)), c = std::cos(w * double(i)), y = left[i];
            ss += s * s, cc += c * c, sc += s * c, ys += y * s, yc += y * c;
        }
        const double det = ss * cc - sc * sc, a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;
        double residual = 0;
        for (std::size_t i = from; i < to; ++i) {
            const double e = left[i] - a * std::sin(w * double(i)) - b * std::cos(w * double(i));
            residual += e * e;
        }
        const double signal = (a * a + b * b) / 2 * double(to - from);
        EXPECT_NEAR(std::sqrt(a * a + b * b), 0.5, 0.01);
        EXPECT_GT(10 * std::log10(signal / residual), 90.0);
    }
}

// The lowest key of a kit plays a sample rooted at the top ten octaves down
// and still sounds; a file whose header claims a rate of 1 Hz, played five
// octaves down, is beyond any hearing and ends at once instead of keeping
// the resampler busy for good, and so does one read nine octaves faster
// than the output plays.
TEST(MixerTest, PlaysFarTranspositionsAndRefusesRatiosBeyondHearing)
{
    {
        audio::Mixer mixer(Rate);
        mixer.Start(signals::SineSample(1000, 0.05, 8000), {1.0f, std::pow(2.0, -127.0 / 12)});
        EXPECT_GT(signals::Peak(signals::Channel(RenderStereo(mixer, 0.1), 2, 0)), 0.01);
    }
    {
        // A constant level keeps its level at any speed: played, it would sound for a few frames.
        audio::Mixer mixer(Rate);
        mixer.Start(std::make_shared<audio::Sample>(audio::Sample{Rate, 1, std::vector<float>(Rate, 0.5f)}), {1.0f, 512.0});
        EXPECT_EQ(signals::Peak(signals::Channel(RenderStereo(mixer, 0.1), 2, 0)), 0.0f);
        EXPECT_EQ(mixer.Playing(), 0u);
    }
    audio::Mixer mixer(Rate);
    mixer.Start(std::make_shared<audio::Sample>(audio::Sample{1, 1, std::vector<float>(40, 0.5f)}),
                {1.0f, std::pow(2.0, -64.0 / 12)});
    EXPECT_EQ(signals::Peak(signals::Channel(RenderStereo(mixer, 0.1), 2, 0)), 0.0f);
    EXPECT_EQ(mixer.Playing(), 0u);
}

TEST(MixerTest, KeepsTheSidesOfAStereoSampleApart)
{
    auto sample = std::make_shared<audio::Sample>();
    sample->Rate = Rate;
    sample->Channels = 2;
    for (int i = 0; i < 100; ++i) sample->Frames.insert(sample->Frames.end(), {0.25f, -0.5f});
    audio::Mixer mixer(Rate);
    mixer.Start(sample, {});
    const auto out = RenderStereo(mixer, 0.01);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
    EXPECT_FLOAT_EQ(out[2 * 99 + 1], -0.5f);
}

// Voices add up; a released one fades out within about 10 ms and no click:
// no step larger than the tone's own between two samples.
TEST(MixerTest, MixesVoicesAndFadesAReleasedOneOut)
{
    audio::Mixer mixer(Rate);
    const auto constant = std::make_shared<audio::Sample>(audio::Sample{Rate, 1, std::vector<float>(Rate, 0.25f)});
    const audio::VoiceId first = mixer.Start(constant, {});
    mixer.Start(constant, {0.5f, 1.0});
    auto out = RenderStereo(mixer, 0.1);
    EXPECT_FLOAT_EQ(out[0], 0.375f);

    mixer.Release(first);
    out = RenderStereo(mixer, 0.1);
    const auto left = signals::Channel(out, 2, 0);
    const std::size_t fade = Rate / 100;
    EXPECT_FLOAT_EQ(left[fade + 10], 0.125f);
    for (std::size_t i = 1; i < fade + 10; ++i) ASSERT_LT(std::abs(left[i] - left[i - 1]), 0.001f) << i;
    EXPECT_EQ(mixer.Playing(), 1u);

    mixer.ReleaseAll();
    out = RenderStereo(mixer, 0.02);
    EXPECT_EQ(out.back(), 0.0f);
    EXPECT_EQ(mixer.Playing(), 0u);
}

// With every voice busy the oldest one makes room.
TEST(MixerTest, CutsTheOldestVoiceWhenFull)
{
    audio::Mixer mixer(Rate, 16);
    const auto constant = std::make_shared<audio::Sample>(audio::Sample{Rate, 1, std::vector<float>(Rate, 0.01f)});
    const audio::VoiceId oldest = mixer.Start(constant, {});
    for (int i = 0; i < 16; ++i) mixer.Start(constant, {});
    EXPECT_EQ(mixer.Playing(), 16u);
    mixer.Release(oldest);
    auto out = RenderStereo(mixer, 0.05);
    EXPECT_NEAR(out.back(), 0.16f, 1e-5);
}

}  // namespace
