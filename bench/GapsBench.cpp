// Gaps of 5 ms or more in a steady tone played through the program's audio
// output, recorded from a private PulseAudio null sink, at each load given
// (busy processes per core, half of them compilers). Uses the tests' sound
// server and load fixtures.
//
//   bench_gaps preview|kit SECONDS PER_CORE...      e.g. bench_gaps preview 60 0 1 3
//
// "kit" plays with the short buffer the Key Map uses.
#include "support/PrivateSoundServer.h"
#include "support/Recording.h"
#include "support/BusyLoad.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_gaps preview|kit SECONDS PER_CORE...\n");
        return 2;
    }
    const bool kit = std::string(argv[1]) == "kit";
    const double seconds = std::atof(argv[2]);
    PrivateSoundServer sound;
    const QString failed = sound.Start();
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failed));
        return 1;
    }
    auto tone = std::make_shared<audio::Sample>();
    tone->Rate = recording::Rate;
    tone->Channels = 1;
    for (int i = 0; i < int(seconds * recording::Rate); ++i)
        tone->Frames.push_back(0.4f * float(std::sin(2 * M_PI * 1000.0 * i / recording::Rate)));
    const std::shared_ptr<AudioOutput> output = AudioOutput::Shared();
    for (int arg = 3; arg < argc; ++arg) {
        const int perCore = std::atoi(argv[arg]);
        const BusyLoad load(perCore);
        const int underflows = output->Underflows();
        const qsizetype start = sound.Now();
        output->Wake(kit ? AudioOutput::Latency::Low : AudioOutput::Latency::Relaxed);
        output->Mixer().Start(tone, {});
        // What was heard is read from the recording below, timed out or not.
        (void)QTest::qWaitFor([&] {
            const QList<recording::Sound> sounds = recording::Sounds(sound.pcm, start);
            return !sounds.isEmpty() && sound.Now() - sounds.first().From > qsizetype((seconds + 0.5) * recording::Rate);
        }, int(seconds * 1000) + 10000);
        const QList<recording::Sound> sounds = recording::Sounds(sound.pcm, start);
        const int gaps = sounds.isEmpty() ? -1 : recording::Gaps(sound.pcm, sounds.first().From, sounds.last().To, recording::Rate / 200);
        std::printf("%s, %d busy per core: %d gaps of 5 ms or more in %.0f s: %.1f a minute (%lld pieces); %d underflows reported by "
                    "the server, longest wait for its request so far %.1f ms\n",
                    argv[1], perCore, gaps, seconds, gaps * 60.0 / seconds, static_cast<long long>(sounds.size()),
                    output->Underflows() - underflows, double(output->LongestRequestGap().count()) / 1000);
        std::fflush(stdout);
        QTest::qWait(500);
    }
    return 0;
}
