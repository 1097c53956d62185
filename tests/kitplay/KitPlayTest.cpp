// Plays a kit from the real Key Map window, by its keyboard strip and by the
// computer's keys, and from MIDI, and listens to what reaches a private null sink.
#include "playback/PrivateSoundServer.h"
#include "playback/Recording.h"
#include "app/KitPlayback.h"
#include "keymap/KeyMapWindow.h"
#include "keymap/KeyboardStrip.h"
#include "midi/MidiInput.h"
#include "midi/PrivateJackServer.h"
#include "support/PreviewDocument.h"
#include "support/RequiredTools.h"
#include "support/TestRegistry.h"

#include <RtMidi.h>

using namespace recording;

namespace {

constexpr double ToneLevel = 12000;

// A document of one sample, a 440 Hz tone with KEY A3 (69) over the notes
// `first` to `last`, and its key map open.
struct KitDocument {
    explicit KitDocument(int first = 0, int last = 127, int volume = 127) : doc({QStringLiteral("A440")})
    {
        doc.Write(QStringLiteral("A440.wav"), wavfixtures::Wav({}, wavfixtures::Tone(440, 3, Rate, ToneLevel)));
        msp::MspRecord &record = doc.form->Record;
        record.StartKey[1] = static_cast<std::uint8_t>(first - 1 < 0 ? 0 : first - 1);
        record.EndKey[1] = static_cast<std::uint8_t>(last);
        record.Pitch[1].Key = 69;
        record.Volume[1] = static_cast<std::uint8_t>(volume);
        doc.form->RefreshView();
        doc.form->ShowKeyMap();
        map = doc.form->KeyMap;
        QVERIFY(QTest::qWaitForWindowExposed(map));
    }

    // Holds `note` down on the key map's keyboard for `ms` milliseconds.
    void Play(int note, int ms) const
    {
        KeyboardStrip *keys = map->Keyboard;
        const QPoint at(int(keys->Axis().Centre(note)), 3);  // the upper part: black and white keys alike
        QTest::mousePress(keys, Qt::LeftButton, {}, at);
        QTest::qWait(ms);
        QTest::mouseRelease(keys, Qt::LeftButton, {}, at);
    }

    PreviewDocument doc;
    KeyMapWindow *map = nullptr;
};

}  // namespace

class KitPlayTest : public QObject {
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

    // A4 sounds the A3 sample an octave up, C3 nine semitones below it.
    void aNoteIsHeardTransposedFromKey()
    {
        KitDocument kit;
        for (const auto &[note, hertz] : {std::pair{81, 880.0}, std::pair{60, 261.63}}) {
            const qsizetype start = sound_->Now();
            kit.Play(note, 600);
            QTest::qWait(300);
            const QList<Sound> sounds = Sounds(sound_->pcm, start);
            QCOMPARE(sounds.size(), 1);
            const Sound &heard = sounds[0];
            const QString what = QStringLiteral("note %1: %2 s").arg(note).arg(heard.Seconds());
            QVERIFY2(std::abs(heard.Seconds() - 0.6) < 0.05, qPrintable(what));
            const double frequency = Frequency(sound_->pcm, heard.From, heard.To);
            QVERIFY2(std::abs(frequency / hertz - 1) < 0.01, qPrintable(QStringLiteral("%1 Hz").arg(frequency)));
            QVERIFY2(Loudest(sound_->pcm, heard.From, heard.To) > ToneLevel * 0.9, qPrintable(what));
        }
    }

    void aNoteNoSlotHoldsIsSilent()
    {
        KitDocument kit(60, 72);
        const qsizetype start = sound_->Now();
        kit.Play(40, 400);
        QTest::qWait(200);
        const int loudest = Loudest(sound_->pcm, start, sound_->Now());
        QVERIFY2(loudest < 50, qPrintable(QStringLiteral("peak %1").arg(loudest)));
        kit.Play(66, 200);
        QTest::qWait(200);
        QCOMPARE(Sounds(sound_->pcm, start).size(), 1);
    }

