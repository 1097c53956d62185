#pragma once

#include "audio/PriorityInheritingMutex.h"
#include "audio/Voice.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace audio {

// Identifies a started voice; never reused within one mixer. 0 is no voice.
using VoiceId = std::uint64_t;

// Voices mixed into one stereo stream at a fixed output rate. Every member
// is thread-safe: the output's thread renders while others start and release
// voices. The lock is held only for as long as a render or a list change, and
// whoever holds it runs at the audio thread's priority while that waits.
class Mixer {
public:
    static constexpr std::size_t DefaultVoices = 16;
    // A released voice fades out over this long, so that it ends without a click.
    static constexpr int FadeMilliseconds = 10;

    explicit Mixer(int outputRate, std::size_t maxVoices = DefaultVoices);

    int OutputRate() const { return outputRate_; }

    // Starts `sample` from its beginning, and when it is a file's head only,
    // goes on with `tail`. With every voice busy the oldest one is cut short
    // to make room.
    VoiceId Start(std::shared_ptr<const Sample> sample, VoiceSettings settings, std::shared_ptr<Stream> tail = nullptr);

    // Calls `started` (on the starting thread, outside the lock) after every
    // Start: an output that closes while nothing plays opens again.
    void OnStart(std::function<void()> started);

    // Fades the voice out; nothing when it has already ended.
    void Release(VoiceId id);
    void ReleaseAll();

    // Writes the next `frames` stereo frames (interleaved left/right) of the
    // mix into `stereo`, silence where nothing plays.
    void Render(float *stereo, std::size_t frames);

    // Voices still sounding, fading ones included.
    std::size_t Playing() const;

private:
    struct Entry {
        VoiceId Id;
        std::unique_ptr<Voice> Sound;
    };

    std::size_t FadeFrames() const;

    const int outputRate_;
    const std::size_t maxVoices_;
    mutable PriorityInheritingMutex mutex_;
    // Oldest first. An ended voice stays until the next Start takes it out,
    // so that a voice is never freed on the audio thread.
    std::vector<Entry> voices_;
    VoiceId lastId_ = 0;
    std::function<void()> started_;
};

}  // namespace audio
