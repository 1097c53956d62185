/*
 * Turns floats into 16-bit values by settling NaN and out-of-range input first, then scaling,
 * dithering if asked and rounding the rest.
 */
#include "audio/Pcm16Quantizer.h"

#include <algorithm>
#include <cmath>

namespace audio {

float WithinFullScale(float value)
{
    // std::clamp would hand NaN back, since its comparisons are all false.
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, -1.0f, 1.0f);
}

void Pcm16Quantizer::Run(const float *in, std::size_t count, std::int16_t *out)
{
    for (std::size_t i = 0; i < count; ++i) {
        const float sample = in[i];
        // Compared so that NaN takes the last branch: it is silence, undithered.
        if (sample >= 1.0f) {
            out[i] = 32767;
        } else if (sample <= -1.0f) {
            out[i] = -32768;
        } else if (!(sample > -1.0f)) {
            out[i] = 0;
        } else {
            double value = static_cast<double>(sample) * 32768.0;
            if (dither_) value += half_(random_) + half_(random_);
            // 0.99999 scales to 32767.67 and rounds to 32768, one too many for 16 bits, hence the
            // clamp.
            out[i] = static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
        }
    }
}

}  // namespace audio
