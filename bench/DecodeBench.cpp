// Decoding a 60-second 24-bit stereo 48 kHz WAV file whole: the program's
// decoder against libsndfile reading the same file into one buffer, which
// is as fast as decoding can go.
#include "audio/Decoder.h"
#include "support/WavFixtures.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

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
        std::vector<float> all(static_cast<std::size_t>(info.frames * info.channels));
        sf_readf_float(file, all.data(), info.frames);
        sf_close(file);
        benchmark::DoNotOptimize(all.data());
    }
}
BENCHMARK(LibsndfileAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    LongFile();  // made before the timing
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove(LongFile());
}
