#pragma once

#include "audio/MasterStage.h"
#include "audio/Mixer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// The program's one stream to the sound server (PulseAudio, or PipeWire
// through pipewire-pulse): a mixer whose sound the server pulls through its
// write request, on the one audio thread of PulseAudio's client loop, raised
// to real-time priority where the system allows. The stream is opened when
// something is first about to play and paused (corked) once the mixer has
// been silent for a while, so an idle program spends nothing on sound; the
// next sound drops the silence it holds and resumes it. It is never closed
// and opened again between sounds: a new stream's first sound could come
// while the old one was being taken down. Without a server the mixer plays
// to no one.
class AudioOutput {
public:
    static constexpr int Rate = 44100;

    // How much sound the server holds ahead. Previewing can wait: a large
    // buffer rides out a busy machine. Playing the kit wants a short one.
    // The server's requests pass through its main thread, which is no
    // real-time thread: on a busy machine it let them wait up to 116 ms, and
    // 60 ms then lost sound now and then. 150 ms rode that out, but a chord
    // pressed after silence came apart: the new stream filled a whole buffer
    // with the first key before the second key's voice was there.
    enum class Latency { Relaxed, Low };
    static constexpr int RelaxedMilliseconds = 200;
    static constexpr int LowMilliseconds = 60;
    // Silence after the last sound (and after the last Wake) before the stream pauses.
    static constexpr int IdleMilliseconds = 2000;

    // The output every part of the program shares; made on first use and
    // closed when its last user lets it go.
    static std::shared_ptr<AudioOutput> Shared();

    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput &) = delete;
    AudioOutput &operator=(const AudioOutput &) = delete;

    audio::Mixer &Mixer() { return mixer_; }

    // Opens or resumes the stream, or keeps it playing, for sound about to
    // start; a Low latency shortens the buffer of a stream playing with a
    // Relaxed one, and a silent stream takes the latency asked. A
    // sound started on the mixer wakes the output with the latency asked last.
    void Wake(Latency latency);
    // Asks for `latency` from the next sound started on the mixer on,
    // without opening anything: a stream opened before its sound is ready
    // would only queue silence ahead of it.
    void Prefer(Latency latency) { asked_ = latency; }

    // Whether a sound server takes the sound; waits for the first answer
    // (a local server answers in milliseconds) for at most a second.
    bool Available();

    // True once the sound server has answered that it is not there: whatever
    // plays is heard by no one. Never waits.
    bool Missing();

    // When the stream handed to the server last turned from silence to sound.
    std::chrono::steady_clock::time_point LastOnset() const;

    // Whether the audio thread runs at real-time priority, once the stream has run.
    bool Realtime() const { return realtime_; }

    // How the server was fed, for measuring: the times it ran out of sound
    // while playing, and the longest wait between two of its requests.
    int Underflows() const { return underflows_; }
    std::chrono::microseconds LongestRequestGap() const { return std::chrono::microseconds(longestGap_.load()); }

private:
    enum class State { Connecting, Ready, Failed };

    // These run with the client loop locked, or on its thread.
    void Connect();
    void OpenStream();
    void CloseStream();
    void PauseIfIdle();
    void Pause();
    void Resume();
    void SetBuffer(Latency latency);
    void Write(std::size_t bytes);
    bool Idle() const;
    static void OnContextState(pa_context *context, void *self);
    static void OnStreamState(pa_stream *stream, void *self);
    static void OnWrite(pa_stream *stream, std::size_t bytes, void *self);
    static void OnUnderflow(pa_stream *stream, void *self);

    audio::Mixer mixer_{Rate};
    audio::MasterStage master_{Rate};
    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    State state_ = State::Connecting;
    std::condition_variable answered_;
    std::mutex answerMutex_;
    bool woken_ = false;  // a Wake waits for the stream to open
    std::atomic<Latency> asked_ = Latency::Relaxed;  // read by the mixer's start hook
    Latency streamLatency_ = Latency::Relaxed;
    std::chrono::steady_clock::time_point lastWake_{};
    std::size_t silentFrames_ = 0;
    bool sounding_ = false;
    bool paused_ = false;  // the stream is corked: idle
    bool triedRealtime_ = false;
    std::atomic<bool> realtime_ = false;
    std::atomic<std::chrono::steady_clock::rep> onset_{0};
    std::atomic<int> underflows_{0};
    std::chrono::steady_clock::time_point lastRequest_{};
    std::atomic<std::int64_t> longestGap_{0};  // microseconds
};