    // Z (C3) and E (E4) held together on the computer's keys: both pitches
    // sound; the system's repeat of a held key changes nothing.
    void twoKeysHeldSoundTogether()
    {
        KitDocument kit;
        QTest::keyPress(kit.map, Qt::Key_Z);
        QTest::qWait(100);
        QTest::keyPress(kit.map, Qt::Key_E);
        QTest::qWait(200);
        const qsizetype from = sound_->Now();
        for (int i = 0; i < 5; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"), true);
            QApplication::sendEvent(kit.map, &repeat);
            QTest::qWait(40);
        }
        const qsizetype to = sound_->Now();
        QTest::keyRelease(kit.map, Qt::Key_Z);
        QTest::keyRelease(kit.map, Qt::Key_E);
        QTRY_COMPARE(kit.doc.form->Playback->HeldNotes(), std::size_t{0});
        for (const double hertz : {261.63, 329.63 * 2})
            QVERIFY2(ToneAmplitude(sound_->pcm, hertz, from, to) > ToneLevel * 0.8, qPrintable(QString::number(hertz)));
        QVERIFY(ToneAmplitude(sound_->pcm, 440, from, to) < ToneLevel * 0.05);
    }

    // VOLUME 64 is about half as loud as 127.
    void volumeScalesTheLevel()
    {
        double peaks[2];
        int i = 0;
        for (const int volume : {127, 64}) {
            KitDocument kit(0, 127, volume);
            const qsizetype start = sound_->Now();
            kit.Play(69, 400);
            QTest::qWait(200);
            const QList<Sound> sounds = Sounds(sound_->pcm, start);
            QCOMPARE(sounds.size(), 1);
            peaks[i++] = ToneAmplitude(sound_->pcm, 440, sounds[0].From + Rate / 20, sounds[0].From + Rate / 4);
        }
        QVERIFY2(peaks[0] > ToneLevel * 0.9, qPrintable(QString::number(peaks[0])));
        QVERIFY2(std::abs(peaks[1] / peaks[0] - 64.0 / 127) < 0.03, qPrintable(QString::number(peaks[1] / peaks[0])));
    }

    // Note On and Note Off of any channel sent to the program's JACK port
    // start and release the note; the velocity scales its level.
    void midiNotesPlayTheKit()
    {
        QREQUIRE_TOOLS_OR_SKIP("jackd");
        const PrivateJackServer server;
        QVERIFY2(server.Running(), "the private JACK server did not start");
        KitDocument kit;
        QVERIFY(kit.doc.form->Playback->MidiOpen());

        RtMidiOut out(RtMidi::UNIX_JACK, "Quorvel test");
        int port = -1;
        for (unsigned i = 0; i < out.getPortCount(); ++i)
            if (out.getPortName(i) == std::string(midi::PortName) + ":" + midi::PortName) port = int(i);
        QVERIFY2(port >= 0, "no JACK port named Quorvel:Quorvel");
        out.openPort(unsigned(port), "keys");
        const auto send = [&out](std::vector<unsigned char> message) { out.sendMessage(&message); };
        // JACK puts a new connection to work a cycle or so after it is made: A3 is sent until it is held.
        QVERIFY(QTest::qWaitFor([&] {
            send({0x90, 69, 127});
            return QTest::qWaitFor([&] { return kit.doc.form->Playback->HeldNotes() == 1; }, 50);
        }, 5000));
        send({0x80, 69, 0});
        QTRY_COMPARE(kit.doc.form->Playback->HeldNotes(), std::size_t{0});
        QTest::qWait(300);

        // The level of A3 held for 0.4 s; -1 when the player did not start and release it.
        const auto held = [&](std::size_t notes) { return QTest::qWaitFor([&] { return kit.doc.form->Playback->HeldNotes() == notes; }, 2000); };
        const auto levelOf = [&](unsigned char status, unsigned char velocity, unsigned char off) -> double {
            const qsizetype start = sound_->Now();
            send({status, 69, velocity});
            if (!held(1)) return -1;
            QTest::qWait(400);
            send({off, 69, 0});
            if (!held(0)) return -1;
            QTest::qWait(200);
            const QList<Sound> sounds = Sounds(sound_->pcm, start, 500);
            return sounds.size() == 1 ? ToneAmplitude(sound_->pcm, 440, sounds[0].From + Rate / 20, sounds[0].From + Rate / 4) : -1.0;
        };
        const double loud = levelOf(0x90, 127, 0x80);  // channel 1, released by Note Off
        const double soft = levelOf(0x93, 64, 0x93);    // channel 4, released by Note On of velocity 0
        QVERIFY2(loud > ToneLevel * 0.9, qPrintable(QString::number(loud)));
        QVERIFY2(std::abs(soft / loud - 64.0 / 127) < 0.03, qPrintable(QString::number(soft / loud)));
    }

private:
    std::unique_ptr<PrivateSoundServer> sound_;
};
QUORVEL_TEST(KitPlayTest);

#include "KitPlayTest.moc"
