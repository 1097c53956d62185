// Plays through PipeWire, as most current distributions run it: pipewire,
// its PulseAudio front and WirePlumber on a private session bus, with a null
// sink whose monitor the test records.
#include "app/WindowAccess.h"
#include "support/MachineStalls.h"
#include "support/PreviewDocument.h"
#include "support/PrivateSoundServer.h"
#include "support/Recording.h"
#include "support/TestRegistry.h"

#include <QPushButton>

using namespace recording;

namespace {

// PipeWire's graph renders a quantum (1024 frames at 48 kHz, 21 ms) a cycle
// and must be done within the cycle, however much the stream holds ahead: a
// processor held up for about half a quantum makes a cycle late, and the sink
// plays that quantum silent (seen: single 5 to 42 ms gaps after stalls of 11
// to 98 ms on a busy machine, none in 30 runs on a quiet one). Three quarters
// of this is the stall that excuses a gap.
constexpr std::chrono::milliseconds CycleSlack{13};

}  // namespace

class PipeWireTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!PrivateSoundServer::Installed(PrivateSoundServer::Kind::PipeWire))
            QSKIP("pipewire, pipewire-pulse, wireplumber, dbus-run-session, pactl or parec is not installed");
        sound_ = std::make_unique<PrivateSoundServer>(PrivateSoundServer::Kind::PipeWire);
        const QString failed = sound_->Start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void cleanupTestCase() { sound_.reset(); }

    // "Play" sounds a 2-second tone whole, at its pitch and level, without a gap.
    void aPreviewIsHeardWhole()
    {
        PreviewDocument doc({QStringLiteral("TONE")});
        doc.Write(QStringLiteral("TONE.wav"), wavfixtures::Wav({}, wavfixtures::Tone(660, 2, Rate, 12000)));
        doc.ReleaseOn(0);
        QVERIFY_PLAYED_THROUGH(CycleSlack, [&]() -> QString {
            if (!sound_->FallsQuiet()) return QStringLiteral("the sound before never ended");
            const qsizetype start = sound_->Now();
            Widget<QPushButton>(*doc.form, "Command6")->click();
            if (!QTest::qWaitFor([&] { return !Sounds(sound_->pcm, start).isEmpty(); }, 5000)) return QStringLiteral("nothing heard");
            const qsizetype heard = Sounds(sound_->pcm, start).first().From;
            if (!QTest::qWaitFor([&] { return sound_->Now() > heard + 2 * Rate + Rate / 2; }, 10000))
                return QStringLiteral("the recorder stopped");
            const QList<Sound> sounds = Sounds(sound_->pcm, start);
            if (sounds.size() != 1) return QStringLiteral("heard ") + Pieces(sounds, start);
            const Sound &tone = sounds[0];
            const int gaps = Gaps(sound_->pcm, tone.From, tone.To, Rate / 200);
            QStringList at;
            for (const qsizetype gap : GapStarts(sound_->pcm, tone.From, tone.To, Rate / 200))
                at << QStringLiteral("%1 ms").arg(1000 * (gap - tone.From) / Rate);
            const QString what = QStringLiteral("%1 s, gaps at %2").arg(tone.Seconds()).arg(at.join(QStringLiteral(", ")));
            if (std::abs(tone.Seconds() - 2) >= 0.02 || gaps != 0) return what;
            if (std::abs(Frequency(sound_->pcm, tone.From, tone.To) / 660 - 1) >= 0.01) return what + QStringLiteral(", off pitch");
            if (Loudest(sound_->pcm, tone.From, tone.To) <= 12000 * 0.9) return what + QStringLiteral(", too soft");
            return {};
        });
    }

private:
    std::unique_ptr<PrivateSoundServer> sound_;
};
QUORVEL_TEST(PipeWireTest);

#include "PipeWireTest.moc"
