/*
 * Does the arithmetic of drawing a waveform, with no file access and no state kept between calls.
 * A canonical 16-bit mono file is planned in byte offsets, from SampleStart through PlanWaveform;
 * a decoded sound is planned in frame numbers by PlanFrames, and SixteenBitValue brings its
 * samples to the same scale. SampleY then serves both.
 */
#include "preview/core/Waveform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace preview {
namespace {

constexpr std::int64_t CanonicalSampleStart = 45;
constexpr std::size_t LastTagPosition = 100;

// A double brought into the range where it converts to a 64-bit position
// without overflow; far beyond any file.
std::int64_t ClampedPosition(double value)
{
    constexpr double Limit = 4e18;
    // clamp lets a NaN through, and converting one to an integer is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<std::int64_t>(std::clamp(value, -Limit, Limit));
}

}  // namespace

std::int64_t SampleStart(std::span<const std::uint8_t> head)
{
    constexpr std::string_view Tag = "data";
    for (std::size_t p = 1; p <= LastTagPosition && p - 1 + Tag.size() <= head.size(); ++p) {
        // A tag at offset 36 is found at p 37 and gives 45, the canonical start.
        if (std::equal(Tag.begin(), Tag.end(), head.begin() + static_cast<std::ptrdiff_t>(p - 1)))
            return static_cast<std::int64_t>(p) + 8;
    }
    return CanonicalSampleStart;
}

std::vector<WaveformSample> PlanWaveform(std::int32_t dataSize, std::int64_t sampleStart,
                                         double shownDataSize, double width)
{
    std::vector<WaveformSample> samples{{sampleStart - 1, 0.0}};
    if (dataSize == 0 || !(width > 0)) return samples;
    const double step = std::max(1.0, dataSize / width);
    // Doubling the whole-number step keeps every offset on a sample boundary. D 10000 on width
    // 1000 gives inc 20: offsets 44, 46, 66, at x 0, 0.2, 2.2.
    const std::int64_t inc = 2 * ClampedPosition(std::floor(step));
    const std::int64_t last = ClampedPosition(std::nearbyint(shownDataSize + double(sampleStart) - 2));
    for (std::int64_t q = sampleStart; q <= last; q += inc) {
        const double x = width * double(q - sampleStart + 2) / dataSize;
        samples.push_back({q + 1, x});
        // A negative D makes x negative, so the loop ends after one sample. Comparing the distance
        // left with `inc` also stops before q could overflow.
        if (x < 0 || x > width || last - q < inc) break;
    }
    return samples;
}

bool IsCanonical16BitMono(std::span<const std::uint8_t> head)
{
    if (head.size() < 44) return false;
    const auto tagAt = [&](std::size_t at, std::string_view tag) {
        return std::equal(tag.begin(), tag.end(), head.begin() + static_cast<std::ptrdiff_t>(at));
    };
    const auto wordAt = [&](std::size_t at) { return head[at] | head[at + 1] << 8; };
    // The chunk size at 16 has four bytes, so its upper half at 18 must be 0.
    return tagAt(0, "RIFF") && tagAt(8, "WAVE") && tagAt(12, "fmt ") && wordAt(16) == 16 && wordAt(18) == 0
           && wordAt(20) == 1 && wordAt(22) == 1 && wordAt(34) == 16 && tagAt(36, "data");
}

std::vector<WaveformFrame> PlanFrames(std::int64_t frames, double width)
{
    std::vector<WaveformFrame> planned{{0, 0.0}};
    if (frames <= 0 || !(width > 0)) return planned;
    const double dataSize = 2 * double(frames);
    // Counted in frames, so half of PlanWaveform's inc: 5000 frames on width 1000 take every tenth
    // frame.
    const auto every = static_cast<std::int64_t>(std::floor(std::max(1.0, dataSize / width)));
    for (std::int64_t frame = 1; frame <= frames; frame += every)
        planned.push_back({frame, width * double(2 * frame) / dataSize});
    return planned;
}

std::int16_t SixteenBitValue(double decoded)
{
    if (std::isnan(decoded)) return 0;
    // Clamped before the cast, since full scale 1.0 becomes 32768, one more than 16 bits hold.
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(decoded * 32768), -32768.0, 32767.0));
}

double SampleY(std::int16_t value, double height)
{
    return height * (32768 - std::int32_t{value}) / 65536.0;
}

}  // namespace preview
