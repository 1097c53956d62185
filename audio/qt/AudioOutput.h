#pragma once

#include "audio/Mixer.h"

#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>

class SinkFeeder;
class QAudioSink;

// The program's one stream to the system's sound output: a mixer whose sound
// a single long-lived audio sink pulls on a thread of its own, so that
// nothing the event thread does can starve it, and nothing it does can block
// the event thread. Without a sound output the mixer plays to no one.
class AudioOutput {
public:
    static constexpr int Rate = 44100;
    // The sink's buffer: the longest a new sound waits behind silence already handed over.
    static constexpr int BufferMilliseconds = 40;

    // The output every part of the program shares; made on first use and
    // closed when its last user lets it go.
    static std::shared_ptr<AudioOutput> Shared();

    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput &) = delete;
    AudioOutput &operator=(const AudioOutput &) = delete;

    audio::Mixer &Mixer() { return mixer_; }

    // When the stream handed to the sink last turned from silence to sound.
    std::chrono::steady_clock::time_point LastOnset() const;

    // True once the system was asked for its sound output and has none (no
    // sound server, no device): whatever plays is heard by no one.
    bool Missing() const { return missing_.load(); }

private:
    void OpenSink();

    audio::Mixer mixer_{Rate};
    std::atomic<std::chrono::steady_clock::rep> onset_{0};
    std::atomic<bool> missing_{false};
    QThread thread_;
    std::unique_ptr<QObject> host_;  // lives on thread_; the sink's work is queued to it
    // Made, used and dropped on thread_ only.
    QAudioSink *sink_ = nullptr;
    SinkFeeder *feeder_ = nullptr;
};
