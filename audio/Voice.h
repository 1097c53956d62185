#pragma once

#include "audio/Sample.h"
#include "audio/Stream.h"

#include <array>
#include <cstddef>
#include <memory>

struct soxr;

namespace audio {

// How a voice plays its sample.
struct VoiceSettings {
    float Gain = 1.0f;
    // 1 plays the sample at its own pitch, 2 an octave higher (and twice as
    // fast), 2^(n/12) n semitones higher.
    double Pitch = 1.0;
    // Whether the sample's loop repeats until the voice is released, as a
    // held note's does; a file previewed plays once.
    bool Loop = false;
};

// One sample playing from its start at the mixer's output rate, resampled by
// libsoxr unless it already matches; when the sample is a file's head only,
// the rest comes from `tail`. A looping voice goes back from its loop's end
// to its start, frame for frame, until released; then it plays on from
// where it is while it fades. Made and dropped outside the audio thread (the
// resampler allocates, and grows its buffers while it is young: the voice
// grows them first); MixInto neither allocates, frees nor waits. Not
// thread-safe: the mixer owns it.
class Voice {
public:
    // Output frames rendered at a time.
    static constexpr std::size_t BlockFrames = 256;

    Voice(std::shared_ptr<const Sample> sample, VoiceSettings settings, int outputRate,
          std::shared_ptr<Stream> tail = nullptr);
    ~Voice();
    Voice(const Voice &) = delete;
    Voice &operator=(const Voice &) = delete;

    // Adds the next `frames` stereo frames of the sound into `stereo`
    // (interleaved left/right); a mono sample sounds on both sides. Where the
    // tail's reader has fallen behind, the voice is silent but goes on.
    void MixInto(float *stereo, std::size_t frames);

    // Fades the sound out over `frames` output frames, then ends it; the loop repeats no more.
    void Release(std::size_t frames);

    bool Finished() const { return finished_; }
    bool Released() const { return fadeLength_ > 0; }

private:
    std::size_t Render(std::size_t frames);
    std::size_t Pull(float *out, std::size_t frames);
    std::size_t Resample(std::size_t frames);
    void Prime();
    float FadeGain();

    std::shared_ptr<const Sample> sample_;
    std::shared_ptr<Stream> tail_;
    const std::size_t channels_;
    float gain_;
    soxr *resampler_ = nullptr;
    double ratio_ = 1.0;        // input frames per output frame
    std::size_t skip_ = 0;      // output frames of the priming silence still to drop
    std::size_t pulled_ = 0;    // frames of the file handed to the resampler
    std::size_t made_ = 0;      // output frames of the file handed out
    std::size_t position_ = 0;  // in the head's frames
    bool looping_ = false;
    bool inputEnded_ = false;   // every frame of the file has been pulled
    bool drained_ = false;      // and the resampler has handed out all it held
    std::array<float, 2 * BlockFrames> input_{};
    std::size_t inputAt_ = 0, inputLeft_ = 0;  // frames of input_ not yet resampled
    std::array<float, 2 * BlockFrames> rendered_{};
    std::size_t fadeLength_ = 0;
    std::size_t fadeLeft_ = 0;
    bool finished_ = false;
};

}  // namespace audio
