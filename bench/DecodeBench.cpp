// Decoding a 60-second 24-bit stereo 48 kHz WAV file whole: the program's
// decoder against libsndfile reading the same file into one buffer, which
// is as fast as decoding can go. Then a preview's Play to its first sound on
// the mixer, no sound server involved, for a one-second file and a
// 10-minute 24-bit stereo 48 kHz one (sparse after its first 2 s of tone).
#include "audio/Decoder.h"
#include "audio/FilePlayer.h"
#include "support/WavFixtures.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <filesystem>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The static's initializer writes the file at the first call; later calls only return its path.
// The process id in the name keeps two runs at once from sharing a file.
const std::string &LongFile()
{
    static const std::string path = [] {
        const std::string made = (std::filesystem::temp_directory_path() / ("bench-decode-" + std::to_string(::getpid()) + ".wav")).string();
        const wavfixtures::Format format{48000, 2, 24, 1};
        wavfixtures::WriteFile(made, wavfixtures::Wav(format, wavfixtures::Encode(format, wavfixtures::Sine(440, 48000 * 60, 48000, 2))));
        return made;
    }();
    return path;
}

void DecodeFile(benchmark::State &state)
{
    for (auto _ : state) benchmark::DoNotOptimize(audio::DecodeFile(LongFile()));
}
BENCHMARK(DecodeFile)->Unit(benchmark::kMillisecond);

void LibsndfileAlone(benchmark::State &state)
{
    for (auto _ : state) {
        SF_INFO info{};
        SNDFILE *file = sf_open(LongFile().c_str(), SFM_READ, &info);
        // Allocated anew in each pass, so the buffer's cost is part of the time measured.
        std::vector<float> all(static_cast<std::size_t>(info.frames * info.channels));
        sf_readf_float(file, all.data(), info.frames);
        sf_close(file);
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(LibsndfileAlone)->Unit(benchmark::kMillisecond);

std::string TenMinutes()
{
    static const std::string path = [] {
        const std::string made = (std::filesystem::temp_directory_path() / ("bench-ten-minutes-" + std::to_string(::getpid()) + ".wav")).string();
        const wavfixtures::Format format{48000, 2, 24, 1};
        // 28,800,000 frames of 6 bytes (two channels of 24 bits) make 172,800,000 data bytes. The
        // header declares them all, though only the first 2 s, 576,000 bytes, are written as tone.
        const std::size_t frames = 48000 * 600;
        const auto dataBytes = static_cast<std::int64_t>(frames * 6);
        wavfixtures::WriteFile(made, wavfixtures::Header(format, dataBytes, 36 + dataBytes)
                                         + wavfixtures::Encode(format, wavfixtures::Sine(440, 2 * 48000, 48000, 2)));
        // Grows the file to the size its header declares, 44 header bytes plus the data. The added
        // part reads as zeros, which is silence.
        std::filesystem::resize_file(made, static_cast<std::uintmax_t>(44 + dataBytes));
        return made;
    }();
    return path;
}

std::string OneSecond()
{
    static const std::string path = [] {
        const std::string made = (std::filesystem::temp_directory_path() / ("bench-one-second-" + std::to_string(::getpid()) + ".wav")).string();
        const wavfixtures::Format format{48000, 2, 24, 1};
        wavfixtures::WriteFile(made, wavfixtures::Wav(format, wavfixtures::Encode(format, wavfixtures::Sine(440, 48000, 48000, 2))));
        return made;
    }();
    return path;
}

void PlayToFirstSound(benchmark::State &state)
{
    const std::string path = state.range(0) ? TenMinutes() : OneSecond();
    audio::Mixer mixer(44100);
    audio::FilePlayer player(mixer);
    std::vector<float> block(2 * 441);
    for (auto _ : state) {
        player.Play(path);
        while (mixer.Playing() == 0) std::this_thread::yield();
        // Untimed: the mixer is rendered until nothing plays. A sound left over from this pass
        // would end the next pass's wait at once.
        state.PauseTiming();
        player.Stop();
        while (mixer.Playing() > 0) mixer.Render(block.data(), 441);
        state.ResumeTiming();
    }
}
// Wall-clock time governs the run, since the wait spans work done while this thread merely yields.
// Argument 0 picks the one-second file, 1 the ten-minute one.
BENCHMARK(PlayToFirstSound)->ArgName("ten_minutes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Made before the timing.
    LongFile();
    TenMinutes();
    OneSecond();
    benchmark::RunSpecifiedBenchmarks();
    // These calls only return the stored paths, as main has already made all three files, even
    // those whose benchmark a filter skipped.
    for (const std::string &made : {LongFile(), TenMinutes(), OneSecond()}) std::filesystem::remove(made);
}
