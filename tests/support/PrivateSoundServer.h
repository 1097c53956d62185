#pragma once

// A sound server of the test's own with a null sink, and a recorder of the
// sink's monitor (16-bit mono at 44.1 kHz, see Recording.h). Everything this
// process plays from Start() on goes to that sink. The server is PulseAudio,
// or PipeWire with its PulseAudio front (pipewire-pulse) and WirePlumber on a
// private session bus, as most current distributions run it.
#include "audio/qt/AudioOutput.h"
#include "support/Recording.h"
#include "support/TiedProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>

class PrivateSoundServer {
public:
    enum class Kind { PulseAudio, PipeWire };

    explicit PrivateSoundServer(Kind kind = Kind::PulseAudio) : kind_(kind) {}

    static bool Installed(Kind kind = Kind::PulseAudio)
    {
        const QStringList tools = kind == Kind::PulseAudio
                                      ? QStringList{QStringLiteral("pulseaudio"), QStringLiteral("parec")}
                                      : QStringList{QStringLiteral("pipewire"), QStringLiteral("pipewire-pulse"), QStringLiteral("wireplumber"),
                                                    QStringLiteral("dbus-run-session"), QStringLiteral("pactl"), QStringLiteral("parec")};
        for (const QString &tool : tools)
            if (QStandardPaths::findExecutable(tool).isEmpty()) return false;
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
        const QString socket = kind_ == Kind::PulseAudio ? runtime_.filePath(QStringLiteral("native")) : runtime_.filePath(QStringLiteral("pulse/native"));
        if (kind_ == Kind::PulseAudio)
            StartTied(server_, QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                       QStringLiteral("--log-level=error"), QStringLiteral("--load=module-null-sink sink_name=null"),
                       QStringLiteral("--load=module-native-protocol-unix socket=") + socket});
        else
            StartTied(server_, QStringLiteral("dbus-run-session"),
                      {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("pipewire & sleep 0.5; wireplumber & pipewire-pulse & wait")});
        if (!server_.waitForStarted(5000)) return QStringLiteral("the sound server did not start");
        if (!QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000)) return QStringLiteral("the sound server made no socket");
        qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
        if (kind_ == Kind::PipeWire) {
            const auto pactl = [](const QStringList &arguments) { return QProcess::execute(QStringLiteral("pactl"), arguments) == 0; };
            if (!pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=null")}))
                return QStringLiteral("pipewire-pulse made no null sink");
            // The new sink joins PipeWire's graph a moment after pactl returns.
            if (!QTest::qWaitFor([&] { return pactl({QStringLiteral("set-default-sink"), QStringLiteral("null")}); }, 5000))
                return QStringLiteral("the null sink is not the default");
        }

        // A low latency, or the recorder itself loses the tail of a short sound.
        QObject::connect(&recorder_, &QProcess::readyReadStandardOutput, [this] {
            pcm += recorder_.readAllStandardOutput();
            NoteArrival();
        });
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

    // Waits until the recording holds all the sink played until well after
    // this call (the server's buffer of what was handed to it before, and a
    // margin) and the last tenth of a second recorded is silence, so that what
    // played before is wholly in the recording however far the recorder lags
    // on a busy machine. A silent stretch recorded while the recorder lags is
    // not enough: more sound may still be on its way. Call it once a sound has
    // been heard and let go, or before one starts. False after three seconds
    // of sound.
    bool FallsQuiet() const
    {
        const auto playedUntil = std::chrono::steady_clock::now() + InFlight;
        return QTest::qWaitFor([&] {
            return RecordedUntil() >= playedUntil && recording::Loudest(pcm, Now() - recording::Rate / 10, Now()) < 50;
        }, 3000 + int(InFlight.count()));
    }

    QByteArray pcm;

private:
    // The longest a sound handed to the server before a moment takes to be
    // played by the sink after it: the preview's buffer and a margin.
    static constexpr std::chrono::milliseconds InFlight{AudioOutput::RelaxedMilliseconds + 200};
    // parec's own latency (20 ms, asked for in Start) and a margin.
    static constexpr std::chrono::milliseconds RecorderLatency{50};

    // When the sink played the last sample recorded. The recording starts
    // when parec has connected, which is known only from when its sound
    // arrives: the earliest arrival relative to its length is the closest
    // to when the sink played it, and later than that by parec's own latency.
    std::chrono::steady_clock::time_point RecordedUntil() const
    {
        if (!firstSample_) return {};
        return *firstSample_ + std::chrono::microseconds(Now() * 1000000 / recording::Rate) - RecorderLatency;
    }

    void NoteArrival()
    {
        const auto first = std::chrono::steady_clock::now() - std::chrono::microseconds(Now() * 1000000 / recording::Rate);
        if (!firstSample_ || first < *firstSample_) firstSample_ = first;
    }

    static void StartTied(QProcess &process, const QString &program, const QStringList &arguments)
    {
        process.setChildProcessModifier([] { tiedprocess::TieToParent(); });
        process.start(program, arguments);
    }

    static void Stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning) return;
        tiedprocess::StopGroup(static_cast<pid_t>(process.processId()), [&process] { return process.waitForFinished(10); });
    }

    const Kind kind_;

    QTemporaryDir runtime_;
    std::shared_ptr<AudioOutput> output_;
    QProcess server_;
    QProcess recorder_;
    std::optional<std::chrono::steady_clock::time_point> firstSample_;
};
