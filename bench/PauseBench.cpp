// Key press to sound heard after a pause: a computer key (Z) pressed in the
// Key Map window and held half a second, each press a given pause after the
// last note's sound ended (its release, the kit's buffer and the fade), on a
// private PulseAudio server's null sink as the tests record it. Prints, for
// each pause, the median and worst of the key press to the first recorded
// sound and how many notes were not heard whole (0.5 s held, at least 0.45 s
// heard, in one piece).
//
//   bench_pause [PRESSES [PAUSE_SECONDS...]]      e.g. bench_pause 20 0.5 2 5
#include "BenchFixtures.h"
#include "app/MainWindow.h"
#include "keymap/KeyMapWindow.h"
#include "msp/MspDefaults.h"
#include "support/PrivateSoundServer.h"
#include "support/WavFixtures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void SendKey(QWidget *window, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(QChar(key)).toLower());
    QApplication::sendEvent(window, &event);
}

constexpr int HoldMilliseconds = 500;

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::vector<double> pauses;
    for (int arg = 2; arg < argc; ++arg) pauses.push_back(std::atof(argv[arg]));
    if (pauses.empty()) pauses = {0.5, 2, 5};
    PrivateSoundServer sound;
    if (const QString failed = sound.Start(); !failed.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failed));
        return 1;
    }

    QTemporaryDir dir;
    wavfixtures::WriteFile(QFile::encodeName(dir.filePath(QStringLiteral("A440.wav"))).toStdString(),
                           wavfixtures::Wav({}, wavfixtures::Tone(440, 2, 44100, 12000)));
    benchfixtures::NoDialogs dialogs;
    MainWindow form(dialogs);
    msp::MspRecord record = msp::NewRecord();
    record.SampleCount = 1;
    const QByteArray name("A440    ");
    std::copy(name.begin(), name.end(), record.SampleName[1].begin());
    record.Pitch[1].Key = 69;
    form.document().start(record, dir.filePath(QStringLiteral("BANK.MSP")));
    form.ShowKeyMap();
    KeyMapWindow *map = form.findChild<KeyMapWindow *>("KeyMap");
    QTest::qWait(1000);  // the heads decoded

    // The sound of a release ends after the kit's buffer and the fade.
    const int ending = AudioOutput::LowMilliseconds + audio::Mixer::FadeMilliseconds;
    for (const double pause : pauses) {
        std::vector<double> delays;
        int broken = 0, unheard = 0;
        for (int i = 0; i < presses; ++i) {
            QTest::qWait(ending + int(pause * 1000));
            const qsizetype from = sound.Now();
            SendKey(map, QEvent::KeyPress, Qt::Key_Z);
            QTest::qWait(HoldMilliseconds);
            SendKey(map, QEvent::KeyRelease, Qt::Key_Z);
            (void)sound.FallsQuiet();
            const QList<recording::Sound> heard = recording::Sounds(sound.pcm, from);
            if (heard.isEmpty()) {
                ++unheard;
                continue;
            }
            delays.push_back(1000.0 * double(heard.first().From - from) / recording::Rate);
            if (heard.size() != 1 || heard.first().Seconds() < 0.9 * HoldMilliseconds / 1000.0) {
                ++broken;
                std::printf("  pause %.1f s: heard %s\n", pause, qPrintable(recording::Pieces(heard, from)));
            }
        }
        std::sort(delays.begin(), delays.end());
        std::printf("pause %.1f s: key to sound median %.1f ms, worst %.1f ms; %d of %d not heard, %d not whole\n", pause,
                    delays.empty() ? -1.0 : delays[delays.size() / 2], delays.empty() ? -1.0 : delays.back(), unheard,
                    presses, broken);
        std::fflush(stdout);
    }
    return 0;
}
