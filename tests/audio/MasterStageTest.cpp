#include "audio/MasterStage.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

constexpr int Rate = 44100;

// `seconds` of stereo sines of peak 1 (a normalised sample) at each of `hertz`, summed, both sides alike.
std::vector<float> Chord(const std::vector<double> &hertz, double seconds)
{
    std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < stereo.size() / 2; ++i) {
        double sum = 0;
        for (const double f : hertz) sum += std::sin(2 * M_PI * f * double(i) / Rate + f);
        stereo[2 * i] = stereo[2 * i + 1] = float(sum);
    }
    return stereo;
}

// Runs `stereo` through `stage` in blocks of 441 frames, as an output asks for them.
std::vector<float> Through(audio::MasterStage &stage, std::vector<float> stereo)
{
    for (std::size_t done = 0; done < stereo.size() / 2; done += 441)
        stage.Process(stereo.data() + 2 * done, std::min<std::size_t>(441, stereo.size() / 2 - done));
    return stereo;
}

double Peak(const std::vector<float> &stereo, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    double peak = 0;
    for (std::size_t i = 2 * from; i < std::min(stereo.size(), 2 * to); ++i) peak = std::max(peak, double(std::abs(stereo[i])));
    return peak;
}

double Decibels(double ratio) { return 20 * std::log10(ratio); }

}  // namespace

// One note of a normalised sample keeps its level within 0.5 dB, and so
// does one played a second after a chord of 16 has been turned down.
TEST(MasterStageTest, AFullScaleNoteKeepsItsLevelAndAChordOf16StaysUnderFullScale)
{
    audio::MasterStage stage(Rate);
    const std::vector<float> note = Through(stage, Chord({440}, 0.5));
    EXPECT_GT(Decibels(Peak(note, Rate / 10)), -0.5);
    EXPECT_LE(Peak(note), 1.0);

    std::vector<double> sixteen;
    for (int i = 0; i < 16; ++i) sixteen.push_back(220 * std::pow(2.0, i / 12.0));
    const std::vector<float> chord = Through(stage, Chord(sixteen, 1.0));
    EXPECT_LE(Peak(chord), 1.0);
    EXPECT_GT(Peak(chord), 0.9);  // turned down to the ceiling, not far below it

    const std::vector<float> silence = Through(stage, std::vector<float>(2 * Rate, 0.0f));
    const std::vector<float> after = Through(stage, Chord({440}, 0.5));
    EXPECT_GT(Decibels(Peak(after, 0, Rate / 50)), -0.5) << "the gain is still down a second after the chord";
}

// A chord of two normalised notes is turned down, not clipped: what comes
// out is the sum of the two notes at a lower level and nothing else.
TEST(MasterStageTest, ATwoNoteChordIsTheSumOfItsNotesTurnedDown)
{
    audio::MasterStage stage(Rate);
    const std::vector<float> sum = Chord({440, 554.37}, 2.0);
    const std::vector<float> limited = Through(stage, sum);
    const std::size_t delay = stage.LookAheadFrames() - 1;
    // The best gain for the sum over the settled second, and what that leaves over.
    double cross = 0, power = 0;
    for (std::size_t i = Rate; i < 2 * std::size_t{Rate} - delay; ++i) {
        cross += double(limited[2 * (i + delay)]) * sum[2 * i];
        power += double(sum[2 * i]) * sum[2 * i];
    }
    const double gain = cross / power;
    double residual = 0, total = 0;
    for (std::size_t i = Rate; i < 2 * std::size_t{Rate} - delay; ++i) {
        const double out = limited[2 * (i + delay)];
        residual += (out - gain * sum[2 * i]) * (out - gain * sum[2 * i]);
        total += out * out;
    }
    const double distortion = Decibels(std::sqrt(residual / total));
    RecordProperty("distortion_dB", std::to_string(distortion));
    std::printf("two-note chord: gain %.2f dB, distortion %.1f dB\n", Decibels(gain), distortion);
    EXPECT_LT(distortion, -40);
    EXPECT_LE(Peak(limited), 1.0);
}

// A note at twice full scale from silence (two voices of it in unison) is
// turned down ahead of its first peak: it never passes the ceiling, and its
// peaks are rounded, not flattened at the ceiling as a limiter that only acts
// on the sample in hand leaves them.
TEST(MasterStageTest, ALoudNoteFromSilenceIsTurnedDownAheadOfItsFirstPeak)
{
    audio::MasterStage stage(Rate);
    const std::vector<float> out = Through(stage, Chord({440, 440}, 0.1));
    EXPECT_LE(Peak(out), audio::MasterStage::Ceiling * 1.00001);
    std::size_t run = 0, longest = 0;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        run = std::abs(out[i]) >= audio::MasterStage::Ceiling * 0.999f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LE(longest, 2u) << "samples in a row at the ceiling";
}
