// A stick of 100 kits and 3,000 WAV files (half-second tones, each with a
// smpl chunk naming its root key, so that every file's pitch is checked),
// checked as --check DIR checks it: the first check of a run, then one again
// (each file's pitch then known by its identity); and the stick window's
// first view of it, each kit's row with its check.
#include "kit/FolderCheck.h"
#include "kit/StickKits.h"
#include "kit/KitFixtures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <sstream>

namespace {

constexpr int Kits = 100;
constexpr int SamplesPerKit = 30;

struct Stick {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvel-stick-bench";

    Stick()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (int k = 0; k < Kits; ++k) {
            msp::MspRecord record = msp::NewRecord();
            for (int s = 0; s < SamplesPerKit; ++s) {
                const int note = 36 + s;
                const std::string name = "K" + std::to_string(k) + "S" + std::to_string(s);
                const double hertz = 440.0 * std::pow(2.0, (note - 69 + 0.01 * k) / 12.0);
                wavfixtures::WriteFile((folder / (name + ".WAV")).string(),
                                       kitfixtures::ToneWavWithSamplerChunk(hertz, static_cast<std::uint32_t>(note)));
                kitfixtures::AddSlot(record, name, {note, note, note});
            }
            kitfixtures::SaveRecord((folder / ("KIT" + std::to_string(k) + ".MSP")).string(), record);
        }
    }
    ~Stick() { std::filesystem::remove_all(folder); }
};

const Stick &TheStick()
{
    static const Stick stick;
    return stick;
}

void CheckStick(benchmark::State &state)
{
    const std::string folder = TheStick().folder.string() + "/";
    for (auto _ : state) {
        std::ostringstream out, err;
        benchmark::DoNotOptimize(kit::RunCheckFolder(folder, out, err));
    }
}
// The first check of the run detects every file's pitch; the ones after find it known.
BENCHMARK(CheckStick)->Name("CheckStickFirst")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckStick)->Name("CheckStickAgain")->Unit(benchmark::kMillisecond);

// Run on its own (--benchmark_filter=StickWindow): after the check above, every pitch would be known.
void StickWindowFirstView(benchmark::State &state)
{
    const std::string folder = TheStick().folder.string() + "/";
    for (auto _ : state) benchmark::DoNotOptimize(kit::ReadStickKits(folder));
}
BENCHMARK(StickWindowFirstView)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
