#pragma once

#include "audio/DiskStreamer.h"
#include "audio/Mixer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace audio {

// Plays one file at a time through a mixer, at the file's own pitch. Play
// returns at once: a worker thread of this player's decodes the file's head
// and starts it, and the rest streams from the file while it plays, so that
// a long file starts as soon as a short one and plays whole. A newer Play
// makes an older decode that has not finished give up.
class FilePlayer {
public:
    // Frames decoded before the sound starts: far more than the streamer needs to read ahead.
    static constexpr std::size_t HeadFrames = 32768;

    explicit FilePlayer(Mixer &mixer);
    // Waits for the worker, which gives up its decode within one chunk.
    ~FilePlayer();
    FilePlayer(const FilePlayer &) = delete;
    FilePlayer &operator=(const FilePlayer &) = delete;

    // Fades out the sound playing and starts `path`, once decoded. A missing
    // or undecodable file gives silence.
    void Play(const std::string &path);

    // Fades out the sound playing and drops a decode under way.
    void Stop();

private:
    void Work();
    void StartDecoded(const std::string &path, std::uint64_t request);

    Mixer &mixer_;
    DiskStreamer streamer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::string> pending_;
    std::atomic<std::uint64_t> request_ = 0;  // counts Play and Stop calls
    VoiceId voice_ = 0;
    bool quitting_ = false;
    std::thread worker_;
};

}  // namespace audio
