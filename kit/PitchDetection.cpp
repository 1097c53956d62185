#include "kit/PitchDetection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace kit {

namespace {

constexpr double LowestHertz = 25.0;      // below A-1 (27.5 Hz), the lowest sampled notes
constexpr double HighestHertz = 5000.0;
constexpr double Threshold = 0.15;        // YIN's absolute threshold on the normalised difference
constexpr int FrameCount = 12;
constexpr double SilenceRms = 1e-3;
constexpr std::size_t HarmonicWindow = 8192;  // samples of the middle of the input weighed for partials
constexpr int HarmonicCount = 16;
constexpr double FaintOddShare = 0.025;  // the share that did best over two SoundFonts (bench_pitch)
constexpr double FundamentalFloor = 1e-6;     // -60 dB: the fundamental is missing, not weak
constexpr double SubOctaveFloor = 1e-3;       // -30 dB: an octave below sounds, not a mere hum

// Rates above 24 kHz are halved by averaging pairs until they are not: the
// lowest notes' periods then fit a shorter window, and each halving cuts the
// search to a quarter.
std::vector<float> Decimated(std::vector<float> samples, int &rate)
{
    while (rate > 24000) {
        std::vector<float> half(samples.size() / 2);
        for (std::size_t i = 0; i < half.size(); ++i) half[i] = 0.5f * (samples[2 * i] + samples[2 * i + 1]);
        samples = std::move(half);
        rate /= 2;
    }
    return samples;
}

// The squared difference between the frame and itself `lag` samples later.
double Difference(const std::vector<float> &x, std::size_t start, std::size_t window, std::size_t lag)
{
    double sum = 0;
    // Summed in vector lanes: the order of a sum of squares does not matter to YIN's threshold.
#pragma omp simd reduction(+ : sum)
    for (std::size_t i = 0; i < window; ++i) {
        const double diff = double(x[start + i]) - x[start + i + lag];
        sum += diff * diff;
    }
    return sum;
}

// YIN on one frame of `window` samples from `start`: the period in samples, or nothing.
// The normalised difference of a lag depends only on the lags before it, so
// the lags are worked out one by one and the search stops at the first dip:
// a high note costs a few of the low notes' hundreds of lags.
std::optional<double> FramePeriod(const std::vector<float> &x, std::size_t start, std::size_t window,
                                  std::size_t minLag, std::size_t maxLag)
{
    double energy = 0;
    for (std::size_t i = 0; i < window; ++i) energy += double(x[start + i]) * x[start + i];
    if (std::sqrt(energy / double(window)) < SilenceRms) return std::nullopt;

    // Cumulative mean normalised difference, filled up to `known`.
    std::vector<double> cmnd(maxLag + 2, 1.0);
    std::size_t known = 0;
    double running = 0;
    const auto upTo = [&](std::size_t lag) {
        for (; known < lag; ++known) {
            const double d = Difference(x, start, window, known + 1);
            running += d;
            cmnd[known + 1] = running > 0 ? d * double(known + 1) / running : 1.0;
        }
        return cmnd[lag];
    };
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        if (upTo(lag) >= Threshold) continue;
        while (lag + 1 <= maxLag && upTo(lag + 1) < cmnd[lag]) ++lag;
        // A parabola through the dip and its neighbours places it between samples.
        const double a = cmnd[lag - 1], b = cmnd[lag], c = upTo(lag + 1);
        const double bend = a - 2 * b + c;
        const double shift = bend > 0 ? 0.5 * (a - c) / bend : 0.0;
        return double(lag) + std::clamp(shift, -0.5, 0.5);
    }
    return std::nullopt;
}

// The power of a partial near `hertz`, by Goertzel's recurrence: a sound's
// partials stray a little from exact multiples of the pitch found, so the
// strongest of a few neighbouring frequencies counts. The neighbours run
// side by side through one pass over the frame, as their recurrences are
// independent.
double PartialPower(const std::vector<double> &frame, double hertz, int rate)
{
    constexpr std::array<double, 5> Strays{-0.004, -0.002, 0.0, 0.002, 0.004};
    std::array<double, Strays.size()> coefficient{}, s1{}, s2{};
    for (std::size_t j = 0; j < Strays.size(); ++j) {
        const double near = hertz * (1 + Strays[j]);
        coefficient[j] = 2 * std::cos(2 * M_PI * near / rate);
    }
    for (const double v : frame) {
#pragma omp simd
        for (std::size_t j = 0; j < Strays.size(); ++j) {
            const double s = v + coefficient[j] * s1[j] - s2[j];
            s2[j] = s1[j];
            s1[j] = s;
        }
    }
    double strongest = 0;
    for (std::size_t j = 0; j < Strays.size(); ++j)
        strongest = std::max(strongest, s1[j] * s1[j] + s2[j] * s2[j] - coefficient[j] * s1[j] * s2[j]);
    return strongest;
}

