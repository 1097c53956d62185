// Plays through PipeWire, as most current distributions run it: pipewire,
// its PulseAudio front and WirePlumber on a private session bus, with a null
// sink whose monitor the test records.
#include "app/FormAccess.h"
#include "support/PrivateSoundServer.h"
#include "support/Recording.h"
#include "support/PreviewDocument.h"
#include "support/TestRegistry.h"

#include <QPushButton>

using namespace recording;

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
        const qsizetype start = sound_->Now();
        doc.ReleaseOn(0);
        Widget<QPushButton>(*doc.form, "Command6")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!Sounds(sound_->pcm, start).isEmpty(), 5000);
        const qsizetype heard = Sounds(sound_->pcm, start).first().From;
        QTRY_VERIFY_WITH_TIMEOUT(sound_->Now() > heard + 2 * Rate + Rate / 2, 10000);
        const QList<Sound> sounds = Sounds(sound_->pcm, start);
        QVERIFY2(sounds.size() == 1, qPrintable(QStringLiteral("heard ") + Pieces(sounds, start)));
        QVERIFY2(std::abs(sounds[0].Seconds() - 2) < 0.02, qPrintable(QString::number(sounds[0].Seconds())));
        QCOMPARE(Gaps(sound_->pcm, sounds[0].From, sounds[0].To, Rate / 200), 0);
        QVERIFY(std::abs(Frequency(sound_->pcm, sounds[0].From, sounds[0].To) / 660 - 1) < 0.01);
        QVERIFY(Loudest(sound_->pcm, sounds[0].From, sounds[0].To) > 12000 * 0.9);
    }

private:
    std::unique_ptr<PrivateSoundServer> sound_;
};
QUORVEL_TEST(PipeWireTest);

#include "PipeWireTest.moc"
