// Time from a key press in the Key Map window to the first sound handed to
// the sound server, with the kit decoded when the window opened, on a
// private PulseAudio server (the tests' fixture) and at each load given
// (busy processes per core, half of them compilers).
//
//   bench_kitplay [PRESSES [PER_CORE...]]      e.g. bench_kitplay 200 0 3
#include "BenchFixtures.h"
#include "OnsetTiming.h"
#include "app/MainWindow.h"
#include "audio/qt/AudioOutput.h"
#include "keymap/KeyMapWindow.h"
#include "msp/MspDefaults.h"
#include "support/BusyLoad.h"
#include "support/PrivateSoundServer.h"
#include "support/WavFixtures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Measures by sending made-up key events to a real Key Map window and asking the shared audio
// output when its sound began. main starts the server, writes a 440 Hz WAV, builds a one-slot kit
// over it and opens the window; then, for each load, it presses and releases Z and gathers the
// delays for onset::Report. SendKey uses sendEvent, which returns only once the window has handled
// the key, so no queueing is involved.
void SendKey(QWidget *window, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(QChar(key)).toLower());
    QApplication::sendEvent(window, &event);
}

}  // namespace

int main(int argc, char *argv[])
{
    // This must come before QApplication, which picks its platform plugin when constructed; a
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is no number reads as 0 and is raised to 1, so every load gets at least one press.
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    std::vector<int> loads;
    for (int arg = 2; arg < argc; ++arg) loads.push_back(std::atoi(argv[arg]));
    if (loads.empty()) loads.push_back(0);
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
    // The slot spans all 128 notes, so whichever note Z stands for falls inside it.
    record.StartKey[1] = 0;
    record.EndKey[1] = 127;
    record.Pitch[1].Key = 69;
    form.document().start(record, dir.filePath(QStringLiteral("BANK.MSP")));
    form.ShowKeyMap();
    KeyMapWindow *map = form.findChild<KeyMapWindow *>("KeyMap");

    const std::shared_ptr<AudioOutput> output = AudioOutput::Shared();
    onset::Spin(std::chrono::seconds(1));  // the heads decoded
    for (const int perCore : loads) {
        // The load lasts for one pass of this loop and ends before the next one starts.
        const BusyLoad load(perCore);
        std::vector<double> latencies;
        int unheard = 0;
        for (int i = 0; i < presses; ++i) {
            // Taken before the key is sent, so an onset left from an earlier press is older than
            // this and is not mistaken for the new one.
            const auto pressed = onset::Clock::now();
            SendKey(map, QEvent::KeyPress, Qt::Key_Z);
            const double milliseconds = onset::MillisecondsToOnsetOrNone(*output, pressed, std::chrono::seconds(5));
            // A negative figure means no onset within 5 s; it is counted apart, as it would pull
            // the median down.
            if (milliseconds < 0)
                ++unheard;
            else
                latencies.push_back(milliseconds);
            onset::Spin(std::chrono::milliseconds(100));
            SendKey(map, QEvent::KeyRelease, Qt::Key_Z);
            onset::Spin(std::chrono::milliseconds(100));
        }
        const std::string what = "key press to first sound, " + std::to_string(perCore) + " busy per core";
        // Report indexes into the sorted list, so it must not be given an empty one.
        if (!latencies.empty()) onset::Report(what.c_str(), latencies);
        std::printf("%d of %d presses handed no sound to the server within 5 s\n", unheard, presses);
    }
    return 0;
}