// The partials' powers of one frame, each worked out once: the octave
// check weighs the partials of a pitch and of the octave below it, whose
// even partials are the same frequencies.
class Partials {
public:
    Partials(const std::vector<double> &frame, int rate) : frame_(frame), rate_(rate) {}

    double operator()(double hertz)
    {
        const auto [it, fresh] = known_.try_emplace(hertz, 0.0);
        if (fresh) it->second = PartialPower(frame_, hertz, rate_);
        return it->second;
    }
    int Rate() const { return rate_; }

private:
    const std::vector<double> &frame_;
    int rate_;
    std::map<double, double> known_;
};

// Whether the partials back `hertz` as the pitch heard: its own fundamental
// must sound (not below `floor` times its strongest partial's power), and
// its odd partials must carry at least FaintOddShare of the power of its
// even ones, or the sound is heard an octave higher.
bool Heard(Partials &partials, double hertz, double floor = FundamentalFloor)
{
    double odd = 0, even = 0, strongest = 0, fundamental = 0;
    for (int k = 1; k <= HarmonicCount && k * hertz < 0.45 * partials.Rate(); ++k) {
        const double power = partials(k * hertz);
        (k % 2 ? odd : even) += power;
        strongest = std::max(strongest, power);
        if (k == 1) fundamental = power;
    }
    return fundamental >= floor * strongest && odd >= FaintOddShare * even;
}

// YIN takes the first period over which the waveform nearly repeats. A
// fundamental far below strong second and third harmonics lets it take half
// the period (an octave high); a mutation stop a fifth above an organ's
// pitch, or a quiet sub-octave, makes the whole waveform repeat only over
// twice the period (an octave low). The partials decide: an octave below is
// taken when it is heard, and the pitch moves up while it is not.
double OctaveByHarmonics(const std::vector<float> &x, int rate, double hertz)
{
    const std::size_t n = std::min<std::size_t>(x.size(), HarmonicWindow);
    const std::size_t start = (x.size() - n) / 2;
    std::vector<double> frame(n);
    for (std::size_t i = 0; i < n; ++i)
        frame[i] = x[start + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(n - 1)));
    Partials partials(frame, rate);
    if (hertz / 2 >= LowestHertz && Heard(partials, hertz / 2, SubOctaveFloor)) return hertz / 2;
    while (2 * hertz < HighestHertz && !Heard(partials, hertz)) hertz *= 2;
    return hertz;
}

}  // namespace

std::optional<double> DetectPitch(const std::vector<float> &input, int inputRate)
{
    if (inputRate <= 0) return std::nullopt;
    int rate = inputRate;
    const std::vector<float> x = Decimated(input, rate);
    const auto minLag = static_cast<std::size_t>(std::max(2.0, rate / HighestHertz));
    const auto maxLag = static_cast<std::size_t>(rate / LowestHertz);
    const std::size_t window = maxLag;
    const std::size_t span = window + maxLag + 2;
    if (x.size() < span) return std::nullopt;

    std::vector<double> periods;
    const std::size_t room = x.size() - span;
    for (int f = 0; f < FrameCount; ++f) {
        const std::size_t start = room * static_cast<std::size_t>(f) / (FrameCount - 1);
        if (const auto period = FramePeriod(x, start, window, minLag, maxLag)) periods.push_back(*period);
    }
    // A pitched sample has a clear period in most frames; noise in few or none.
    if (periods.size() * 2 <= static_cast<std::size_t>(FrameCount)) return std::nullopt;
    std::nth_element(periods.begin(), periods.begin() + static_cast<long>(periods.size() / 2), periods.end());
    return OctaveByHarmonics(x, rate, rate / periods[periods.size() / 2]);
}

std::optional<int> NearestNote(double hertz)
{
    if (!(hertz > 0)) return std::nullopt;
    const long note = std::lround(69 + 12 * std::log2(hertz / 440.0));
    if (note < 0 || note > 127) return std::nullopt;
    return static_cast<int>(note);
}

bool MoreThanASemitoneFrom(double hertz, double note)
{
    return std::abs(69 + 12 * std::log2(hertz / 440.0) - note) > 1.0;
}

}  // namespace kit
