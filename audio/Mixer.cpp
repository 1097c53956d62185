#include "audio/Mixer.h"

#include <algorithm>

namespace audio {

Mixer::Mixer(int outputRate, std::size_t maxVoices) : outputRate_(outputRate), maxVoices_(std::max<std::size_t>(maxVoices, 1))
{
    voices_.reserve(maxVoices_);
    retired_.reserve(maxVoices_);
}

void Mixer::DropRetired()
{
    std::vector<Entry> gone;
    gone.reserve(maxVoices_);
    {
        const std::lock_guard lock(mutex_);
        gone.swap(retired_);
    }
}

std::size_t Mixer::FadeFrames() const { return static_cast<std::size_t>(outputRate_) * FadeMilliseconds / 1000; }

VoiceId Mixer::Start(std::shared_ptr<const Sample> sample, VoiceSettings settings, std::shared_ptr<Stream> tail)
{
    DropRetired();
    // Built outside the lock: setting up a resampler allocates.
    auto voice = std::make_unique<Voice>(std::move(sample), settings, outputRate_, std::move(tail));
    std::unique_ptr<Voice> dropped;
    VoiceId id = 0;
    std::function<void()> started;
    {
        const std::lock_guard lock(mutex_);
        if (voices_.size() == maxVoices_) {
            dropped = std::move(voices_.front().Sound);
            voices_.erase(voices_.begin());
        }
        voices_.push_back({++lastId_, std::move(voice)});
        id = lastId_;
        started = started_;
    }
    if (started) started();
    return id;
}

void Mixer::OnStart(std::function<void()> started)
{
    const std::lock_guard lock(mutex_);
    started_ = std::move(started);
}

void Mixer::Release(VoiceId id)
{
    const std::lock_guard lock(mutex_);
    for (Entry &playing : voices_)
        if (playing.Id == id) playing.Sound->Release(FadeFrames());
}

void Mixer::ReleaseAll()
{
    const std::lock_guard lock(mutex_);
    for (Entry &playing : voices_) playing.Sound->Release(FadeFrames());
}

void Mixer::Render(float *stereo, std::size_t frames)
{
    std::fill_n(stereo, 2 * frames, 0.0f);
    const std::lock_guard lock(mutex_);
    for (Entry &playing : voices_) playing.Sound->MixInto(stereo, frames);
    // Ended voices are freed by the next Start, not here: freeing is no work for the audio thread.
    std::size_t kept = 0;
    for (Entry &playing : voices_) {
        if (!playing.Sound->Finished())
            voices_[kept++] = std::move(playing);
        else if (retired_.size() < retired_.capacity())
            retired_.push_back(std::move(playing));
    }
    voices_.resize(kept);
}

std::size_t Mixer::Playing() const
{
    const std::lock_guard lock(mutex_);
    return voices_.size();
}

}  // namespace audio
