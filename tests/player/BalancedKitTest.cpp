/*
 * Plays a quiet and a loud sine through a real player and mixer, first with the plain record and
 * then with the one balanced from the measured levels, and compares their levels in dB. Both
 * records go through the same player in turn, and its kit must be ready before the notes are
 * rendered.
 */
#include "player/KitPlayer.h"
#include "kit/LevelBalance.h"
#include "msp/MspDefaults.h"
#include "support/WavFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

namespace {

constexpr int Rate = 44100;

// The level in dB of what the mixer gives out while `note` sounds, over 100 to 400 ms after it starts.
double PlayedDb(player::KitPlayer &player, audio::Mixer &mixer, int note)
{
    player.NoteOn(note, 127);
    std::vector<float> out(static_cast<std::size_t>(Rate / 2) * 2);
    mixer.Render(out.data(), out.size() / 2);
    player.NoteOff(note);
    // Rendering another 100 ms after the release keeps this note's fade out of the next
    // measurement.
    std::vector<float> tail(static_cast<std::size_t>(Rate / 10) * 2);
    mixer.Render(tail.data(), tail.size() / 2);
    double sum = 0;
    // Two floats a frame: from 4410 * 2 = 8820 up to 17640 * 2 = 35280.
    const std::size_t from = Rate / 10 * 2, to = Rate * 4 / 10 * 2;
    for (std::size_t i = from; i < to; ++i) sum += double(out[i]) * out[i];
    return 10 * std::log10(sum / double(to - from));
}

}  // namespace

// Balanced, two samples 12 dB apart come out of the player at one level.
TEST(BalancedKit, SamplesPlayAtTheQuietestOnesLevel)
{
    char pattern[] = "/tmp/balancedkitXXXXXX";
    const std::string folder = std::string(::mkdtemp(pattern)) + "/";
    const auto sine = [](double amplitude) { return wavfixtures::Wav({}, wavfixtures::Tone(1000, 1.0, Rate, amplitude * 32767)); };
    wavfixtures::WriteFile(folder + "QUIET.wav", sine(0.05));
    // 20 * log10(3.981) is 12 dB.
    wavfixtures::WriteFile(folder + "LOUD.wav", sine(0.05 * 3.981));
    msp::MspRecord record = msp::NewRecord();
    record.SampleCount = 2;
    const char *names[] = {"QUIET   ", "LOUD    "};
    for (int slot : {1, 2}) {
        std::copy_n(names[slot - 1], 8, record.SampleName[slot].begin());
        // The start key itself lies outside the range, so note 60 belongs to slot 1 alone. Notes
        // 60 and 72 then play each sample at its own pitch.
        record.StartKey[slot] = static_cast<std::uint8_t>(slot == 1 ? 0 : 60);
        record.EndKey[slot] = static_cast<std::uint8_t>(slot == 1 ? 60 : 127);
        record.Pitch[slot].Key = static_cast<std::uint8_t>(slot == 1 ? 60 : 72);
    }
    const msp::MspRecord balanced = kit::BalancedRecord(record, kit::MeasureKitLevels(record, folder));

    audio::Mixer mixer(Rate);
    player::KitPlayer player(mixer);
    const auto levels = [&](const msp::MspRecord &r) {
        player.SetKit({r, {"", folder + "QUIET.wav", folder + "LOUD.wav"}});
        for (int i = 0; i < 500 && !player.Ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Braces evaluate from left to right, so note 60 is rendered and released before 72
        // starts.
        return std::pair{PlayedDb(player, mixer, 60), PlayedDb(player, mixer, 72)};
    };
    const auto [quietBefore, loudBefore] = levels(record);
    EXPECT_NEAR(loudBefore - quietBefore, 12.0, 0.2);
    const auto [quiet, loud] = levels(balanced);
    // Balancing brings the loud sample down and leaves the quiet one as it was.
    EXPECT_NEAR(quiet, quietBefore, 0.05);
    EXPECT_NEAR(loud - quiet, 0.0, 0.2);
    std::filesystem::remove_all(folder);
}
