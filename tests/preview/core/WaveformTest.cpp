#include "msp/Codecs.h"
#include "msp/ReadOnlyFile.h"
#include "msp/TempFolder.h"
#include "preview/core/Waveform.h"
#include "preview/core/WaveformReading.h"
#include "support/WavFixtures.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace preview;
using msp::LeadingNumber;

namespace {

constexpr double W = 9315;

std::vector<std::uint8_t> HeadWithTagAt(std::size_t position, std::size_t size = 103)
{
    std::vector<std::uint8_t> head(size, 'x');
    const std::string tag = "data";
    std::copy(tag.begin(), tag.end(), head.begin() + static_cast<std::ptrdiff_t>(position - 1));
    return head;
}

}  // namespace

TEST(Waveform, ThousandDataBytesDrawEverySample)
{
    const auto samples = PlanWaveform(1000, 45, 1000, W);
    ASSERT_EQ(samples.size(), 501u);  // offsets 0 to 998, and one read at 1000
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::int64_t offset = static_cast<std::int64_t>(2 * i);
        EXPECT_EQ(samples[i].Offset, 44 + offset);
        EXPECT_DOUBLE_EQ(samples[i].X, W * double(offset) / 1000);
    }
}

TEST(Waveform, HundredThousandDataBytesDrawOneSampleInTen)
{
    const auto samples = PlanWaveform(100000, 45, 100000, W);
    ASSERT_EQ(samples.size(), 5001u);
    EXPECT_EQ(samples[0].Offset, 44);
    EXPECT_EQ(samples[1].Offset, 44 + 2);
    EXPECT_EQ(samples[2].Offset, 44 + 22);
    EXPECT_EQ(samples[3].Offset, 44 + 42);
    EXPECT_EQ(samples.back().Offset, 44 + 99982);
    EXPECT_DOUBLE_EQ(samples[3].X, W * 42 / 100000);
}

TEST(Waveform, LoopBoundComesFromTheBoxAndCannotRunAway)
{
    // A bound rounded to the nearest whole number, exact halves to even.
    EXPECT_EQ(PlanWaveform(1000, 45, 11.5, W).size(), 6u);  // last 54.5 -> 54: q up to 53
    EXPECT_EQ(PlanWaveform(1000, 45, 12.5, W).size(), 7u);  // last 55.5 -> 56: q up to 55
    EXPECT_EQ(PlanWaveform(1000, 45, 1, W).size(), 1u);     // D of 1 or less: the first point alone
    EXPECT_EQ(PlanWaveform(1000, 45, -5, W).size(), 1u);

    // A bound typed far beyond the data stops at the first sample past the right edge.
    const auto typed = PlanWaveform(1000, 45, 1e300, W);
    ASSERT_EQ(typed.size(), 502u);
    EXPECT_GT(typed.back().X, W);
    EXPECT_LE(typed[typed.size() - 2].X, W);

    // Negative and zero data sizes with a large bound: nothing lies in the picture after the first.
    EXPECT_EQ(PlanWaveform(-10, 45, 1e9, W).size(), 2u);
    EXPECT_EQ(PlanWaveform(0, 45, 1e9, W).size(), 1u);
    EXPECT_EQ(PlanWaveform(1000, 45, 1000, 0).size(), 1u);
}

TEST(Waveform, LargestDataSizeStaysBoundedByTheWidth)
{
    constexpr std::int32_t D = std::numeric_limits<std::int32_t>::max();
    const auto samples = PlanWaveform(D, 45, D, W);
    const std::int64_t inc = 2 * static_cast<std::int64_t>(D / W);
    EXPECT_EQ(samples[2].Offset - samples[1].Offset, inc);
    EXPECT_LE(samples.size(), static_cast<std::size_t>(W / 2 + 2));
    EXPECT_LE(samples.back().X, W);
}

TEST(Waveform, SampleHeights)
{
    const double H = 4635;
    EXPECT_DOUBLE_EQ(SampleY(0, H), H / 2);
    EXPECT_DOUBLE_EQ(SampleY(16384, H), H / 4);
    EXPECT_DOUBLE_EQ(SampleY(-16384, H), 3 * H / 4);
    EXPECT_DOUBLE_EQ(SampleY(-32768, H), H);
    EXPECT_DOUBLE_EQ(SampleY(32767, H), H / 65536);
}

TEST(Waveform, SampleStartFollowsTheFirstDataTag)
{
    EXPECT_EQ(SampleStart(HeadWithTagAt(37)), 45);
    EXPECT_EQ(SampleStart(HeadWithTagAt(71)), 79);  // after a LIST chunk
    EXPECT_EQ(SampleStart(HeadWithTagAt(100)), 108);
    EXPECT_EQ(SampleStart(HeadWithTagAt(101, 104)), 45);  // too far: the canonical start
    EXPECT_EQ(SampleStart(HeadWithTagAt(1, 4)), 9);
    EXPECT_EQ(SampleStart({}), 45);
}

TEST(Waveform, ReadsAFileFromItsFirstDataTagAsFarAsPosition100)
{
    constexpr std::int32_t D = 40;
    // 1-based position of the tag, and the file offset of the first sample read.
    const std::pair<std::size_t, std::int64_t> cases[] = {{37, 44}, {71, 78}, {100, 107}, {101, 44}};
    for (const auto &[tagPosition, firstSample] : cases) {
        SCOPED_TRACE(tagPosition);
        std::string size;
        wavfixtures::PutLe(size, D, 4);
        std::string bytes(tagPosition - 1, 'x');
        bytes += "data" + size;
        bytes.replace(40, 4, size);  // D is read where the canonical header keeps it
        for (int i = 0; i < 40; ++i) wavfixtures::PutLe(bytes, static_cast<std::uint16_t>(1000 * i + i), 2);
        const TempFolder dir;
        wavfixtures::WriteFile(dir.Path("tagged.wav"), bytes);

        const auto drawn = ReadWaveform(msp::ReadOnlyFile(dir.Path("tagged.wav")), D, W);

        ASSERT_EQ(drawn.size(), std::size_t(D / 2 + 1));
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const std::size_t at = static_cast<std::size_t>(firstSample) + 2 * i;
            const auto byte = [&](std::size_t k) { return k < bytes.size() ? std::uint8_t(bytes[k]) : 0; };
            EXPECT_EQ(drawn[i].Value, static_cast<std::int16_t>(byte(at) | byte(at + 1) << 8)) << i;
        }
    }
}

TEST(Waveform, LeadingNumberOfABox)
{
    const std::pair<const char *, double> cases[] = {
        {"1000", 1000}, {"  -45", -45}, {"+7", 7}, {"12abc", 12}, {"3.5", 3.5}, {".5", 0.5},
        {"1e3", 1000}, {"2E", 2}, {"", 0}, {"abc", 0}, {".", 0}, {"-", 0}, {"inf", 0},
        {"1e-999", 0}, {"1e999", std::numeric_limits<double>::max()},
        {"-1e999", std::numeric_limits<double>::lowest()},
    };
    for (const auto &[text, value] : cases) EXPECT_EQ(LeadingNumber(text), value) << text;
}
