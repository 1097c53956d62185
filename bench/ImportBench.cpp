// Importing SoundFont presets from Debian's fonts into kits: the whole
// import, from reading the file to the MSP written, into a fresh folder
// each time.
#include "instrument/KitImport.h"
#include "instrument/ReadInstrument.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Times the import from three sides: reading a font, writing a kit from a font already read, and
// both together. The font benchmarks choose a preset index with PresetOf and hand it to ImportKit,
// which writes into a folder under the system's temp directory. Clearing that folder and adding up
// its bytes happen with the clock stopped. Import and Write use the same folder name, so they must
// run one after another, not side by side. SfzRegions makes its own input, while the others skip
// with an error when their font is not installed.
const std::string TimGm6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";
const std::string FluidR3 = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// The preset with the most zones, or the one named `name`.
std::size_t PresetOf(const instrument::Instrument &instrument, const std::string &name)
{
    // Zone counts of 3, 7 and 7 give index 1, since only a strictly larger count replaces the
    // choice. An instrument without presets also gives 0, so callers that index with the result
    // need at least one preset.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < instrument.presets.size(); ++i) {
        // A match wins at once, whatever its size; a name found nowhere falls back to the largest
        // preset without any error.
        if (!name.empty() && instrument.presets[i].name == name) return i;
        if (instrument.presets[i].zones.size() > instrument.presets[chosen].zones.size()) chosen = i;
    }
    return chosen;
}

std::uintmax_t FolderBytes(const std::filesystem::path &folder)
{
    std::uintmax_t bytes = 0;
    // Only the folder's own entries are added up; the iterator does not go down into subfolders.
    for (const auto &entry : std::filesystem::directory_iterator(folder)) bytes += entry.file_size();
    return bytes;
}

void Import(benchmark::State &state, const std::string &font, const std::string &presetName)
{
    if (!std::filesystem::exists(font)) {
        state.SkipWithError((font + " is missing").c_str());
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvel-import-bench";
    std::string label;
    std::uintmax_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing first keeps the last pass's files out of FolderBytes, and the stopped clock
        // keeps the deletion out of the result.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.ResumeTiming();
        const instrument::ReadResult read = instrument::ReadInstrument(font);
        const std::size_t preset = PresetOf(*read.instrument, presetName);
        const instrument::KitImport kit = instrument::ImportKit(*read.instrument, preset, folder.string());
        benchmark::DoNotOptimize(kit.record);
        state.PauseTiming();
        label = read.instrument->presets[preset].name + ": " + std::to_string(read.instrument->presets[preset].zones.size()) +
                " zones, " + std::to_string(kit.record.SampleCount) + " slots";
        // The sum runs over all passes because SetBytesProcessed wants the total: 5 passes of 2 MB
        // each must give 10 MB.
        written += FolderBytes(folder);
        // The clock runs again before the closing brace, so freeing the kit and the font that was
        // read is part of the time.
        state.ResumeTiming();
    }
    // The rate shown is what the import writes a second.
    state.SetBytesProcessed(static_cast<std::int64_t>(written));
    state.SetLabel(label);
    std::filesystem::remove_all(folder);
}

// The import alone from a font read once, as the window does once a preset
// is chosen: what writing the kit costs.
void Write(benchmark::State &state, const std::string &font, const std::string &presetName)
{
    if (!std::filesystem::exists(font)) {
        state.SkipWithError((font + " is missing").c_str());
        return;
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvel-import-bench";
    // Done before the loop, so neither the reading nor the choice of preset is timed.
    const instrument::ReadResult read = instrument::ReadInstrument(font);
    const std::size_t preset = PresetOf(*read.instrument, presetName);
    std::uintmax_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.ResumeTiming();
        benchmark::DoNotOptimize(instrument::ImportKit(*read.instrument, preset, folder.string()).record);
        state.PauseTiming();
        written += FolderBytes(folder);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(written));
    state.SetLabel(read.instrument->presets[preset].name);
    std::filesystem::remove_all(folder);
}

// Reading the whole font, every preset's zones, without importing any.
void Read(benchmark::State &state, const std::string &font)
{
    if (!std::filesystem::exists(font)) {
        state.SkipWithError((font + " is missing").c_str());
        return;
    }
    // The result is a temporary that dies within each pass, so the time covers freeing the font as
    // well as reading it.
    for (auto _ : state) benchmark::DoNotOptimize(instrument::ReadInstrument(font).instrument->presets.size());
}

// An SFZ of state.range(0) regions over one short sample, keys and velocity
// layers in turn, imported whole: the work should grow with the regions.
void SfzRegions(benchmark::State &state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvel-sfz-bench";
    std::filesystem::remove_all(folder);
    // The kit goes into a subfolder of its own, so that clearing it between passes leaves many.sfz
    // and a.wav in place.
    std::filesystem::create_directories(folder / "out");
    {
        // The inner block closes the stream, which flushes the whole text to disk before anything
        // reads it.
        std::ofstream sfz(folder / "many.sfz");
        // Keys run from 21 to 108 and lowest velocities from 1 to 127: region 100 gets key 33 and
        // lovel 101. A pair comes round again only after 88 * 127 = 11176 regions, so 10000
        // regions are all different and 100000 are not.
        for (std::int64_t i = 0; i < state.range(0); ++i)
            sfz << "<region> sample=a.wav key=" << 21 + i % 88 << " lovel=" << 1 + i % 127 << " hivel=127\n";
    }
    audio::PcmBuffer sound;
    sound.samples.assign(4410, 0.25f);
    audio::WriteWav16((folder / "a.wav").string(), sound, std::nullopt);
    std::string label;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder / "out");
        std::filesystem::create_directories(folder / "out");
        state.ResumeTiming();
        const instrument::ReadResult read = instrument::ReadInstrument((folder / "many.sfz").string());
        const instrument::KitImport kit = instrument::ImportKit(*read.instrument, 0, (folder / "out").string());
        benchmark::DoNotOptimize(kit.record);
        label = std::to_string(kit.record.SampleCount) + " slots";
    }
    state.SetLabel(label);
    std::filesystem::remove_all(folder);
}

}  // namespace

// Ten times the regions in the second run shows how the time grows. Real time is used so that
// waiting for the disk counts too.
BENCHMARK(SfzRegions)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(Import, TimGm6mbPiano, TimGm6mb, std::string("Piano 1"))->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// The empty name makes PresetOf take the preset with the most zones; the label tells which one
// that was.
BENCHMARK_CAPTURE(Import, FluidR3LargestPreset, FluidR3, std::string())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(Import, FluidR3GrandPiano, FluidR3, std::string("Yamaha Grand Piano"))->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(Import, FluidR3Strings, FluidR3, std::string("Strings"))->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(Write, FluidR3GrandPiano, FluidR3, std::string("Yamaha Grand Piano"))->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(Write, FluidR3Strings, FluidR3, std::string("Strings"))->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(Read, FluidR3, FluidR3)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

BENCHMARK_MAIN();
