// A kit of 64 samples of 100 MB each (16-bit stereo 44.1 kHz, 9.4 minutes;
// sparse after their first 3 s of tone, so that they cost little disk) as
// the kit player opens it with the Key Map: the time until every note can
// sound, the time a first note takes to start, and the memory held, with the
// default budget of decoded sound.
//
//   bench_bigkit
#include "msp/MspDefaults.h"
#include "player/KitPlayer.h"
#include "support/WavFixtures.h"

#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double PeakRssMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

std::string MakeBigWav(const std::string &path, int slot)
{
    const wavfixtures::Format format{44100, 2, 16, 1};
    const std::int64_t dataBytes = 100'000'000;
    wavfixtures::WriteFile(path, wavfixtures::Header(format, dataBytes, 36 + dataBytes) +
                                     wavfixtures::Encode(format, wavfixtures::Sine(110 + 5 * slot, 3 * 44100, 44100, 2)));
    std::filesystem::resize_file(path, 44 + dataBytes);
    return path;
}

}  // namespace

int main()
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-bigkit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    player::Kit kit;
    kit.record = msp::NewRecord();
    kit.record.SampleCount = 64;
    kit.files.assign(1, std::string());
    for (int slot = 1; slot <= 64; ++slot) {
        kit.record.StartKey[slot] = static_cast<std::uint8_t>(slot + 29);  // stored one below
        kit.record.EndKey[slot] = static_cast<std::uint8_t>(slot + 30);
        kit.record.Pitch[slot].Key = static_cast<std::uint8_t>(slot + 30);
        kit.files.push_back(MakeBigWav((dir / ("S" + std::to_string(slot) + ".wav")).string(), slot));
    }
    std::printf("64 files of 100 MB written; peak memory before: %.1f MiB\n", PeakRssMiB());

    audio::Mixer mixer(44100);
    player::KitPlayer player(mixer);
    const auto set = Clock::now();
    const std::clock_t cpu = std::clock();
    player.SetKit(kit);
    while (!player.Ready()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    std::printf("kit set to every note ready: %.1f ms, %.1f ms of CPU (%.1f MiB decoded)\n", Ms(Clock::now() - set),
                1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC, double(player.DecodedBytes()) / (1 << 20));

    const auto pressed = Clock::now();
    player.NoteOn(31, 127);
    std::vector<float> block(2 * 64);
    mixer.Render(block.data(), 64);
    std::printf("first note to its first sound on the mixer: %.3f ms (sounding: %s)\n", Ms(Clock::now() - pressed),
                block[126] != 0.0f ? "yes" : "no");

    // 16 notes played in real time through their 3 s of tone, 2 s of it streamed, while whole
    // samples take the place of heads within the budget.
    for (int note = 32; note < 47; ++note) player.NoteOn(note, 100);
    std::vector<float> piece(2 * 441);
    std::size_t silentPieces = 0;
    for (int i = 0; i < 290; ++i) {
        mixer.Render(piece.data(), 441);
        silentPieces += piece[0] == 0.0f && piece[440] == 0.0f;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Settled once the decoded sound stays the same for 5 s.
    for (int same = 0, i = 0; same < 5 && i < 600; ++i) {
        const std::size_t before = player.DecodedBytes();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        same = player.DecodedBytes() == before ? same + 1 : 0;
    }
    std::printf("16 notes, 2.9 s: %zu silent 10 ms pieces; decoded sound held: %.1f MiB; peak memory: %.1f MiB\n",
                silentPieces, double(player.DecodedBytes()) / (1 << 20), PeakRssMiB());
    std::filesystem::remove_all(dir);
    return 0;
}
