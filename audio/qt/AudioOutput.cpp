#include "audio/qt/AudioOutput.h"

#include "audio/qt/RealtimeThread.h"

#include <algorithm>
#include <pulse/pulseaudio.h>

namespace {

constexpr std::size_t FrameBytes = 2 * sizeof(float);

// Holds the client loop's lock: the audio thread runs only between callbacks.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop *loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock &) = delete;
    LoopLock &operator=(const LoopLock &) = delete;

private:
    pa_threaded_mainloop *loop_;
};

std::uint32_t BytesFor(int milliseconds) { return static_cast<std::uint32_t>(AudioOutput::Rate * milliseconds / 1000 * FrameBytes); }

int MillisecondsFor(AudioOutput::Latency latency)
{
    return latency == AudioOutput::Latency::Low ? AudioOutput::LowMilliseconds : AudioOutput::RelaxedMilliseconds;
}

void Drop(pa_operation *operation)
{
    if (operation) pa_operation_unref(operation);
}

std::size_t BufferFrames(AudioOutput::Latency latency) { return std::size_t{AudioOutput::Rate} * MillisecondsFor(latency) / 1000; }

// The server holds `milliseconds` of the stream's sound, besides the sink's
// own latency, and asks for more in quarters of it. Asking the sink to
// shorten its latency to fit (PA_STREAM_ADJUST_LATENCY) lost sound under
// load even at real-time priority.
pa_buffer_attr BufferFor(AudioOutput::Latency latency)
{
    const int milliseconds = MillisecondsFor(latency);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = BytesFor(milliseconds);
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = BytesFor(milliseconds / 4);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    return attr;
}

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::Shared()
{
    static std::mutex mutex;
    static std::weak_ptr<AudioOutput> shared;
    const std::lock_guard lock(mutex);
    std::shared_ptr<AudioOutput> output = shared.lock();
    if (!output) shared = output = std::make_shared<AudioOutput>();
    return output;
}

AudioOutput::AudioOutput()
{
    loop_ = pa_threaded_mainloop_new();
    pa_threaded_mainloop_set_name(loop_, "audio output");
    pa_threaded_mainloop_start(loop_);
    const LoopLock lock(loop_);
    Connect();
    mixer_.OnStart([this] { Wake(asked_); });
}

AudioOutput::~AudioOutput()
{
    mixer_.OnStart({});
    {
        const LoopLock lock(loop_);
        CloseStream();
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void AudioOutput::Connect()
{
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    {
        const std::lock_guard answer(answerMutex_);
        state_ = State::Connecting;
    }
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Quorvel");
    pa_context_set_state_callback(context_, &AudioOutput::OnContextState, this);
    // No server is started for us: without one the program stays silent.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) OnContextState(context_, this);
}

void AudioOutput::OnContextState(pa_context *context, void *self)
{
    auto &output = *static_cast<AudioOutput *>(self);
    const pa_context_state_t state = pa_context_get_state(context);
    if (state != PA_CONTEXT_READY && state != PA_CONTEXT_FAILED && state != PA_CONTEXT_TERMINATED) return;
    {
        const std::lock_guard answer(output.answerMutex_);
        output.state_ = state == PA_CONTEXT_READY ? State::Ready : State::Failed;
    }
    output.answered_.notify_all();
    if (state == PA_CONTEXT_READY && output.woken_)
        output.OpenStream();
    else if (state != PA_CONTEXT_READY)
        output.CloseStream();
}

bool AudioOutput::Available()
{
    std::unique_lock answer(answerMutex_);
    answered_.wait_for(answer, std::chrono::seconds(1), [this] { return state_ != State::Connecting; });
    return state_ == State::Ready;
}

bool AudioOutput::Missing()
{
    const std::lock_guard answer(answerMutex_);
    return state_ == State::Failed;
}

void AudioOutput::Wake(Latency latency)
{
    const LoopLock lock(loop_);
    asked_ = latency;
    lastWake_ = std::chrono::steady_clock::now();
    if (stream_) {
        // All the server holds is silence: dropped, so that the new sound
        // is taken at once instead of queued behind it.
        if (paused_ || silentFrames_ >= BufferFrames(streamLatency_)) {
            Drop(pa_stream_flush(stream_, nullptr, nullptr));
            silentFrames_ = 0;
            if (latency != streamLatency_) SetBuffer(latency);
        }
        if (latency == Latency::Low && streamLatency_ != Latency::Low) SetBuffer(latency);
        if (paused_) Resume();
        return;
    }
    woken_ = true;
    if (state_ == State::Failed)
        Connect();  // the server may have come (back) since
    else if (state_ == State::Ready)
        OpenStream();
}

void AudioOutput::OpenStream()
{
    woken_ = false;
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, Rate, 2};
    stream_ = pa_stream_new(context_, "Quorvel", &format, nullptr);
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, &AudioOutput::OnStreamState, this);
    pa_stream_set_write_callback(stream_, &AudioOutput::OnWrite, this);
    pa_stream_set_underflow_callback(stream_, &AudioOutput::OnUnderflow, this);
    lastRequest_ = {};
    streamLatency_ = asked_;
    const pa_buffer_attr attr = BufferFor(streamLatency_);
    silentFrames_ = 0;
    sounding_ = false;
    paused_ = false;
    if (pa_stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) CloseStream();
}

