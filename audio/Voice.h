#pragma once

#include "audio/Sample.h"

#include <cstddef>
#include <memory>
#include <vector>

struct SRC_STATE_tag;

namespace audio {

// How a voice plays its sample.
struct VoiceSettings {
    float Gain = 1.0f;
    // 1 plays the sample at its own pitch, 2 an octave higher (and twice as
    // fast), 2^(n/12) n semitones higher.
    double Pitch = 1.0;
};

// One sample playing from its start at the mixer's output rate, resampled by
// libsamplerate unless it already matches. Not thread-safe: the mixer owns it.
class Voice {
public:
    Voice(std::shared_ptr<const Sample> sample, VoiceSettings settings, int outputRate);
    ~Voice();
    Voice(const Voice &) = delete;
    Voice &operator=(const Voice &) = delete;

    // Adds the next `frames` stereo frames of the sound into `stereo`
    // (interleaved left/right); a mono sample sounds on both sides.
    void MixInto(float *stereo, std::size_t frames);

    // Fades the sound out over `frames` output frames, then ends it.
    void Release(std::size_t frames);

    bool Finished() const { return finished_; }
    bool Released() const { return fadeLength_ > 0; }

private:
    std::size_t Render(std::size_t frames);
    std::size_t Copy(std::size_t frames);
    std::size_t Resample(std::size_t frames);
    float FadeGain();

    std::shared_ptr<const Sample> sample_;
    float gain_;
    double ratio_;  // output frames per input frame
    SRC_STATE_tag *resampler_ = nullptr;
    std::size_t position_ = 0;  // in input frames
    std::vector<float> rendered_;
    std::size_t fadeLength_ = 0;
    std::size_t fadeLeft_ = 0;
    bool finished_ = false;
};

}  // namespace audio
