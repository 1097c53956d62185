#include "audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <soxr.h>
#include <vector>

namespace audio {

namespace {

// libsoxr's high quality: aliasing and noise below 20-bit resolution and the
// band kept to 91 % of Nyquist, better than libsamplerate's fastest sinc, at
// a quarter of its cost per voice.
soxr_quality_spec_t Quality() { return soxr_quality_spec(SOXR_HQ, 0); }

// How far a voice may resample. Down to sixteen octaves below its rate:
// libsoxr's cost per output frame grows with the ratio until it all but stops
// (a 1 Hz file played 64 semitones down never finishes a block). Up to eight
// octaves above the output's rate: a sound read that much faster keeps only
// the lowest 1/256 of its band below the output's Nyquist, and the priming
// run's input grows with the ratio.
constexpr double MostSlower = 65536.0;
constexpr double MostFaster = 256.0;

bool Playable(double inputRate, int outputRate)
{
    const double ratio = inputRate / outputRate;
    return ratio >= 1.0 / MostSlower && ratio <= MostFaster;
}

}  // namespace

Voice::Voice(std::shared_ptr<const Sample> sample, VoiceSettings settings, int outputRate, std::shared_ptr<Stream> tail)
    : sample_(std::move(sample)),
      tail_(std::move(tail)),
      channels_(static_cast<std::size_t>(sample_->Channels)),
      gain_(settings.Gain),
      looping_(settings.Loop && sample_->Loop && sample_->Loop->PlayableIn(sample_->FrameCount()))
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
        ratio_ = inputRate / outputRate;
        if (!finished_) Prime();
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
    looping_ = false;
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
    // The streamer stops reading for it at once; the stream itself is let go
    // with the voice, off this thread.
    if (finished_ && tail_) tail_->Abandon();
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
    std::size_t got = 0;
    // The loop lies in the head: its end leads straight back to its start.
    while (looping_ && got < frames) {
        const SampleLoop &loop = *sample_->Loop;
        const std::size_t run = std::min(frames - got, loop.End - position_);
        std::copy_n(sample_->Frames.data() + position_ * channels_, run * channels_, out + got * channels_);
        position_ = position_ + run == loop.End ? loop.Start : position_ + run;
        got += run;
    }
    const std::size_t fromHead = std::min(frames - got, sample_->FrameCount() - position_);
    std::copy_n(sample_->Frames.data() + position_ * channels_, fromHead * channels_, out + got * channels_);
    position_ += fromHead;
    got += fromHead;
    if (got < frames) {
        bool ended = true;
        if (tail_) got += tail_->Read(out + got * channels_, frames - got, ended);
        inputEnded_ = ended;
    }
    return got;
}

// libsoxr grows its buffers as it works, a little at a time over the first
// seconds of a sound. One long run of silence through it here, on the thread
// that makes the voice, grows them at once to a size the audio thread's
// blocks never outgrow; the sound of that silence is dropped ahead of the
// sample's. 8192 frames in (more for a voice that reads faster than it
// plays), and at most 16384 out: for a sample played far below its rate,
// priming costs more than the growth it spares.
void Voice::Prime()
{
    constexpr double InFrames = 8192, MostOutFrames = 16384;
    const auto in = static_cast<std::size_t>(std::min(InFrames * std::max(1.0, ratio_), MostOutFrames * ratio_));
    if (in == 0) return;
    const std::vector<float> silence(in * channels_, 0.0f);
    const std::size_t room = static_cast<std::size_t>(double(in) / ratio_) + BlockFrames;
    std::vector<float> out(room * channels_);
    std::size_t used = 0, made = 0;
    if (soxr_process(resampler_, silence.data(), in, &used, out.data(), room, &made)) return;
    const auto due = static_cast<std::size_t>(std::llround(double(used) / ratio_));
    skip_ = due > made ? due - made : 0;
}

std::size_t Voice::Resample(std::size_t frames)
{
    std::size_t produced = 0;
    while (produced < frames && !drained_) {
        if (inputLeft_ == 0) {
            inputAt_ = 0;
            if (!inputEnded_) {
                inputLeft_ = Pull(input_.data(), BlockFrames);
                pulled_ += inputLeft_;
                if (inputLeft_ == 0 && !inputEnded_) break;  // the reader is behind
            }
            // Past the file's end, silence draws out what the resampler holds
            // (its own flush allocates).
            if (inputLeft_ == 0) {
                input_.fill(0.0f);
                inputLeft_ = BlockFrames;
            }
        }
        float *out = rendered_.data() + produced * channels_;
        std::size_t used = 0, made = 0;
        if (soxr_process(resampler_, input_.data() + inputAt_ * channels_, inputLeft_, &used, out, frames - produced, &made))
            break;
        inputAt_ += used;
        inputLeft_ -= used;
        const std::size_t dropped = std::min(skip_, made);  // the priming silence's
        skip_ -= dropped;
        std::copy(out + dropped * channels_, out + made * channels_, out);
        made -= dropped;
        // With the whole file in, the sound ends where its last frame does.
        const auto total = static_cast<std::size_t>(std::llround(double(pulled_) / ratio_));
        if (inputEnded_ && made_ + made >= total) {
            made = total - std::min(total, made_);
            drained_ = true;
        }
        made_ += made;
        produced += made;
        if (used == 0 && made == 0 && dropped == 0) break;  // nothing moved: try again next block
    }
    return produced;
}

}  // namespace audio
