#include "audio/Voice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr int Rate = 44100;

// A ramp whose every frame is its own index in thousandths: what a voice
// hands out tells which frame it read.
std::shared_ptr<audio::Sample> Ramp(std::size_t frames, std::optional<audio::SampleLoop> loop)
{
    auto sample = std::make_shared<audio::Sample>();
    sample->Rate = Rate;
    sample->Channels = 1;
    for (std::size_t i = 0; i < frames; ++i) sample->Frames.push_back(float(i) / 1000.0f);
    sample->FileFrames = frames;
    sample->Loop = loop;
    return sample;
}

// The frames a voice reads for `frames` output frames (at the output's rate, no fade).
std::vector<long> FramesRead(audio::Voice &voice, std::size_t frames)
{
    std::vector<float> stereo(2 * frames, 0.0f);
    voice.MixInto(stereo.data(), frames);
    std::vector<long> read;
    for (std::size_t i = 0; i < frames; ++i) read.push_back(std::lround(stereo[2 * i] * 1000.0f));
    return read;
}

std::vector<long> Frames(long from, long to)
{
    std::vector<long> run;
    for (long i = from; i < to; ++i) run.push_back(i);
    return run;
}

std::vector<long> Joined(std::initializer_list<std::vector<long>> runs)
{
    std::vector<long> all;
    for (const auto &run : runs) all.insert(all.end(), run.begin(), run.end());
    return all;
}

}  // namespace

// Held, a voice plays into the loop and goes from its last frame straight
// to its first, again and again; without looping asked (a preview), or with
// a loop that cannot play, it plays the sample once.
TEST(LoopTest, ALoopRepeatsFrameForFrameWhileHeld)
{
    struct Case {
        const char *what;
        std::optional<audio::SampleLoop> loop;
        bool asked;
        std::vector<long> heard;  // the first 1000 frames
    };
    const audio::SampleLoop loop{600, 800};
    const Case cases[] = {
        {"held", loop, true, Joined({Frames(0, 800), Frames(600, 800)})},
        {"a one-frame loop", audio::SampleLoop{799, 800}, true, Joined({Frames(0, 800), std::vector<long>(200, 799)})},
        {"previewed", loop, false, Frames(0, 1000)},
        {"a loop past the end", audio::SampleLoop{600, 1201}, true, Frames(0, 1000)},
        {"an empty loop", audio::SampleLoop{600, 600}, true, Frames(0, 1000)},
    };
    for (const Case &c : cases) {
        audio::Voice voice(Ramp(1200, c.loop), {1.0f, 1.0, c.asked}, Rate);
        EXPECT_EQ(FramesRead(voice, 1000), c.heard) << c.what;
    }
}

// Released, it plays on from where it is, out of the loop to the sample's end, fading.
TEST(LoopTest, AReleasedLoopPlaysOnFromWhereItIs)
{
    audio::Voice voice(Ramp(1200, audio::SampleLoop{600, 800}), {1.0f, 1.0, true}, Rate);
    (void)FramesRead(voice, 1100);  // up to frame 700 on its second round
    voice.Release(300);
    std::vector<float> stereo(2 * 500, 0.0f);
    voice.MixInto(stereo.data(), 500);
    for (std::size_t i = 0; i < 300; ++i) {
        const float fade = float(300 - i) / 300.0f;
        ASSERT_NEAR(stereo[2 * i], fade * float(700 + i) / 1000.0f, 1e-4) << i;
    }
    EXPECT_TRUE(voice.Finished());
}
