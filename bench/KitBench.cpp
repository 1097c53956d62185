// Checking a full kit and mapping its keys: 64 one-second 16-bit WAV files
// with long names, found through their made-up 8.3 names. Half the names end
// in a note; the other half are mapped by their pitch.
#include "kit/KeyMapping.h"
#include "kit/KitCheck.h"
#include "msp/MspDefaults.h"
#include "msp/SampleSlots.h"
#include "msp/ShortNames.h"
#include "support/WavFixtures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

namespace {

struct FullKit {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvel-kit-bench";
    msp::MspRecord record = msp::NewRecord();

    FullKit()
    {
        std::filesystem::create_directories(folder);
        for (int i = 0; i < msp::SlotCount; ++i) {
            const int note = 36 + i;
            const double hertz = 440.0 * std::pow(2.0, (note - 69) / 12.0);
            const std::string name = "Grand Piano " + (i % 2 ? std::to_string(note) : "take " + std::string(1, char('a' + i / 2 % 26))) + ".wav";
            wavfixtures::WriteFile((folder / name).string(), wavfixtures::Wav({}, wavfixtures::Tone(hertz, 1.0, 44100, 12000)));
        }
        const msp::FolderShortNames shortNames(folder.string());
        for (const auto &entry : shortNames.Entries()) msp::AppendSample(record, msp::SampleNameOf(entry.shortName));
    }
    ~FullKit() { std::filesystem::remove_all(folder); }
    std::string Folder() const { return folder.string() + "/"; }
};

// The same kit among 9,936 other WAV files (empty ones: only their names
// count), so that every made-up 8.3 name is worked out among 10,000.
struct CrowdedKit : FullKit {
    CrowdedKit()
    {
        for (int i = 0; i < 10000 - msp::SlotCount; ++i)
            wavfixtures::WriteFile((folder / ("Other take " + std::to_string(i) + ".wav")).string(), "");
        record = msp::NewRecord();
        const msp::FolderShortNames shortNames(folder.string());
        for (const auto &entry : shortNames.Entries())
            if (entry.name.rfind("Grand Piano ", 0) == 0) msp::AppendSample(record, msp::SampleNameOf(entry.shortName));
    }
};

void CheckKitAmong10000Files(benchmark::State &state)
{
    const CrowdedKit kit;
    for (auto _ : state) benchmark::DoNotOptimize(kit::CheckKit(kit.record, kit.Folder()));
}
BENCHMARK(CheckKitAmong10000Files)->Unit(benchmark::kMillisecond);

void CheckFullKit(benchmark::State &state)
{
    const FullKit kit;
    for (auto _ : state) benchmark::DoNotOptimize(kit::CheckKit(kit.record, kit.Folder()));
}
BENCHMARK(CheckFullKit)->Unit(benchmark::kMillisecond);

void MapKeysOfFullKit(benchmark::State &state)
{
    const FullKit kit;
    for (auto _ : state) benchmark::DoNotOptimize(kit::MapKeys(kit.record, kit.Folder()));
}
BENCHMARK(MapKeysOfFullKit)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
