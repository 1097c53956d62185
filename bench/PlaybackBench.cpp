// Time from Play to the first sound handed to the audio output (the
// program's own buffer, before the sound server), for a 16-bit file at the
// output's rate and a 24-bit stereo 48 kHz file that is resampled. Needs a
// sound server; bench/README.md says how to run it against a private one.
//
//   bench_playback [plays]
#include "OnsetTiming.h"
#include "audio/qt/AudioOutput.h"
#include "preview/SoundPlayer.h"
#include "support/WavFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Milliseconds from each Play to the output's onset; the sound is left to end before the next.
std::vector<double> Latencies(SoundPlayer &player, const AudioOutput &output, const QString &path, int plays)
{
    std::vector<double> latencies;
    for (int i = 0; i < plays; ++i) {
        const auto played = onset::Clock::now();
        player.Play(path);
        latencies.push_back(onset::MillisecondsToOnset(output, played));
        onset::Spin(std::chrono::milliseconds(400));
    }
    return latencies;
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int plays = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.wav"));
    const QString resampled = dir.filePath(QStringLiteral("resampled.wav"));
    wavfixtures::WriteFile(QFile::encodeName(plain).toStdString(),
                           wavfixtures::Wav({}, wavfixtures::Tone(440, 0.2, 44100, 12000)));
    const wavfixtures::Format stereo24{48000, 2, 24, 1};
    wavfixtures::WriteFile(QFile::encodeName(resampled).toStdString(),
                           wavfixtures::WavWithChunks(stereo24, {}, wavfixtures::Encode(stereo24, wavfixtures::Sine(440, 9600, 48000, 2))));

    SoundPlayer player;
    const std::shared_ptr<AudioOutput> output = AudioOutput::Shared();
    // The output opens its stream at once, but an idle null sink of PulseAudio
    // can take up to two seconds to start taking a new stream's sound.
    onset::Spin(std::chrono::seconds(3));
    std::printf("output: %d Hz stereo, %d ms buffer for preview\n", AudioOutput::Rate, AudioOutput::RelaxedMilliseconds);
    onset::Report("16-bit mono 44.1 kHz, 0.2 s", Latencies(player, *output, plain, plays));
    onset::Report("24-bit stereo 48 kHz, 0.2 s (resampled)", Latencies(player, *output, resampled, plays));
    return 0;
}
