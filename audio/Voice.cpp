#include "audio/Voice.h"

#include <algorithm>
#include <samplerate.h>

namespace audio {

namespace {

// The fastest of libsamplerate's band-limited converters: clean enough for
// previewing and cheap enough for many voices at once.
constexpr int Converter = SRC_SINC_FASTEST;

}  // namespace

Voice::Voice(std::shared_ptr<const Sample> sample, VoiceSettings settings, int outputRate)
    : sample_(std::move(sample)),
      gain_(settings.Gain),
      ratio_(static_cast<double>(outputRate) / (sample_->Rate * settings.Pitch))
{
    if (ratio_ != 1.0) {
        int error = 0;
        resampler_ = src_new(Converter, sample_->Channels, &error);
        // Beyond libsamplerate's range of ratios, or out of memory: no sound.
        if (!resampler_ || !src_is_valid_ratio(ratio_)) finished_ = true;
    }
    if (sample_->FrameCount() == 0) finished_ = true;
}

Voice::~Voice()
{
    if (resampler_) src_delete(resampler_);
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
    if (finished_) return;
    const std::size_t got = Render(frames);
    const int channels = sample_->Channels;
    for (std::size_t i = 0; i < got; ++i) {
        const float gain = gain_ * FadeGain();
        const float left = rendered_[i * channels];
        const float right = rendered_[i * channels + channels - 1];
        stereo[2 * i] += gain * left;
        stereo[2 * i + 1] += gain * right;
    }
    if (got < frames || (Released() && fadeLeft_ == 0)) finished_ = true;
}

// Puts up to `frames` output frames into rendered_; fewer once the sound ends.
std::size_t Voice::Render(std::size_t frames)
{
    rendered_.resize(frames * static_cast<std::size_t>(sample_->Channels));
    return resampler_ ? Resample(frames) : Copy(frames);
}

std::size_t Voice::Copy(std::size_t frames)
{
    const std::size_t count = std::min(frames, sample_->FrameCount() - position_);
    const auto channels = static_cast<std::size_t>(sample_->Channels);
    std::copy_n(sample_->Frames.begin() + static_cast<std::ptrdiff_t>(position_ * channels), count * channels,
                rendered_.begin());
    position_ += count;
    return count;
}

std::size_t Voice::Resample(std::size_t frames)
{
    const auto channels = static_cast<std::size_t>(sample_->Channels);
    std::size_t produced = 0;
    while (produced < frames) {
        SRC_DATA data{};
        data.data_in = sample_->Frames.data() + position_ * channels;
        data.input_frames = static_cast<long>(sample_->FrameCount() - position_);
        data.data_out = rendered_.data() + produced * channels;
        data.output_frames = static_cast<long>(frames - produced);
        data.end_of_input = 1;  // all that is left of the sample is handed over every time
        data.src_ratio = ratio_;
        if (src_process(resampler_, &data) != 0) break;
        position_ += static_cast<std::size_t>(data.input_frames_used);
        produced += static_cast<std::size_t>(data.output_frames_gen);
        if (data.output_frames_gen == 0) break;
    }
    return produced;
}

}  // namespace audio
