/*
 * Checks how sound of other encodings is reduced to the 16-bit mono waveform that canonical files
 * give. The tests go from the header check and the value scale to the choice of frames, then read
 * whole files through ReadWaveform. The reference is mostly the canonical path itself: the same
 * sound is written as a canonical file, and both must yield equal positions and values.
 */
#include "msp/TempFolder.h"
#include "preview/core/Waveform.h"
#include "preview/core/WaveformReading.h"
#include "support/EncodedWavs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace preview;

namespace {

// The picture width the samples are spread over, equal to the 9315 twips of Picture2 in the
// panel's layout.
constexpr double W = 9315;

// The span borrows the string's memory, so a temporary passed here lasts just to the end of the
// full expression.
std::span<const std::uint8_t> Bytes(const std::string &text)
{
    return {reinterpret_cast<const std::uint8_t *>(text.data()), text.size()};
}

// 7919 is odd, so the values do not repeat within 65536 samples, and neighbours lie far apart:
// -32768, then -24849. A sample taken from the wrong frame therefore shows.
std::vector<std::int16_t> Ramp(std::size_t count)
{
    std::vector<std::int16_t> values(count);
    for (std::size_t i = 0; i < count; ++i) values[i] = static_cast<std::int16_t>(int(i * 7919 % 65536) - 32768);
    return values;
}

// Subtracting 44.0 makes the size a double, which cannot wrap round as an unsigned difference
// would. A file of the same name is written anew.
std::vector<DrawnSample> WaveformOf(const TempFolder &dir, const std::string &name, const std::string &bytes)
{
    wavfixtures::WriteFile(dir.Path(name), bytes);
    return ReadWaveform(msp::ReadOnlyFile(dir.Path(name)), bytes.size() - 44.0, W);
}

}  // namespace

TEST(DecodedWaveform, CanonicalSixteenBitMonoHeaderOnly)
{
    const std::string canonical = wavfixtures::Wav({}, "abcd");
    EXPECT_TRUE(IsCanonical16BitMono(Bytes(canonical)));
    EXPECT_FALSE(IsCanonical16BitMono(Bytes(canonical.substr(0, 43))));
    for (const encodedwavs::Kind &kind : encodedwavs::OtherKinds())
        EXPECT_FALSE(IsCanonical16BitMono(Bytes(encodedwavs::Wav(kind, {1, 2})))) << kind.name;
    // Patches one byte in a fresh copy, so the changes do not add up.
    const auto changed = [&](std::size_t at, char byte) {
        std::string bytes = canonical;
        bytes[at] = byte;
        return IsCanonical16BitMono(Bytes(bytes));
    };
    EXPECT_FALSE(changed(0, 'r'));   // "rIFF"
    EXPECT_FALSE(changed(16, 18));   // a longer "fmt " chunk: "data" is not at 36
    EXPECT_FALSE(changed(20, 3));    // float
    EXPECT_FALSE(changed(22, 2));    // stereo
    EXPECT_FALSE(changed(34, 24));   // 24-bit
    EXPECT_TRUE(changed(40, 99));    // the data size is not looked at
}

TEST(DecodedWaveform, SixteenBitScale)
{
    EXPECT_EQ(SixteenBitValue(0), 0);
    // Full scale would be 32768, one more than 16 bits hold, so it is clamped.
    EXPECT_EQ(SixteenBitValue(1.0), 32767);
    EXPECT_EQ(SixteenBitValue(-1.0), -32768);
    EXPECT_EQ(SixteenBitValue(-3.5), -32768);
    EXPECT_EQ(SixteenBitValue(1000.5 / 32768), 1000);  // to the nearest, halves to even
    EXPECT_EQ(SixteenBitValue(1001.5 / 32768), 1002);
    EXPECT_EQ(SixteenBitValue(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(DecodedWaveform, FramesLaidOutAsTheCanonicalFileOfTheSameSound)
{
    // The data size is 2 * frames: 9314 bytes for 4657 frames and 9316 for 4658, just under and
    // just over the width.
    for (const std::int64_t frames : {0, 1, 500, 4657, 4658, 50000, 1234567}) {
        const auto planned = PlanFrames(frames, W);
        const auto canonical = PlanWaveform(std::int32_t(2 * frames), 45, double(2 * frames), W);
        ASSERT_EQ(planned.size(), canonical.size()) << frames;
        for (std::size_t i = 0; i < planned.size(); ++i) {
            ASSERT_EQ(planned[i].Frame, (canonical[i].Offset - 44) / 2) << frames << " " << i;
            ASSERT_EQ(planned[i].X, canonical[i].X) << frames << " " << i;
        }
    }
    // Worked through: 6,000,000,000 / 9315 gives a step of 644122 frames, and starting at frame 1
    // that fits 4658 times up to frame 3,000,000,000.
    EXPECT_EQ(PlanFrames(3'000'000'000LL, W).size(), 4659u);  // beyond a 32-bit data size: frame 0 and 4658 more
}

TEST(DecodedWaveform, EachKindGivesItsDecodedFirstChannel)
{
    const TempFolder dir;
    for (const encodedwavs::Kind &kind : encodedwavs::OtherKinds()) {
        // With 301 frames each one is drawn; 60000 frames make 120000 bytes, and 120000 / 9315
        // gives one in 12.
        for (const std::size_t frames : {std::size_t{301}, std::size_t{60000}}) {
            const std::vector<std::int16_t> sound = Ramp(frames);
            const auto decoded = WaveformOf(dir, "kind.wav", encodedwavs::Wav(kind, sound));
            const auto expected = WaveformOf(dir, "canonical.wav", wavfixtures::Wav({}, wavfixtures::Samples(encodedwavs::Decoded(kind, sound))));
            ASSERT_EQ(decoded.size(), expected.size()) << kind.name << " " << frames;
            for (std::size_t i = 0; i < decoded.size(); ++i) {
                ASSERT_EQ(decoded[i].X, expected[i].X) << kind.name << " " << frames << " " << i;
                ASSERT_EQ(decoded[i].Value, expected[i].Value) << kind.name << " " << frames << " " << i;
            }
        }
    }
}

TEST(DecodedWaveform, UndecodableFilesDrawAsTheyLie)
{
    const TempFolder dir;
    // A header that promises floats but holds a broken "fmt " chunk: read as 16-bit values from the "data" tag.
    std::string bytes = wavfixtures::Header({44100, 1, 16, 3}, 8, 44) + wavfixtures::Samples({100, -100, 200, -200});
    bytes[16] = 2;
    const auto drawn = WaveformOf(dir, "broken.wav", bytes);
    // The 8 data bytes give samples 0 to 4, as 2 * 4 <= 8 still holds. Sample 4 starts at byte 52,
    // the end of the file, and so reads 0.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].Value, 100);
    EXPECT_EQ(drawn[1].Value, -100);
    EXPECT_EQ(drawn[4].Value, 0);
}
