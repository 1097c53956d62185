#include "preview/core/Waveform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace preview {
namespace {

constexpr std::int64_t CanonicalSampleStart = 45;
constexpr std::size_t LastTagPosition = 100;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// The length of the number at the start of `text`: sign, digits, fraction, exponent.
std::size_t NumberLength(std::string_view text)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t digitsFrom = at;
    at = SkipDigits(text, at);
    if (at < text.size() && text[at] == '.') at = SkipDigits(text, at + 1);
    if (at == digitsFrom || (at == digitsFrom + 1 && text[digitsFrom] == '.')) return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t end = SkipDigits(text, exponent);
        if (end > exponent) at = end;
    }
    return at;
}

// A double brought into the range where it converts to a 64-bit position
// without overflow; far beyond any file.
std::int64_t ClampedPosition(double value)
{
    constexpr double Limit = 4e18;
    if (std::isnan(value)) return 0;
    return static_cast<std::int64_t>(std::clamp(value, -Limit, Limit));
}

}  // namespace

std::int64_t SampleStart(std::span<const std::uint8_t> head)
{
    constexpr std::string_view Tag = "data";
    for (std::size_t p = 1; p <= LastTagPosition && p - 1 + Tag.size() <= head.size(); ++p) {
        if (std::equal(Tag.begin(), Tag.end(), head.begin() + static_cast<std::ptrdiff_t>(p - 1)))
            return static_cast<std::int64_t>(p) + 8;
    }
    return CanonicalSampleStart;
}

double LeadingNumber(std::string_view text)
{
    const std::size_t blanks = text.find_first_not_of(" \t");
    if (blanks == std::string_view::npos) return 0;
    text.remove_prefix(blanks);
    std::string number(text.substr(0, NumberLength(text)));
    if (number.empty()) return 0;
    // from_chars takes no leading "+".
    if (number.front() == '+') number.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small: the sign and the exponent's sign tell which.
        const bool negative = number.front() == '-';
        const bool tiny = number.find("e-") != std::string::npos || number.find("E-") != std::string::npos;
        if (tiny) return 0;
        return negative ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
    }
    return error == std::errc() ? value : 0;
}

std::vector<WaveformSample> PlanWaveform(std::int32_t dataSize, std::int64_t sampleStart,
                                         double shownDataSize, double width)
{
    std::vector<WaveformSample> samples{{sampleStart - 1, 0.0}};
    if (dataSize == 0 || !(width > 0)) return samples;
    const double step = std::max(1.0, dataSize / width);
    const std::int64_t inc = 2 * ClampedPosition(std::floor(step));
    const std::int64_t last = ClampedPosition(std::nearbyint(shownDataSize + double(sampleStart) - 2));
    for (std::int64_t q = sampleStart; q <= last; q += inc) {
        const double x = width * double(q - sampleStart + 2) / dataSize;
        samples.push_back({q + 1, x});
        if (x < 0 || x > width || last - q < inc) break;
    }
    return samples;
}

double SampleY(std::int16_t value, double height)
{
    return height * (32768 - std::int32_t{value}) / 65536.0;
}

}  // namespace preview