void AudioOutput::CloseStream()
{
    if (!stream_) return;
    pa_stream_set_state_callback(stream_, nullptr, nullptr);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
    stream_ = nullptr;
}

void AudioOutput::SetBuffer(Latency latency)
{
    streamLatency_ = latency;
    const pa_buffer_attr attr = BufferFor(latency);
    Drop(pa_stream_set_buffer_attr(stream_, &attr, nullptr, nullptr));
}

// Corked, the stream asks for nothing: the audio thread sleeps and the
// server may suspend its device, but the stream stays, ready for the next sound.
void AudioOutput::Pause()
{
    paused_ = true;
    Drop(pa_stream_cork(stream_, 1, nullptr, nullptr));
}

void AudioOutput::Resume()
{
    paused_ = false;
    Drop(pa_stream_cork(stream_, 0, nullptr, nullptr));
}

void AudioOutput::OnStreamState(pa_stream *stream, void *self)
{
    const pa_stream_state_t state = pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) static_cast<AudioOutput *>(self)->CloseStream();
}

void AudioOutput::OnWrite(pa_stream *, std::size_t bytes, void *self) { static_cast<AudioOutput *>(self)->Write(bytes); }

// The server played all it held: heard as a gap when it comes while a sound plays.
void AudioOutput::OnUnderflow(pa_stream *, void *self)
{
    auto &output = *static_cast<AudioOutput *>(self);
    if (output.sounding_) ++output.underflows_;
}

// The audio thread's one job: the mix, straight into the server's own buffer.
void AudioOutput::Write(std::size_t bytes)
{
    if (!triedRealtime_) {
        triedRealtime_ = true;
        realtime_ = audio::RaiseToRealtime();
    }
    const auto now = std::chrono::steady_clock::now();
    if (lastRequest_ != std::chrono::steady_clock::time_point{} && sounding_) {
        const auto gap = std::chrono::duration_cast<std::chrono::microseconds>(now - lastRequest_).count();
        if (gap > longestGap_) longestGap_ = gap;
    }
    lastRequest_ = now;
    while (bytes >= FrameBytes) {
        void *data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream_, &data, &size) < 0 || !data || size < FrameBytes) return;
        size -= size % FrameBytes;
        const std::size_t frames = size / FrameBytes;
        auto *stereo = static_cast<float *>(data);
        mixer_.Render(stereo, frames);
        master_.Process(stereo, frames);
        const bool sounding = std::any_of(stereo, stereo + 2 * frames, [](float value) { return value != 0.0f; });
        if (sounding && !sounding_) onset_ = std::chrono::steady_clock::now().time_since_epoch().count();
        sounding_ = sounding;
        silentFrames_ = sounding ? 0 : silentFrames_ + frames;
        pa_stream_write(stream_, data, size, nullptr, 0, PA_SEEK_RELATIVE);
        bytes -= size;
    }
    // Paused from the loop's next turn, with the loop locked: a Wake comes either before, and the
    // output is no longer idle, or after, and resumes it.
    if (Idle())
        pa_mainloop_api_once(
            pa_threaded_mainloop_get_api(loop_), [](pa_mainloop_api *, void *self) { static_cast<AudioOutput *>(self)->PauseIfIdle(); },
            this);
}

void AudioOutput::PauseIfIdle()
{
    if (stream_ && !paused_ && Idle()) Pause();
}

bool AudioOutput::Idle() const
{
    const std::size_t idleFrames = std::size_t{Rate} * IdleMilliseconds / 1000;
    return silentFrames_ >= idleFrames && mixer_.Playing() == 0 &&
           std::chrono::steady_clock::now() - lastWake_ > std::chrono::milliseconds(IdleMilliseconds);
}

std::chrono::steady_clock::time_point AudioOutput::LastOnset() const
{
    return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(onset_.load()));
}
