#include "audio/Voice.h"

#include <algorithm>
#include <soxr.h>

namespace audio {

namespace {

// libsoxr's high quality: aliasing and noise below 20-bit resolution and the
// band kept to 91 % of Nyquist, better than libsamplerate's fastest sinc, at
// a quarter of its cost per voice.
soxr_quality_spec_t Quality() { return soxr_quality_spec(SOXR_HQ, 0); }

// Sixteen octaves either way. libsoxr's cost per output frame grows with the
// ratio until it all but stops (a 1 Hz file played 64 semitones down never
// finishes a block), and nothing beyond this is audible.
constexpr double MaxRatio = 65536.0;

bool Playable(double inputRate, int outputRate)
{
    const double ratio = inputRate / outputRate;
    return ratio >= 1.0 / MaxRatio && ratio <= MaxRatio;
}

}  // namespace

Voice::Voice(std::shared_ptr<const Sample> sample, VoiceSettings settings, int outputRate, std::shared_ptr<Stream> tail)
    : sample_(std::move(sample)),
      tail_(std::move(tail)),
      channels_(static_cast<std::size_t>(sample_->Channels)),
      gain_(settings.Gain)
{
    const double inputRate = sample_->Rate * settings.Pitch;
    if (!Playable(inputRate, outputRate)) {
        finished_ = true;
        return;
    }
    if (inputRate != outputRate) {
        const soxr_quality_spec_t quality = Quality();
        soxr_error_t error = nullptr;
        resampler_ = soxr_create(inputRate, outputRate, static_cast<unsigned>(channels_), &error, nullptr, &quality, nullptr);
        // A ratio libsoxr refuses, or out of memory: no sound.
        if (error || !resampler_) finished_ = true;
    }
    if (sample_->FrameCount() == 0 || channels_ < 1 || channels_ > 2) finished_ = true;
}

Voice::~Voice()
{
    if (resampler_) soxr_delete(resampler_);
}

void Voice::Release(std::size_t frames)
{
    if (Released()) return;
    fadeLength_ = fadeLeft_ = std::max<std::size_t>(frames, 1);
}

float Voice::FadeGain()
{
    if (!Released()) return 1.0f;
    if (fadeLeft_ == 0) return 0.0f;
    return static_cast<float>(fadeLeft_--) / static_cast<float>(fadeLength_);
}

void Voice::MixInto(float *stereo, std::size_t frames)
{
    for (std::size_t done = 0; done < frames && !finished_;) {
        const std::size_t block = std::min(BlockFrames, frames - done);
        const std::size_t got = Render(block);
        float *out = stereo + 2 * done;
        for (std::size_t i = 0; i < got; ++i) {
            const float gain = gain_ * FadeGain();
            out[2 * i] += gain * rendered_[i * channels_];
            out[2 * i + 1] += gain * rendered_[i * channels_ + channels_ - 1];
        }
        // A reader that fell behind costs the rest of the block: silence, time goes on.
        for (std::size_t i = got; i < block && !drained_; ++i) FadeGain();
        if (drained_ && got < block) finished_ = true;
        if (Released() && fadeLeft_ == 0) finished_ = true;
        done += block;
    }
    // Let go at once, so that the streamer stops reading for it; the streamer
    // holds the stream too, so this never frees it here.
    if (finished_) tail_.reset();
}

// Puts up to `frames` (at most a block) output frames into rendered_.
std::size_t Voice::Render(std::size_t frames)
{
    if (resampler_) return Resample(frames);
    const std::size_t got = Pull(rendered_.data(), frames);
    if (inputEnded_) drained_ = true;
    return got;
}

// Up to `frames` frames of the file from where the voice is: the head, then the tail.
std::size_t Voice::Pull(float *out, std::size_t frames)
{
    const std::size_t fromHead = std::min(frames, sample_->FrameCount() - position_);
    std::copy_n(sample_->Frames.data() + position_ * channels_, fromHead * channels_, out);
    position_ += fromHead;
    std::size_t got = fromHead;
    if (got < frames) {
        bool ended = true;
        if (tail_) got += tail_->Read(out + got * channels_, frames - got, ended);
        inputEnded_ = ended;
    }
    return got;
}

std::size_t Voice::Resample(std::size_t frames)
{
    std::size_t produced = 0;
    while (produced < frames) {
        if (inputLeft_ == 0 && !inputEnded_) {
            inputAt_ = 0;
            inputLeft_ = Pull(input_.data(), BlockFrames);
            if (inputLeft_ == 0 && !inputEnded_) break;  // the reader is behind
        }
        // No more input is told by a null buffer; the resampler then hands out what it holds.
        const float *in = inputLeft_ > 0 ? input_.data() + inputAt_ * channels_ : nullptr;
        std::size_t used = 0, made = 0;
        if (soxr_process(resampler_, in, inputLeft_, &used, rendered_.data() + produced * channels_, frames - produced,
                         &made))
            break;
        inputAt_ += used;
        inputLeft_ -= used;
        produced += made;
        if (!in && made == 0) {
            drained_ = true;
            break;
        }
        if (used == 0 && made == 0) break;  // nothing moved: try again next block

    }
    return produced;
}

}  // namespace audio
