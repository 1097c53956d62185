#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace audio {

// Rounds floats (full scale +-1) to 16-bit values, block after block, with
// TPDF dither of one step peak when asked: the sum of two uniform values of
// half a step each. The seed is fixed so that the same sound always comes out
// as the same bytes.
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
