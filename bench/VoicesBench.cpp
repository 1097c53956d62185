// The mixer's CPU use with every voice busy: 16 notes of one sample, each at
// its own pitch (so each is resampled by libsamplerate), mixed in the 10 ms
// pieces the output asks for; for a stereo 48 kHz sample and a mono 44.1 kHz
// one. "core_%" is the share of one core that mixing takes in real time.
// 2000 pieces are 20 s of sound: the highest note, seven semitones up,
// plays the 60 s sample for 40 s, so no voice ends during the run.
#include "audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int OutputRate = 44100;
constexpr std::size_t Piece = OutputRate / 100;  // 10 ms

std::shared_ptr<const audio::Sample> Tone(int rate, int channels, double seconds)
{
    auto sample = std::make_shared<audio::Sample>();
    sample->Rate = rate;
    sample->Channels = channels;
    for (int i = 0; i < int(seconds * rate); ++i)
        sample->Frames.insert(sample->Frames.end(), std::size_t(channels), 0.1f * float(std::sin(2 * M_PI * 440.0 * i / rate)));
    return sample;
}

void SixteenVoices(benchmark::State &state)
{
    const auto sample = Tone(int(state.range(0)), int(state.range(1)), 60);
    audio::Mixer mixer(OutputRate);
    for (int note = 0; note < 16; ++note) mixer.Start(sample, {0.5f, std::exp2((note - 8) / 12.0)});
    std::vector<float> stereo(Piece * 2);
    for (auto _ : state) {
        mixer.Render(stereo.data(), Piece);
        benchmark::DoNotOptimize(stereo.data());
    }
    if (mixer.Playing() != 16) state.SkipWithError("a voice ended during the run");
    // CPU seconds per 10 ms of sound, as a percentage: the inverse of a rate of 1e-4 per iteration.
    state.counters["core_%"] = benchmark::Counter(1e-4, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SixteenVoices)->ArgNames({"rate", "channels"})->Args({48000, 2})->Args({44100, 1})->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
