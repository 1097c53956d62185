#include "audio/FilePlayer.h"
#include "support/WavFixtures.h"
#include "Signals.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int Rate = 44100;

class FilePlayerTest : public ::testing::Test {
protected:
    std::string Tone(const std::string &name, double hertz, double seconds)
    {
        const std::string path = (dir / name).string();
        wavfixtures::WriteFile(path, wavfixtures::Wav({}, wavfixtures::Tone(hertz, seconds, Rate, 16000)));
        return path;
    }

    // The mix once the player has started what it was asked to, or gave up.
    std::vector<float> Heard(double seconds)
    {
        for (int tries = 0; tries < 500 && mixer.Playing() == 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<float> out(2 * static_cast<std::size_t>(seconds * Rate));
        mixer.Render(out.data(), out.size() / 2);
        return signals::Channel(out, 2, 0);
    }

    void TearDown() override { fs::remove_all(dir); }

    fs::path dir = [] {
        const fs::path made = fs::temp_directory_path() / ("file-player-test-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    audio::Mixer mixer{Rate};
    audio::FilePlayer player{mixer};
};

TEST_F(FilePlayerTest, PlaysTheFileWhole)
{
    player.Play(Tone("a.wav", 440, 0.3));
    const auto heard = Heard(0.5);
    EXPECT_NEAR(signals::Frequency(heard, Rate), 440, 1);
    EXPECT_NEAR(double(signals::SoundingLength(heard)), 0.3 * Rate, 2);
}

// Play after Play: only the last is heard, the one before fades out at once.
TEST_F(FilePlayerTest, ANewPlayReplacesTheSound)
{
    player.Play(Tone("a.wav", 440, 2));
    Heard(0.1);
    player.Play(Tone("b.wav", 660, 2));
    player.Play(Tone("c.wav", 880, 2));
    // The voices released by the later plays end within 20 ms of sound; then only the last tone can start.
    std::vector<float> fade(2 * Rate / 50);
    mixer.Render(fade.data(), fade.size() / 2);
    EXPECT_NEAR(signals::Frequency(Heard(0.5), Rate), 880, 1);
    EXPECT_EQ(mixer.Playing(), 1u);
}

TEST_F(FilePlayerTest, AFileThatCannotPlayAndStopGiveSilence)
{
    player.Play(Tone("a.wav", 440, 2));
    Heard(0.1);
    player.Play((dir / "missing.wav").string());
    const auto afterMissing = Heard(0.1);
    EXPECT_EQ(signals::Peak(afterMissing, Rate / 100), 0.0f);

    player.Play(Tone("a.wav", 440, 2));
    Heard(0.1);
    player.Stop();
    EXPECT_EQ(signals::Peak(Heard(0.1), Rate / 100), 0.0f);
    EXPECT_EQ(mixer.Playing(), 0u);
}

// A file longer than the decoder's cap plays whole: the sound past the cap
// is streamed from the file. Sparse, the file costs no disk: 88 s of
// 192 kHz stereo silence, then 0.2 s of 1 kHz tone at the end.
TEST(FilePlayerLongFile, PlaysAFileLongerThanTheDecoderCapToItsEnd)
{
    constexpr int HighRate = 192000;
    const wavfixtures::Format format{HighRate, 2, 16, 1};
    const std::size_t frames = (std::size_t{32} << 20) / 2 + HighRate * 8;  // 8 s beyond 128 MiB of floats
    const std::string tone = wavfixtures::Encode(format, wavfixtures::Sine(1000, HighRate / 5, HighRate, 2));
    const auto dataBytes = static_cast<std::int64_t>(frames * 4);
    const std::string path = (fs::temp_directory_path() / ("long-" + std::to_string(::getpid()) + ".wav")).string();
    wavfixtures::WriteFile(path, wavfixtures::Header(format, dataBytes, 36 + dataBytes));
    fs::resize_file(path, static_cast<std::uintmax_t>(44 + dataBytes) - tone.size());
    std::ofstream(path, std::ios::binary | std::ios::app) << tone;

    audio::Mixer mixer(HighRate);  // at the file's rate, so that the voice only copies
    audio::FilePlayer player(mixer);
    player.Play(path);
    for (int tries = 0; tries < 500 && mixer.Playing() == 0; ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(mixer.Playing(), 1u);
    // Rendered a quarter second at a time, with pauses for the reader; its
    // stalls would delay the tone, never hide it. On a busy machine the
    // reader can take many times the file's length: it is waited for.
    std::vector<float> block(2 * HighRate / 4);
    std::size_t rendered = 0, toneAt = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (mixer.Playing() > 0 && std::chrono::steady_clock::now() < giveUp) {
        mixer.Render(block.data(), block.size() / 2);
        if (toneAt == 0 && signals::Peak(block) > 0.4f) toneAt = rendered;
        rendered += block.size() / 2;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    fs::remove(path);
    EXPECT_GE(toneAt, frames - HighRate) << "the tone at the end of the file was never heard";
    EXPECT_EQ(mixer.Playing(), 0u) << "the file never ended";
}

}  // namespace
