// Plays through a private PulseAudio server with a null sink and listens to
// what reaches the sink's monitor.
#include "preview/SoundPlayer.h"
#include "support/PreviewDocument.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <cmath>
#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int Rate = 44100;
constexpr double ToneHertz = 1000;
constexpr qsizetype BytesPerSecond = Rate * 2;

// A child process that ends with the test, however the test ends.
void StartTiedToThisProcess(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
}

void Stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// The amplitude of the tone in 16-bit mono samples [from, to) (bytes), by the Goertzel filter.
double ToneAmplitude(const QByteArray &pcm, qsizetype from, qsizetype to)
{
    const auto *samples = reinterpret_cast<const std::int16_t *>(pcm.constData());
    const qsizetype first = from / 2;
    const qsizetype count = std::max<qsizetype>(0, to / 2 - first);
    if (count == 0) return 0;
    const double coefficient = 2 * std::cos(2 * M_PI * ToneHertz / Rate);
    double previous = 0, beforePrevious = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double current = samples[first + i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return 2 * std::sqrt(std::max(0.0, power)) / double(count);
}

double Loudest(const QByteArray &pcm, qsizetype from)
{
    const auto *samples = reinterpret_cast<const std::int16_t *>(pcm.constData());
    int loudest = 0;
    for (qsizetype i = from / 2; i < pcm.size() / 2; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
    return loudest;
}

}  // namespace

class PlaybackTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const char *tool : {"pulseaudio", "parec"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        QVERIFY(runtime_.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("HOME"), runtime_.path());
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString socket = runtime_.filePath(QStringLiteral("native"));
        StartTiedToThisProcess(server_, QStringLiteral("pulseaudio"),
                               {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("--log-level=error"),
                                QStringLiteral("--load=module-null-sink sink_name=null"),
                                QStringLiteral("--load=module-native-protocol-unix socket=") + socket});
        QVERIFY2(server_.waitForStarted(5000), "pulseaudio did not start");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);
        // Everything that plays or records from here on uses this server.
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    }

    void cleanupTestCase()
    {
        Stop(recorder_);
        Stop(server_);
    }

    // "Play" sounds the tone while the window goes on; a play of a silent
    // file cuts it off.
    void playsAndANewPlayReplacesTheSound()
    {
        PreviewDocument doc({QStringLiteral("TONE"), QStringLiteral("SILENCE")});
        doc.Write(QStringLiteral("TONE.wav"), wavfixtures::Wav({}, wavfixtures::Tone(ToneHertz, 8, Rate, 12000)));
        doc.Write(QStringLiteral("SILENCE.wav"), wavfixtures::Wav({}, wavfixtures::Constant(0, 8 * Rate)));

        QByteArray &pcm = pcm_;
        connect(&recorder_, &QProcess::readyReadStandardOutput, this, [this] { pcm_ += recorder_.readAllStandardOutput(); });
        StartTiedToThisProcess(recorder_, QStringLiteral("parec"),
                               {QStringLiteral("-d"), QStringLiteral("null.monitor"), QStringLiteral("--raw"),
                                QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        QVERIFY2(recorder_.waitForStarted(5000), "parec did not start");
        QTRY_VERIFY_WITH_TIMEOUT(pcm.size() > BytesPerSecond / 4, 10000);

        doc.ReleaseOn(0);
        QVERIFY2(ToneAmplitude(pcm, 0, pcm.size()) < 100, "previewing alone plays nothing");
        doc.form->Command6->click();
        // What comes after the click has returned holds the tone: the click did not wait for the sound.
        const qsizetype afterPlay = pcm.size();
        QTRY_VERIFY_WITH_TIMEOUT(ToneAmplitude(pcm, afterPlay, pcm.size()) > 3000, 5000);
        QTest::qWait(300);
        QVERIFY(ToneAmplitude(pcm, pcm.size() - BytesPerSecond / 10, pcm.size()) > 3000);

        doc.form->Check1->setChecked(true);
        doc.ReleaseOn(1);
        const qsizetype afterSilence = pcm.size();
        QTest::qWait(1500);
        // The tone had seconds left to play; after the new play's start the monitor falls quiet.
        const qsizetype settled = afterSilence + BytesPerSecond / 2;
        QVERIFY(pcm.size() > settled + BytesPerSecond / 2);
        const double loudest = Loudest(pcm, settled & ~qsizetype{1});
        QVERIFY2(loudest < 50, qPrintable(QStringLiteral("still sounding, peak %1").arg(loudest)));
        Stop(recorder_);
    }

private:
    QTemporaryDir runtime_;
    QProcess server_;
    QProcess recorder_;
    QByteArray pcm_;
};
QUORVEL_TEST(PlaybackTest);

#include "PlaybackTest.moc"
