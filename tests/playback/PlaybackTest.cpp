// Plays through a private PulseAudio server with a null sink and listens to
// what reaches the sink's monitor.
#include "app/WindowAccess.h"
#include "support/BusyLoad.h"
#include "support/MachineStalls.h"
#include "support/PreviewDocument.h"
#include "support/PrivateSoundServer.h"
#include "support/Recording.h"
#include "support/RequiredTools.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QTimer>
#include <sys/stat.h>

using namespace recording;

namespace {

constexpr double ToneHertz = 1000;
constexpr double ToneLevel = 12000;
// How far a heard sound's length may stray: a cut tail lost 70 ms or more,
// while a loaded machine can stretch a sound by a few milliseconds.
constexpr double LengthTolerance = 0.02;

std::string ToneWav(double hertz, double seconds)
{
    return wavfixtures::Wav({}, wavfixtures::Tone(hertz, seconds, Rate, ToneLevel));
}

// Processes per core the preview must play through without a gap: half of
// them compilers, as when a build runs beside.
constexpr int HeavyLoad = 8;
// The buffer the preview plays with, which a stall of the machine itself must outlast to break a sound.
constexpr std::chrono::milliseconds RelaxedBuffer{AudioOutput::RelaxedMilliseconds};
// The shortest break in a tone that counts as a gap.
constexpr qsizetype GapSamples = Rate * 5 / 1000;

// The streams playing into the server, not paused (corked): the program's, when it plays.
int StreamsPlaying()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0) return -1;
    return int(pactl.readAllStandardOutput().count("Corked: no"));
}

// The event loop still turns: the window answers.
bool Answers()
{
    bool turned = false;
    QTimer::singleShot(0, [&turned] { turned = true; });
    for (int i = 0; i < 100 && !turned; ++i) QTest::qWait(50);
    return turned;
}

// Files that a player can choke on, each under the name HOSTILE.wav.
struct Hostile {
    const char *name;
    std::string bytes;
};

QList<Hostile> HostileFiles()
{
    const std::string good = ToneWav(ToneHertz, 0.5);
    const std::string tone = wavfixtures::Tone(ToneHertz, 0.5, Rate, ToneLevel);
    QList<Hostile> files = {{"0 bytes", ""}};
    for (const int cut : {13, 20, 36, 43, 44, 45, 60}) files.append({"cut", good.substr(0, static_cast<std::size_t>(cut))});
    files.append({"data size 0xFFFFFFFF", wavfixtures::Header({}, 0xFFFFFFFF, 0xFFFFFFFF) + tone});
    files.append({"odd data length", wavfixtures::Header({}, 101, 137) + tone.substr(0, 101)});
    files.append({"data size beyond the file", wavfixtures::Header({}, 10000000, 10000036) + tone.substr(0, 1000)});
    files.append({"no channels", wavfixtures::Wav({44100, 0, 16, 1}, tone)});
    files.append({"rate 0", wavfixtures::Wav({0, 1, 16, 1}, tone)});
    files.append({"0 bits", wavfixtures::Wav({44100, 1, 0, 1}, tone)});
    files.append({"unknown format tag", wavfixtures::Wav({44100, 1, 16, 0x1234}, tone)});
    files.append({"not a WAV", std::string(2000, 'x')});
    return files;
}

}  // namespace

class PlaybackTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QREQUIRE_TOOLS_OR_SKIP("pulseaudio", "parec");
        sound_ = std::make_unique<PrivateSoundServer>();
        const QString failed = sound_->Start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void cleanupTestCase() { sound_.reset(); }

    // "Play" sounds the tone while the window goes on; a play of a silent
    // file cuts it off.
    void playsAndANewPlayReplacesTheSound()
    {
        PreviewDocument doc({QStringLiteral("TONE"), QStringLiteral("SILENCE")});
        doc.Write(QStringLiteral("TONE.wav"), ToneWav(ToneHertz, 8));
        doc.Write(QStringLiteral("SILENCE.wav"), wavfixtures::Wav({}, wavfixtures::Constant(0, 8 * Rate)));

        const qsizetype beforePreview = Now();
        doc.ReleaseOn(0);
        QTest::qWait(300);
        QVERIFY2(ToneAmplitude(sound_->pcm, ToneHertz, beforePreview, Now()) < 100, "previewing alone plays nothing");
        Widget<QPushButton>(*doc.form, "Command6")->click();
        // What comes after the click has returned holds the tone: the click did not wait for the sound.
        const qsizetype afterPlay = Now();
        QTRY_VERIFY_WITH_TIMEOUT(ToneAmplitude(sound_->pcm, ToneHertz, afterPlay, Now()) > 3000, 5000);
        QTest::qWait(300);
        QVERIFY(ToneAmplitude(sound_->pcm, ToneHertz, Now() - Rate / 10, Now()) > 3000);

        Widget<QCheckBox>(*doc.form, "Check1")->setChecked(true);
        doc.ReleaseOn(1);
        const qsizetype afterSilence = Now();
        QTest::qWait(1500);
        // The tone had seconds left to play; after the new play's start the monitor falls quiet.
        const qsizetype settled = afterSilence + Rate / 2;
        QVERIFY(Now() > settled + Rate / 2);
        const int loudest = Loudest(sound_->pcm, settled, Now());
        QVERIFY2(loudest < 50, qPrintable(QStringLiteral("still sounding, peak %1").arg(loudest)));
    }

    // A 3-second tone played on a quiet and on a busy machine is heard in one
    // piece, without a break of 5 ms or more.
    void aSteadyToneHasNoGaps_data()
    {
        QTest::addColumn<int>("perCore");
        QTest::newRow("quiet") << 0;
        QTest::newRow("8 busy processes per core") << HeavyLoad;
    }

    void aSteadyToneHasNoGaps()
    {
        QFETCH(int, perCore);
        PreviewDocument doc({QStringLiteral("TONE")});
        doc.Write(QStringLiteral("TONE.wav"), ToneWav(ToneHertz, 3));
        const BusyLoad load(perCore);
        QVERIFY_PLAYED_THROUGH(RelaxedBuffer, [&]() -> QString {
            if (!sound_->FallsQuiet()) return QStringLiteral("the sound before never ended");
            const qsizetype start = Now();
            doc.ReleaseOn(0);
            Widget<QPushButton>(*doc.form, "Command6")->click();
            if (!QTest::qWaitFor([&] { return !Sounds(sound_->pcm, start).isEmpty(); }, 5000)) return QStringLiteral("nothing heard");
            const qsizetype heard = Sounds(sound_->pcm, start).first().From;
            if (!QTest::qWaitFor([&] { return Now() > heard + 3 * Rate + Rate / 2; }, 10000)) return QStringLiteral("the recorder stopped");
            const QList<Sound> sounds = Sounds(sound_->pcm, start);
            if (sounds.size() != 1) return QStringLiteral("heard ") + Pieces(sounds, start);
            if (std::abs(sounds[0].Seconds() - 3) >= LengthTolerance) return QStringLiteral("%1 s").arg(sounds[0].Seconds());
            const int gaps = Gaps(sound_->pcm, sounds[0].From, sounds[0].To, GapSamples);
            return gaps == 0 ? QString() : QStringLiteral("%1 gaps of 5 ms or more").arg(gaps);
        });
    }

    // Once a sound has ended the program pauses its stream, so that a quiet
    // program costs nothing; the next Play resumes it and is heard whole.
    void aQuietOutputPausesItsStream()
    {
        PreviewDocument doc({QStringLiteral("TONE")});
        doc.Write(QStringLiteral("TONE.wav"), ToneWav(ToneHertz, 0.3));
        doc.ReleaseOn(0);
        for (int round = 0; round < 2; ++round) {
            const qsizetype start = Now();
            Widget<QPushButton>(*doc.form, "Command6")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!Sounds(sound_->pcm, start).isEmpty(), 5000);
            QCOMPARE(StreamsPlaying(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(StreamsPlaying(), 0, AudioOutput::IdleMilliseconds + 5000);
            const QList<Sound> sounds = Sounds(sound_->pcm, start);
            QVERIFY2(sounds.size() == 1 && std::abs(sounds[0].Seconds() - 0.3) < LengthTolerance,
                     qPrintable(QStringLiteral("round %1: %2 sounds").arg(round).arg(sounds.size())));
        }
    }

    // A click on Play after any pause, in particular while the output goes
    // idle after its silence, is heard whole and on time, on a quiet and on
    // a busy machine.
    void aPlayAfterAnyPauseIsHeardWholeAndOnTime_data()
    {
        QTest::addColumn<int>("perCore");
        QTest::newRow("quiet") << 0;
#ifndef __SANITIZE_ADDRESS__
        // The address sanitizer slows the program's own decoding several
        // times: on a busy machine its onsets would say nothing of the program.
        QTest::newRow("8 busy processes per core") << HeavyLoad;
#endif
    }

    void aPlayAfterAnyPauseIsHeardWholeAndOnTime()
    {
        QFETCH(int, perCore);
        PreviewDocument doc({QStringLiteral("TONE")});
        doc.Write(QStringLiteral("TONE.wav"), ToneWav(ToneHertz, 0.3));
        doc.ReleaseOn(0);
        auto *play = Widget<QPushButton>(*doc.form, "Command6");
        const BusyLoad load(perCore);
        QVERIFY2(sound_->FallsQuiet(), "the sound before never ended");
        qsizetype lastEnd = Now();
        for (int pause = 1500; pause <= 3500; pause += 100)
            QVERIFY_PLAYED_THROUGH(RelaxedBuffer, [&]() -> QString {
                // The pause runs from the end of the last sound heard, as the output's silence does.
                QTest::qWait(std::max(0, pause - int(1000 * (Now() - lastEnd) / Rate)));
                const qsizetype start = Now();
                play->click();
                if (!QTest::qWaitFor([&] { return !Sounds(sound_->pcm, start).isEmpty(); }, 5000))
                    return QStringLiteral("after %1 ms: nothing heard").arg(pause);
                if (!sound_->FallsQuiet()) return QStringLiteral("after %1 ms: the tone never ended").arg(pause);
                const QList<Sound> sounds = Sounds(sound_->pcm, start);
                if (!sounds.isEmpty()) lastEnd = sounds.last().To;
                const QString what = QStringLiteral("after %1 ms: heard %2").arg(pause).arg(Pieces(sounds, start));
                if (sounds.size() != 1 || std::abs(sounds[0].Seconds() - 0.3) >= LengthTolerance) return what;
                // The click's decode, the buffer, and the recorder's lag on a busy machine.
                if (sounds[0].From - start >= Rate / 4) return what;
                return {};
            });
    }

    // Without a sound server the output says so, and sound started on it goes nowhere, harmlessly.
    void withoutAServerTheOutputSaysSo()
    {
        QVERIFY(AudioOutput::Shared()->Available());
        const QByteArray server = qgetenv("PULSE_SERVER");
        const auto restore = qScopeGuard([&] { qputenv("PULSE_SERVER", server); });
        // A sound started asks for the server again: it is not there either.
        qputenv("PULSE_SERVER", "unix:/nonexistent/quorvel/native");
        AudioOutput nowhere;
        QVERIFY(!nowhere.Available());
        nowhere.Wake(AudioOutput::Latency::Low);
        auto tone = std::make_shared<audio::Sample>();
        tone->Rate = Rate;
        tone->Channels = 1;
        tone->Frames.assign(4410, 0.5f);
        nowhere.Mixer().Start(tone, {});
        QVERIFY(!nowhere.Available());
    }

    // Ten short tones clicked through with Auto Play at one a second, on a
    // quiet and on a busy machine: each is heard, whole, at its own pitch.
    void tenTonesAtAMusiciansPaceEachHeardWhole_data()
    {
        QTest::addColumn<int>("perCore");
        QTest::newRow("quiet") << 0;
        QTest::newRow("8 busy processes per core") << HeavyLoad;
    }

    void tenTonesAtAMusiciansPaceEachHeardWhole()
    {
        QFETCH(int, perCore);
        QStringList names;
        for (int i = 0; i < 10; ++i) names.append(QStringLiteral("T%1").arg(i));
        PreviewDocument doc(names);
        const auto hertz = [](int i) { return 300.0 + 110.0 * i; };
        for (int i = 0; i < 10; ++i) doc.Write(names[i] + QStringLiteral(".wav"), ToneWav(hertz(i), 0.3));
        Widget<QCheckBox>(*doc.form, "Check1")->setChecked(true);

        const BusyLoad load(perCore);
        QVERIFY_PLAYED_THROUGH(RelaxedBuffer, [&]() -> QString {
            if (!sound_->FallsQuiet()) return QStringLiteral("the sound before never ended");
            const qsizetype start = Now();
            for (int i = 0; i < 10; ++i) {
                doc.ReleaseOn(i);
                QTest::qWait(1000);
            }
            // The recorder may lag behind on a busy machine: the last tone is waited for until it has ended
            // (a missing one is the count's failure below).
            (void)QTest::qWaitFor([&] {
                const QList<Sound> heard = Sounds(sound_->pcm, start);
                return heard.size() >= 10 && Now() > heard.last().To + Rate / 10;
            }, 3000);
            const QList<Sound> sounds = Sounds(sound_->pcm, start);
            if (sounds.size() != 10) return QStringLiteral("heard ") + Pieces(sounds, start);
            for (int i = 0; i < 10; ++i) {
                const Sound &sound = sounds[i];
                QStringList gaps;
                for (const qsizetype at : GapStarts(sound_->pcm, sound.From, sound.To, GapSamples))
                    gaps.append(QStringLiteral("%1 ms in").arg(1000.0 * double(at - sound.From) / Rate));
                const QString which = QStringLiteral("tone %1: %2 s, gaps: %3").arg(i).arg(sound.Seconds()).arg(gaps.join(QStringLiteral(", ")));
                if (!gaps.isEmpty() || std::abs(sound.Seconds() - 0.3) >= LengthTolerance ||
                    std::abs(Frequency(sound_->pcm, sound.From, sound.To) / hertz(i) - 1) >= 0.01 ||
                    Loudest(sound_->pcm, sound.From, sound.To) <= ToneLevel * 0.9)
                    return which;
            }
            return {};
        });
    }

    // Files the old player refused: extensible, and float (here also at a
    // rate of its own, resampled to the output's).
    void extensibleAndFloatFilesAreHeard()
    {
        PreviewDocument doc({QStringLiteral("EXT16"), QStringLiteral("FLOAT")});
        const wavfixtures::Format extensible{44100, 2, 16, 0xFFFE};
        const wavfixtures::Format floats{48000, 1, 32, 3};
        doc.Write(QStringLiteral("EXT16.wav"),
                  wavfixtures::WavWithChunks(extensible, {}, wavfixtures::Encode(extensible, wavfixtures::Sine(440, 22050, 44100, 2))));
        doc.Write(QStringLiteral("FLOAT.wav"),
                  wavfixtures::WavWithChunks(floats, {}, wavfixtures::Encode(floats, wavfixtures::Sine(660, 24000, 48000))));
        for (const auto &[row, hertz] : {std::pair{0, 440.0}, std::pair{1, 660.0}}) {
            doc.ReleaseOn(row);
            const qsizetype start = Now();
            Widget<QPushButton>(*doc.form, "Command6")->click();
            QTest::qWait(1000);
            const QList<Sound> sounds = Sounds(sound_->pcm, start);
            QCOMPARE(sounds.size(), 1);
            QVERIFY(std::abs(sounds[0].Seconds() - 0.5) < LengthTolerance);
            QVERIFY(std::abs(Frequency(sound_->pcm, sounds[0].From, sounds[0].To) / hertz - 1) < 0.01);
        }
    }

    // A second play of a different tone replaces the first: only the second pitch is heard after it.
    void aSecondPlayOfADifferentToneReplacesTheFirst()
    {
        PreviewDocument doc({QStringLiteral("LOW"), QStringLiteral("HIGH")});
        doc.Write(QStringLiteral("LOW.wav"), ToneWav(500, 3));
        doc.Write(QStringLiteral("HIGH.wav"), ToneWav(1200, 3));
        Widget<QCheckBox>(*doc.form, "Check1")->setChecked(true);
        doc.ReleaseOn(0);
        QTest::qWait(500);
        doc.ReleaseOn(1);
        const qsizetype afterSecond = Now();
        QTest::qWait(1000);
        // The first tone's sound already handed to the server plays out first.
        const qsizetype from = afterSecond + Rate * (AudioOutput::RelaxedMilliseconds + 150) / 1000;
        QVERIFY(ToneAmplitude(sound_->pcm, 1200, from, Now()) > ToneLevel * 0.9);
        QVERIFY(ToneAmplitude(sound_->pcm, 500, from, Now()) < 50);
        QVERIFY(std::abs(Frequency(sound_->pcm, from, Now()) / 1200 - 1) < 0.01);
    }

    // Files the old player hung on, each played by Auto Play and by "Play",
    // then a good file twice: the window answers throughout, the good file
    // is heard, and the window closes.
    void damagedFilesNeverHangTheWindow()
    {
        auto doc = std::make_unique<PreviewDocument>(QStringList{QStringLiteral("HOSTILE"), QStringLiteral("GOOD")});
        doc->Write(QStringLiteral("GOOD.wav"), ToneWav(ToneHertz, 0.5));
        Widget<QCheckBox>(*doc->form, "Check1")->setChecked(true);
        for (const Hostile &file : HostileFiles()) {
            doc->Write(QStringLiteral("HOSTILE.wav"), file.bytes);
            doc->ReleaseOn(0);
            Widget<QPushButton>(*doc->form, "Command6")->click();
            doc->ReleaseOn(1);
            doc->ReleaseOn(1);
            QVERIFY2(Answers(), file.name);
        }
        const QString fifo = doc->Path(QStringLiteral("HOSTILE.wav"));
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        doc->ReleaseOn(0);
        Widget<QPushButton>(*doc->form, "Command6")->click();
        QVERIFY2(Answers(), "a FIFO");

        // The good file's last play fades out behind the preview's buffer first.
        QVERIFY2(sound_->FallsQuiet(), "the good file's last play never ended");
        const qsizetype start = Now();
        doc->ReleaseOn(1);
        QVERIFY2(QTest::qWaitFor([&] { return !Sounds(sound_->pcm, start).isEmpty(); }, 5000), "the good file was not heard");
        QVERIFY2(sound_->FallsQuiet(), "the good file never ended");
        const QList<Sound> sounds = Sounds(sound_->pcm, start);
        QVERIFY2(sounds.size() == 1, qPrintable(QStringLiteral("the good file heard ") + Pieces(sounds, start)));
        doc.reset();
        QVERIFY(Answers());
    }

private:
    qsizetype Now() const { return sound_->Now(); }

    std::unique_ptr<PrivateSoundServer> sound_;
};
QUORVEL_TEST(PlaybackTest);

#include "PlaybackTest.moc"
