#pragma once

#include "audio/Sample.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

// Measures on generated and rendered sound for the engine's tests.
namespace signals {

// A mono sine sample.
inline std::shared_ptr<const audio::Sample> SineSample(double hertz, double seconds, int rate, float amplitude = 0.5f)
{
    auto sample = std::make_shared<audio::Sample>();
    sample->Rate = rate;
    sample->Channels = 1;
    for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * rate); ++i)
        sample->Frames.push_back(amplitude * static_cast<float>(std::sin(2 * M_PI * hertz * double(i) / rate)));
    return sample;
}

// Every `stride`-th value from `first` on, of interleaved values.
inline std::vector<float> Channel(const std::vector<float> &values, int stride, int first)
{
    std::vector<float> out;
    for (std::size_t i = static_cast<std::size_t>(first); i < values.size(); i += static_cast<std::size_t>(stride))
        out.push_back(values[i]);
    return out;
}

// The frequency of a tone, from its rising zero crossings.
inline double Frequency(const std::vector<float> &values, int rate)
{
    std::size_t first = 0, last = 0, crossings = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i - 1] < 0 && values[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    return crossings < 2 ? 0 : double(crossings - 1) * rate / double(last - first);
}

inline float Peak(const std::vector<float> &values, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    float peak = 0;
    for (std::size_t i = from; i < std::min(to, values.size()); ++i) peak = std::max(peak, std::abs(values[i]));
    return peak;
}

// How many values until the last one that is not silent, plus one.
inline std::size_t SoundingLength(const std::vector<float> &values)
{
    std::size_t length = values.size();
    while (length > 0 && std::abs(values[length - 1]) < 1e-4f) --length;
    return length;
}

}  // namespace signals
