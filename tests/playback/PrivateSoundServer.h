#pragma once

// A PulseAudio server of the test's own with a null sink, and a recorder of
// the sink's monitor (16-bit mono at 44.1 kHz, see Recording.h). Everything
// this process plays from Start() on goes to that sink.
#include "playback/Recording.h"
#include "audio/qt/AudioOutput.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>

class PrivateSoundServer {
public:
    static bool Installed()
    {
        for (const char *tool : {"pulseaudio", "parec"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) return false;
        return true;
    }

    // Starts the server and the recorder and opens the program's output; empty, or what failed.
    QString Start()
    {
        if (!runtime_.isValid()) return QStringLiteral("no runtime folder");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        environment.insert(QStringLiteral("HOME"), runtime_.path());
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString socket = runtime_.filePath(QStringLiteral("native"));
        StartTied(server_, QStringLiteral("pulseaudio"),
                  {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("--log-level=error"), QStringLiteral("--load=module-null-sink sink_name=null"),
                   QStringLiteral("--load=module-native-protocol-unix socket=") + socket});
        if (!server_.waitForStarted(5000)) return QStringLiteral("pulseaudio did not start");
        if (!QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000)) return QStringLiteral("pulseaudio made no socket");
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());

        // A low latency, or the recorder itself loses the tail of a short sound.
        QObject::connect(&recorder_, &QProcess::readyReadStandardOutput, [this] { pcm += recorder_.readAllStandardOutput(); });
        StartTied(recorder_, QStringLiteral("parec"),
                  {QStringLiteral("-d"), QStringLiteral("null.monitor"), QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                   QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        if (!recorder_.waitForStarted(5000)) return QStringLiteral("parec did not start");
        if (!QTest::qWaitFor([&] { return pcm.size() > recording::BytesPerSecond / 4; }, 10000))
            return QStringLiteral("parec records nothing");

        // An idle null sink can take seconds to start taking a new stream's sound: it is heard once first.
        output_ = AudioOutput::Shared();
        auto tone = std::make_shared<audio::Sample>();
        tone->Rate = recording::Rate;
        tone->Channels = 1;
        for (int i = 0; i < recording::Rate / 10; ++i) tone->Frames.push_back(0.4f * float(std::sin(2 * M_PI * 1000.0 * i / recording::Rate)));
        const qsizetype before = Now();
        output_->Mixer().Start(tone, {});
        if (!QTest::qWaitFor([&] { return recording::Loudest(pcm, before, Now()) > 6000; }, 10000))
            return QStringLiteral("the warm-up tone was not heard");
        QTest::qWait(200);
        return {};
    }

    ~PrivateSoundServer()
    {
        output_.reset();
        Stop(recorder_);
        Stop(server_);
    }

    qsizetype Now() const { return recording::Samples(pcm); }

    QByteArray pcm;

private:
    // A child process that ends with the test, however the test ends.
    static void StartTied(QProcess &process, const QString &program, const QStringList &arguments)
    {
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process.start(program, arguments);
    }

    static void Stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(3000);
        }
    }

    QTemporaryDir runtime_;
    std::shared_ptr<AudioOutput> output_;
    QProcess server_;
    QProcess recorder_;
};
