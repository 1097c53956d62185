// Time from a key press in the Key Map window to the first sound handed to
// the audio output (the program's own buffer, before the sound server), with
// the kit decoded when the window opened. Needs a sound server, as
// bench_playback does; bench/README.md says how to run it against a private one.
//
//   bench_kitplay [presses]
#include "OnsetTiming.h"
#include "BenchFixtures.h"
#include "app/Form1.h"
#include "audio/qt/AudioOutput.h"
#include "keymap/KeyMapWindow.h"
#include "msp/MspDefaults.h"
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

void SendKey(QWidget *window, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(QChar(key)).toLower());
    QApplication::sendEvent(window, &event);
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;

    QTemporaryDir dir;
    wavfixtures::WriteFile(QFile::encodeName(dir.filePath(QStringLiteral("A440.wav"))).toStdString(),
                           wavfixtures::Wav({}, wavfixtures::Tone(440, 2, 44100, 12000)));
    benchfixtures::NoDialogs dialogs;
    Form1 form(dialogs);
    form.Record = msp::NewRecord();
    form.Record.SampleCount = 1;
    const QByteArray name("A440    ");
    std::copy(name.begin(), name.end(), form.Record.SampleName[1].begin());
    form.Record.StartKey[1] = 0;
    form.Record.EndKey[1] = 127;
    form.Record.Pitch[1].Key = 69;
    form.MspPath = dir.filePath(QStringLiteral("BANK.MSP"));
    form.RefreshView();
    form.ShowKeyMap();
    KeyMapWindow *map = form.findChild<KeyMapWindow *>("KeyMap");

    const std::shared_ptr<AudioOutput> output = AudioOutput::Shared();
    // An idle null sink of PulseAudio can take up to two seconds to start taking a new stream's sound.
    onset::Spin(std::chrono::seconds(3));
    std::vector<double> latencies;
    for (int i = 0; i < presses; ++i) {
        const auto pressed = onset::Clock::now();
        SendKey(map, QEvent::KeyPress, Qt::Key_Z);
        latencies.push_back(onset::MillisecondsToOnset(*output, pressed));
        onset::Spin(std::chrono::milliseconds(200));
        SendKey(map, QEvent::KeyRelease, Qt::Key_Z);
        onset::Spin(std::chrono::milliseconds(200));
    }
    onset::Report("key press to first sound", latencies);
    return 0;
}
