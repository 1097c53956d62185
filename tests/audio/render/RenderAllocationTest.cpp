// The audio thread's part neither allocates nor frees: every call into the
// allocator made by a thread marked as the audio thread is counted while it
// renders, whatever library makes it (libsoxr's buffers, libsndfile's reader,
// a voice or a stream let go).
#include "audio/Decoder.h"
#include "audio/DiskStreamer.h"
#include "audio/Mixer.h"
#include "audio/WavWriter.h"
#include "../Signals.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

extern "C" {
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);
void *__libc_memalign(std::size_t, std::size_t);
void __libc_free(void *);
}

namespace {

thread_local bool audioThread = false;
std::atomic<int> calls{0};

void Count()
{
    if (audioThread) calls.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// This program's allocator: glibc's own, counted.
extern "C" {
void *malloc(std::size_t size)
{
    Count();
    return __libc_malloc(size);
}
void *calloc(std::size_t count, std::size_t size)
{
    Count();
    return __libc_calloc(count, size);
}
void *realloc(void *old, std::size_t size)
{
    Count();
    return __libc_realloc(old, size);
}
void free(void *memory)
{
    if (memory) Count();
    __libc_free(memory);
}
void *memalign(std::size_t alignment, std::size_t size)
{
    Count();
    return __libc_memalign(alignment, size);
}
void *aligned_alloc(std::size_t alignment, std::size_t size)
{
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void **memory, std::size_t alignment, std::size_t size)
{
    Count();
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}
}

namespace {

constexpr int Rate = 44100;

// Renders the mix in 441-frame blocks, as the audio thread, until nothing
// plays; the allocator's calls it made.
int RenderToTheEnd(audio::Mixer &mixer)
{
    std::vector<float> block(2 * 441);
    calls = 0;
    audioThread = true;
    for (int i = 0; i < 60 * 100 && mixer.Playing() > 0; ++i) mixer.Render(block.data(), 441);
    audioThread = false;
    return calls;
}

std::shared_ptr<const audio::Sample> Tone(int rate, int channels, double seconds)
{
    auto sample = std::make_shared<audio::Sample>();
    sample->Rate = rate;
    sample->Channels = channels;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) sample->Frames.push_back(0.3f * float(std::sin(0.05 * double(i) + c)));
    sample->FileFrames = frames;
    return sample;
}

struct Played {
    const char *name;
    int rate;
    int channels;
    double semitones;
};

// Voices that resample, from two octaves below their rate to three octaves
// above, mono and stereo, each played whole (the resampler's end included)
// by itself: libsoxr grows its buffers over the first seconds unless the
// voice grew them first.
TEST(RenderAllocationTest, AVoicePlaysToItsEndWithoutTheAllocator)
{
    const Played cases[] = {
        {"same rate, no resampler", Rate, 1, 0},   {"48 kHz stereo at its pitch", 48000, 2, 0},
        {"an octave up", Rate, 1, 12},             {"three octaves up, stereo", 48000, 2, 36},
        {"a semitone up, stereo", Rate, 2, 1},     {"seven semitones down, 96 kHz", 96000, 1, -7},
        {"an octave down, stereo", Rate, 2, -12},  {"two octaves down", Rate, 1, -24},
        {"22.05 kHz at a fifth up", 22050, 2, 7},
    };
    for (const Played &c : cases) {
        SCOPED_TRACE(c.name);
        audio::Mixer mixer(Rate);
        mixer.Start(Tone(c.rate, c.channels, 4), {0.5f, std::pow(2.0, c.semitones / 12)});
        EXPECT_EQ(RenderToTheEnd(mixer), 0);
        EXPECT_EQ(mixer.Playing(), 0u);
    }
}

// Voices end on the audio thread while others start beside it, far more
// than the mixer holds: an ended voice is freed by whoever starts the next,
// never by the render.
TEST(RenderAllocationTest, EndedVoicesAreFreedOffTheAudioThread)
{
    audio::Mixer mixer(Rate, 4);
    std::atomic<bool> done{false};
    std::atomic<int> renderCalls{0};
    std::thread audio([&] {
        std::vector<float> block(2 * 64);
        audioThread = true;
        const int before = calls;
        while (!done) mixer.Render(block.data(), 64);
        renderCalls = calls - before;
    });
    calls = 0;
    const auto blip = Tone(48000, 1, 0.002);
    for (int i = 0; i < 300; ++i) {
        const audio::VoiceId id = mixer.Start(blip, {0.5f, 1.0 + i % 5 * 0.1});
        if (i % 3 == 0) mixer.Release(id);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    done = true;
    audio.join();
    EXPECT_EQ(renderCalls, 0);
}

// A long file's tail streams from the disk: the voice reads the stream's
// ring only, and a stream it was the last to hold (its streamer gone, say
// with the kit that made it) is closed and freed with the voice, not on
// the audio thread.
TEST(RenderAllocationTest, AStreamedVoiceEndsWithoutTheAllocator)
{
    const std::string path = (std::filesystem::temp_directory_path() / ("render-alloc-" + std::to_string(::getpid()) + ".wav")).string();
    std::filesystem::remove(path);
    audio::PcmBuffer pcm;
    pcm.channels = 2;
    pcm.rate = 48000;
    pcm.samples.resize(2 * 48000 * 3);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = 0.25f * float(std::sin(0.01 * double(i / 2)));
    ASSERT_EQ(audio::WriteWav16(path, pcm, std::nullopt), "");
    const auto head = audio::DecodeFile(path, {}, 4800);
    ASSERT_TRUE(head && !head->Whole());

    audio::Mixer mixer(Rate);
    {
        audio::DiskStreamer streamer;
        mixer.Start(head, {0.5f, std::pow(2.0, 3.0 / 12)}, streamer.Open(path, head->FrameCount(), 2, 48000));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the streamer reads ahead
        std::vector<float> block(2 * 441);
        audioThread = true;
        calls = 0;
        for (int i = 0; i < 20; ++i) mixer.Render(block.data(), 441);
        audioThread = false;
        EXPECT_EQ(calls, 0) << "while the streamer reads";
    }
    // The streamer is gone: the stream ends where its reading stopped, and the voice with it.
    EXPECT_EQ(RenderToTheEnd(mixer), 0);
    std::filesystem::remove(path);
}

}  // namespace
