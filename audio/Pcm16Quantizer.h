#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace audio {

// A float sample as full scale can hold it: NaN is silence, and anything
// beyond full scale (infinities too) is full scale of its sign. A resampler
// is given only such values, so that one bad sample cannot spread.
float WithinFullScale(float value);

// Rounds floats (full scale +-1) to 16-bit values, block after block, with
// TPDF dither of one step peak when asked: the sum of two uniform values of
// half a step each. NaN becomes 0 and values at or beyond full scale become
// 32767 or -32768 before any dither, so that nothing wraps to the other
// sign. The seed is fixed so that the same sound always comes out as the
// same bytes.
class Pcm16Quantizer {
public:
    explicit Pcm16Quantizer(bool dither) : dither_(dither) {}

    void Run(const float *in, std::size_t count, std::int16_t *out);

private:
    bool dither_;
    std::minstd_rand random_{0x51ed};
    std::uniform_real_distribution<double> half_{-0.5, 0.5};
};

}  // namespace audio
