#include "audio/Pcm16Quantizer.h"

#include <algorithm>
#include <cmath>

namespace audio {

void Pcm16Quantizer::Run(const float *in, std::size_t count, std::int16_t *out)
{
    for (std::size_t i = 0; i < count; ++i) {
        double value = static_cast<double>(in[i]) * 32768.0;
        if (dither_) value += half_(random_) + half_(random_);
        out[i] = static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
    }
}

}  // namespace audio
