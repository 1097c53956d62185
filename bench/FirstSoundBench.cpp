// Click to first sound heard: from "Play" of a short file to its first
// sample in a recording of a private PulseAudio null sink, against the same
// for a plain 10 ms stream (libpulse-simple) opened at the click and written
// at once. Both are measured alike, recorder's delay included, so their
// ratio is what counts. Plays 1.2 s apart (the output's stream still open)
// and 3 s apart (closed since).
//
//   bench_first_sound [plays]
#include "support/PrivateSoundServer.h"
#include "support/Recording.h"
#include "preview/SoundPlayer.h"
#include "support/WavFixtures.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <pulse/simple.h>
#include <vector>

namespace {

// Milliseconds from recording position `from` to the first sound after it; -1 if none in 3 s.
double HeardAfter(PrivateSoundServer &sound, qsizetype from)
{
    (void)QTest::qWaitFor([&] { return !recording::Sounds(sound.pcm, from).isEmpty(); }, 3000);
    const QList<recording::Sound> sounds = recording::Sounds(sound.pcm, from);
    return sounds.isEmpty() ? -1 : 1000.0 * double(sounds.first().From - from) / recording::Rate;
}

double PlainStream(PrivateSoundServer &sound, const std::vector<std::int16_t> &tone)
{
    const qsizetype from = sound.Now();
    const pa_sample_spec format{PA_SAMPLE_S16LE, recording::Rate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = attr.prebuf = attr.minreq = attr.fragsize = static_cast<std::uint32_t>(-1);
    attr.tlength = recording::Rate * 2 / 100;  // 10 ms
    pa_simple *plain = pa_simple_new(nullptr, "plain", PA_STREAM_PLAYBACK, nullptr, "tone", &format, nullptr, &attr, nullptr);
    if (!plain) return -1;
    pa_simple_write(plain, tone.data(), tone.size() * 2, nullptr);
    const double heard = HeardAfter(sound, from);
    pa_simple_drain(plain, nullptr);
    pa_simple_free(plain);
    return heard;
}

void Report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %6.1f ms, 90th percentile %6.1f ms, worst %6.1f ms (%zu)\n", what, ms[ms.size() / 2],
                ms[ms.size() * 9 / 10], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int plays = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    PrivateSoundServer sound;
    const QString failed = sound.Start();
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failed));
        return 1;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tone.wav"));
    wavfixtures::WriteFile(QFile::encodeName(file).toStdString(), wavfixtures::Wav({}, wavfixtures::Tone(440, 0.2, 44100, 12000)));
    std::vector<std::int16_t> tone;
    for (int i = 0; i < 44100 / 5; ++i) tone.push_back(std::int16_t(12000 * std::sin(2 * M_PI * 440 * i / 44100.0)));

    SoundPlayer player;
    std::vector<double> open, closed, plain;
    for (int i = 0; i < plays; ++i) {
        for (const int apart : {1200, 3000}) {
            QTest::qWait(apart);
            const qsizetype from = sound.Now();
            player.Play(file);
            (apart < 2000 ? open : closed).push_back(HeardAfter(sound, from));
        }
        QTest::qWait(500);
        plain.push_back(PlainStream(sound, tone));
    }
    Report("plain 10 ms stream", plain);
    Report("Play, 1.2 s after the last (stream open)", open);
    Report("Play, 3 s after the last (stream closed)", closed);
    return 0;
}
