#include "KitFixtures.h"
#include "kit/LevelBalance.h"

#include <gtest/gtest.h>

using namespace kit;
using namespace kitfixtures;

namespace {

// A 1 kHz sine of `seconds` at `amplitude` (1 = full scale), as a WAV of `format`.
std::string SineWav(double amplitude, double seconds, wavfixtures::Format format = {})
{
    const auto frames = static_cast<std::size_t>(seconds * format.rate);
    return wavfixtures::Wav(format, wavfixtures::Encode(format, wavfixtures::Sine(1000, frames, format.rate,
                                                                                 format.channels, amplitude)));
}

// A float WAV of a -6.02 dBFS 1 kHz sine with one `bad` value in its middle.
std::string FloatSineWith(float bad, double seconds)
{
    wavfixtures::Format format;
    format.bits = 32;
    format.formatTag = 3;
    const auto frames = static_cast<std::size_t>(seconds * format.rate);
    std::vector<double> values = wavfixtures::Sine(1000, frames, format.rate, 1, 0.5);
    values[values.size() / 2] = bad;
    return wavfixtures::Wav(format, wavfixtures::Encode(format, values));
}

}  // namespace

TEST(LevelBalance, LoudnessAndPeakOfKnownSines)
{
    // A 1 kHz sine on both channels reads its peak level in LUFS (the EBU's own reference
    // signal); a mono file counts as both channels, as the player sounds it on both sides.
    wavfixtures::Format stereo;
    stereo.channels = 2;
    wavfixtures::Format deep;
    deep.bits = 24;
    deep.rate = 48000;
    const struct {
        const char *what;
        std::string wav;
        double db;
        bool byPeak;
    } cases[] = {
        {"mono -20 dBFS, 1 s", SineWav(0.1, 1.0), -20.0, false},
        {"stereo -20 dBFS, 1 s", SineWav(0.1, 1.0, stereo), -20.0, false},
        {"mono 24-bit 48 kHz -6.02 dBFS, 2 s", SineWav(0.5, 2.0, deep), -6.02, false},
        {"mono -12.04 dBFS, 0.3 s: peak", SineWav(0.25, 0.3), -12.04, true},
        {"mono -20 dBFS, 0.39 s: peak", SineWav(0.1, 0.39), -20.0, true},
        // A damaged float file: the values that are no numbers are left out, the rest is measured.
        {"float -6.02 dBFS, 1 s, one NaN", FloatSineWith(std::nanf(""), 1.0), -6.02, false},
        {"float -6.02 dBFS, 1 s, one +inf", FloatSineWith(HUGE_VALF, 1.0), -6.02, false},
        {"float -6.02 dBFS, 0.2 s, one -inf: peak", FloatSineWith(-HUGE_VALF, 0.2), -6.02, true},
    };
    TempFolder folder;
    for (const auto &c : cases) {
        wavfixtures::WriteFile(folder.Path("a.wav"), c.wav);
        const SampleLevel level = MeasureLevel(folder.Path("a.wav"));
        ASSERT_TRUE(level.measured) << c.what << ": " << level.error;
        EXPECT_NEAR(level.db, c.db, 0.1) << c.what;
        EXPECT_EQ(level.byPeak, c.byPeak) << c.what;
    }
    wavfixtures::WriteFile(folder.Path("silent.wav"), wavfixtures::Wav({}, wavfixtures::Constant(0, 44100)));
    EXPECT_FALSE(MeasureLevel(folder.Path("silent.wav")).measured);
    wavfixtures::WriteFile(folder.Path("text.wav"), "not audio");
    EXPECT_FALSE(MeasureLevel(folder.Path("text.wav")).measured);
}

TEST(LevelBalance, VolumeFromTheDifferenceByTheGainLaw)
{
    // 127 * 10^(-dB/20): the player's gain is VOLUME / 127.
    // Decibels above the quietest sample, and the VOLUME that brings it down to it; none falls silent.
    const std::pair<double, int> cases[] = {{0, 127}, {1, 113}, {6, 64}, {12, 32}, {20, 13}, {40, 1}, {60, 1}};
    for (const auto &[above, volume] : cases) EXPECT_EQ(BalancedVolume(-30 + above, -30), volume) << above;
}

TEST(LevelBalance, KitPlaysAtTheQuietestSamplesLoudness)
{
    TempFolder folder;
    // Levels differ by known decibels; the short ones go by their peaks.
    wavfixtures::WriteFile(folder.Path("QUIET.wav"), SineWav(0.05, 1.0));            // -26.0
    wavfixtures::WriteFile(folder.Path("LOUD.wav"), SineWav(0.05 * 3.981, 1.0));     // 12 dB above
    wavfixtures::WriteFile(folder.Path("FULL.wav"), SineWav(0.5, 1.0));              // 20 dB above
    wavfixtures::WriteFile(folder.Path("HIT.wav"), SineWav(0.2, 0.2));               // peak 12 dB above
    wavfixtures::WriteFile(folder.Path("SILENT.wav"), wavfixtures::Wav({}, wavfixtures::Constant(0, 44100)));
    msp::MspRecord record = msp::NewRecord();
    for (const char *name : {"QUIET", "LOUD", "FULL", "HIT", "SILENT", "GONE", "LOUD"}) AddSlot(record, name, {1, 127, 60});
    record.Volume[1] = 90;
    record.Volume[5] = 77;
    record.Volume[6] = 55;

    const std::vector<SlotLevel> levels = MeasureKitLevels(record, folder.Path());
    const msp::MspRecord balanced = BalancedRecord(record, levels);
    const int expected[] = {127, 32, 13, 32, 77, 55, 32};
    for (int slot = 1; slot <= 7; ++slot) EXPECT_EQ(balanced.Volume[slot], expected[slot - 1]) << slot;
    EXPECT_FALSE(NothingMeasured(levels));

    const std::string summary = BalanceSummary(balanced, levels);
    EXPECT_NE(summary.find("1 QUIET: -26.0 LUFS, VOLUME 127"), std::string::npos) << summary;
    EXPECT_NE(summary.find("4 HIT: -14.0 dBFS peak, VOLUME 32"), std::string::npos) << summary;
    EXPECT_NE(summary.find("5 SILENT: VOLUME 77 kept: it is silent"), std::string::npos) << summary;
    EXPECT_NE(summary.find("6 GONE: VOLUME 55 kept: its WAV file is missing"), std::string::npos) << summary;
}

TEST(LevelBalance, NothingToBalanceWithoutAMeasure)
{
    msp::MspRecord record = msp::NewRecord();
    AddSlot(record, "GONE", {1, 127, 60});
    TempFolder folder;
    EXPECT_TRUE(NothingMeasured(MeasureKitLevels(record, folder.Path())));
}
