#include "kit/PitchDetection.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

constexpr double LowestHertz = 25.0;      // below A-1 (27.5 Hz), the lowest sampled notes
constexpr double HighestHertz = 5000.0;
constexpr double Threshold = 0.15;        // YIN's absolute threshold on the normalised difference
constexpr int FrameCount = 12;
constexpr double SilenceRms = 1e-3;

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

// YIN on one frame of `window` samples from `start`: the period in samples, or nothing.
std::optional<double> FramePeriod(const std::vector<float> &x, std::size_t start, std::size_t window,
                                  std::size_t minLag, std::size_t maxLag)
{
    double energy = 0;
    for (std::size_t i = 0; i < window; ++i) energy += double(x[start + i]) * x[start + i];
    if (std::sqrt(energy / double(window)) < SilenceRms) return std::nullopt;

    std::vector<double> d(maxLag + 2, 0.0);
    for (std::size_t lag = 1; lag <= maxLag + 1; ++lag) {
        double sum = 0;
        for (std::size_t i = 0; i < window; ++i) {
            const double diff = double(x[start + i]) - x[start + i + lag];
            sum += diff * diff;
        }
        d[lag] = sum;
    }
    // Cumulative mean normalised difference.
    std::vector<double> cmnd(d.size(), 1.0);
    double running = 0;
    for (std::size_t lag = 1; lag < d.size(); ++lag) {
        running += d[lag];
        cmnd[lag] = running > 0 ? d[lag] * double(lag) / running : 1.0;
    }
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        if (cmnd[lag] >= Threshold) continue;
        while (lag + 1 <= maxLag && cmnd[lag + 1] < cmnd[lag]) ++lag;
        // A parabola through the dip and its neighbours places it between samples.
        const double a = cmnd[lag - 1], b = cmnd[lag], c = cmnd[lag + 1];
        const double bend = a - 2 * b + c;
        const double shift = bend > 0 ? 0.5 * (a - c) / bend : 0.0;
        return double(lag) + std::clamp(shift, -0.5, 0.5);
    }
    return std::nullopt;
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
    return rate / periods[periods.size() / 2];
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
