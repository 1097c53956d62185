/*
 * Voices live in one list, in order of start, under a mutex shared by the rendering thread and
 * those that start or release sounds. Start makes and frees voices outside that lock, and uses the
 * locked part to clear ended voices, make room and append. Render, Release and Playing just walk
 * the list, so an ended voice remains in it until a later Start.
 */
#include "audio/Mixer.h"

#include <algorithm>

namespace audio {

Mixer::Mixer(int outputRate, std::size_t maxVoices) : outputRate_(outputRate), maxVoices_(std::max<std::size_t>(maxVoices, 1))
{
    voices_.reserve(maxVoices_);
}

std::size_t Mixer::FadeFrames() const { return static_cast<std::size_t>(outputRate_) * FadeMilliseconds / 1000; }

VoiceId Mixer::Start(std::shared_ptr<const Sample> sample, VoiceSettings settings, std::shared_ptr<Stream> tail)
{
    // Built outside the lock: setting up a resampler allocates.
    auto voice = std::make_unique<Voice>(std::move(sample), settings, outputRate_, std::move(tail));
    // The voices taken out are freed here, after the lock.
    std::vector<std::unique_ptr<Voice>> gone;
    // At most maxVoices_ voices leave, so this list does not grow under the lock.
    gone.reserve(maxVoices_);
    VoiceId id = 0;
    std::function<void()> started;
    {
        const std::lock_guard lock(mutex_);
        std::size_t kept = 0;
        for (Entry &entry : voices_) {
            if (entry.Sound->Finished())
                gone.push_back(std::move(entry.Sound));
            else
                voices_[kept++] = std::move(entry);
        }
        voices_.resize(kept);
        // With 16 slots and 3 voices ended, 13 stay and none is cut; only when all 16 still sound
        // does the first go.
        if (voices_.size() == maxVoices_) {
            gone.push_back(std::move(voices_.front().Sound));
            voices_.erase(voices_.begin());
        }
        voices_.push_back({++lastId_, std::move(voice)});
        id = lastId_;
        // Copied so that the call below, made without the lock, can use the mixer itself.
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
}

std::size_t Mixer::Playing() const
{
    const std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Entry &entry) { return !entry.Sound->Finished(); }));
}

}  // namespace audio
