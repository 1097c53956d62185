// Plays a kit from the real Key Map window, by its keyboard strip and by the
// computer's keys, and from MIDI, and listens to what reaches a private null sink.
#include "app/KitPlayback.h"
#include "app/WindowAccess.h"
#include "keymap/KeyMapWindow.h"
#include "keymap/KeyboardStrip.h"
#include "midi/MidiInput.h"
#include "support/BusyLoad.h"
#include "support/JackMidiSender.h"
#include "support/MachineStalls.h"
#include "support/PreviewDocument.h"
#include "support/PrivateJackServer.h"
#include "support/PrivateSoundServer.h"
#include "support/Recording.h"
#include "support/RequiredTools.h"
#include "support/TestRegistry.h"

using namespace recording;

namespace {

constexpr double ToneLevel = 12000;
// Processes per core the kit must play through: half of them compilers.
constexpr int KitLoad = 3;
// The buffer the kit plays with, which a stall of the machine itself must outlast to break a sound.
constexpr std::chrono::milliseconds LowBuffer{AudioOutput::LowMilliseconds};
// Full scale of the recording: a normalised sample's peak.
constexpr double FullScale = 32767;

// Rows of a case played on a quiet and on a busy machine.
void QuietAndBusy()
{
    QTest::addColumn<int>("perCore");
    QTest::newRow("quiet") << 0;
    QTest::newRow("3 busy processes per core") << KitLoad;
}

// The level of a tone in `pcm` in dB against full scale.
double DecibelsOf(double amplitude) { return 20 * std::log10(amplitude / FullScale); }

// What of samples [from, to) is not the tones at `hertz`: the rest after the
// best fit of a sine of each (least squares, amplitude and phase free), in
// dB against the whole.
double Distortion(const QByteArray &pcm, const std::vector<double> &hertz, qsizetype from, qsizetype to)
{
    const std::size_t n = 2 * hertz.size();
    std::vector<std::vector<double>> normal(n, std::vector<double>(n + 1, 0.0));
    std::vector<double> basis(n);
    const auto fill = [&](qsizetype i) {
        for (std::size_t k = 0; k < hertz.size(); ++k) {
            basis[2 * k] = std::sin(2 * M_PI * hertz[k] * double(i) / Rate);
            basis[2 * k + 1] = std::cos(2 * M_PI * hertz[k] * double(i) / Rate);
        }
    };
    for (qsizetype i = from; i < to; ++i) {
        fill(i);
        for (std::size_t r = 0; r < n; ++r) {
            for (std::size_t c = 0; c < n; ++c) normal[r][c] += basis[r] * basis[c];
            normal[r][n] += basis[r] * At(pcm, i);
        }
    }
    for (std::size_t p = 0; p < n; ++p)  // Gauss-Jordan; the sines are far from alike, no pivoting needed
        for (std::size_t r = 0; r < n; ++r) {
            if (r == p) continue;
            const double factor = normal[r][p] / normal[p][p];
            for (std::size_t c = p; c <= n; ++c) normal[r][c] -= factor * normal[p][c];
        }
    double residual = 0, total = 0;
    for (qsizetype i = from; i < to; ++i) {
        fill(i);
        double fit = 0;
        for (std::size_t k = 0; k < n; ++k) fit += basis[k] * normal[k][n] / normal[k][k];
        residual += (At(pcm, i) - fit) * (At(pcm, i) - fit);
        total += double(At(pcm, i)) * At(pcm, i);
    }
    return 10 * std::log10(residual / total);
}

// Samples of the recording at full scale or beyond: what clipping leaves.
int Clipped(const QByteArray &pcm, qsizetype from, qsizetype to)
{
    int clipped = 0;
    for (qsizetype i = from; i < std::min(to, Samples(pcm)); ++i) clipped += std::abs(int{At(pcm, i)}) >= 32767;
    return clipped;
}

// A document of one sample, a 440 Hz tone (3 s, or the WAV file `wav`)
// with KEY A3 (69) over the notes `first` to `last`, and its key map open.
struct KitDocument {
    explicit KitDocument(int first = 0, int last = 127, int volume = 127, double level = ToneLevel, const std::string &wav = {})
        : doc({QStringLiteral("A440")})
    {
        doc.Write(QStringLiteral("A440.wav"), wav.empty() ? wavfixtures::Wav({}, wavfixtures::Tone(440, 3, Rate, level)) : wav);
        msp::MspRecord record = doc.form->document().record();
        record.StartKey[1] = static_cast<std::uint8_t>(first - 1 < 0 ? 0 : first - 1);
        record.EndKey[1] = static_cast<std::uint8_t>(last);
        record.Pitch[1].Key = 69;
        record.Volume[1] = static_cast<std::uint8_t>(volume);
        doc.form->document().start(record, doc.form->document().path());
        doc.form->ShowKeyMap();
        map = Widget<KeyMapWindow>(*doc.form, "KeyMap");
        QVERIFY(QTest::qWaitForWindowExposed(map));
    }

    // Holds `note` down on the key map's keyboard for `ms` milliseconds.
    void Play(int note, int ms) const
    {
        Press(note);
        QTest::qWait(ms);
        Release(note);
    }

    // Holds `note` down until the recording has heard `seconds` of it; false
    // when nothing is heard within five seconds.
    bool PlayHeard(int note, double seconds, const PrivateSoundServer &sound) const
    {
        const qsizetype start = sound.Now();
        Press(note);
        const bool heard = QTest::qWaitFor([&] {
            const QList<Sound> sounds = Sounds(sound.pcm, start);
            return !sounds.isEmpty() && sound.Now() - sounds[0].From >= qsizetype(seconds * Rate);
        }, 5000);
        Release(note);
        return heard;
    }

    void Press(int note) const { QTest::mousePress(map->Keyboard, Qt::LeftButton, {}, KeyAt(note)); }
    void Release(int note) const { QTest::mouseRelease(map->Keyboard, Qt::LeftButton, {}, KeyAt(note)); }
    // The upper part of the key: black and white keys alike.
    QPoint KeyAt(int note) const { return {int(map->Keyboard->Axis().Centre(note)), 3}; }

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

    // A4 sounds the A3 sample an octave up, C3 nine semitones below it, each
    // for as long as it is held (0.6 s of the recording), whole, on a quiet
    // and on a busy machine.
    void aNoteIsHeardTransposedFromKey_data() { QuietAndBusy(); }

    void aNoteIsHeardTransposedFromKey()
    {
        QFETCH(int, perCore);
        KitDocument kit;
        const BusyLoad load(perCore);
        for (const auto &[note, hertz] : {std::pair{81, 880.0}, std::pair{60, 261.63}})
            QVERIFY_PLAYED_THROUGH(LowBuffer, [&] { return HeardWhole(kit, note, hertz); });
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
            Sound heard{};
            QVERIFY_PLAYED_THROUGH(LowBuffer, [&] { return HeardOnce(kit, 69, 0.4, heard); });
            peaks[i++] = ToneAmplitude(sound_->pcm, 440, heard.From + Rate / 20, heard.From + Rate / 4);
        }
        QVERIFY2(peaks[0] > ToneLevel * 0.9, qPrintable(QString::number(peaks[0])));
        QVERIFY2(std::abs(peaks[1] / peaks[0] - 64.0 / 127) < 0.03, qPrintable(QString::number(peaks[1] / peaks[0])));
    }

    // A normalised sample: one note keeps its level; sixteen keys held
    // together are turned down below full scale, not clipped; a note a
    // second later has its level back; two notes together are the two
    // tones turned down and next to nothing else.
    void aChordIsTurnedDownNotClipped()
    {
        KitDocument kit(0, 127, 127, FullScale);
        Sound heard{};
        const auto levelOfA = [&] { return ToneAmplitude(sound_->pcm, 440, heard.From + Rate / 20, heard.From + Rate * 3 / 10); };
        QVERIFY_PLAYED_THROUGH(LowBuffer, [&] { return HeardOnce(kit, 69, 0.4, heard); });
        const double alone = levelOfA();
        QVERIFY2(DecibelsOf(alone) > -0.5, qPrintable(QStringLiteral("one note at %1 dB").arg(DecibelsOf(alone))));

        const QList<Qt::Key> sixteen = {Qt::Key_Z, Qt::Key_S, Qt::Key_X, Qt::Key_D, Qt::Key_C, Qt::Key_V, Qt::Key_G, Qt::Key_B,
                                        Qt::Key_H, Qt::Key_N, Qt::Key_J, Qt::Key_M, Qt::Key_Q, Qt::Key_2, Qt::Key_W, Qt::Key_3};
        const qsizetype chordStart = sound_->Now();
        for (const Qt::Key key : sixteen) QTest::keyPress(kit.map, key);
        QTest::qWait(600);
        for (const Qt::Key key : sixteen) QTest::keyRelease(kit.map, key);
        QTRY_COMPARE(kit.doc.form->Playback->HeldNotes(), std::size_t{0});
        QTest::qWait(200);
        const int loudest = Loudest(sound_->pcm, chordStart, sound_->Now());
        QVERIFY2(loudest > 30000, qPrintable(QStringLiteral("the chord peaks at %1").arg(loudest)));
        const int clipped = Clipped(sound_->pcm, chordStart, sound_->Now());
        QVERIFY2(clipped == 0, qPrintable(QStringLiteral("%1 samples of the chord at full scale").arg(clipped)));

        QTest::qWait(1000);
        QVERIFY_PLAYED_THROUGH(LowBuffer, [&] { return HeardOnce(kit, 69, 0.4, heard); });
        const double after = levelOfA();
        QVERIFY2(std::abs(DecibelsOf(after) - DecibelsOf(alone)) < 0.5,
                 qPrintable(QStringLiteral("a second after the chord, %1 dB against %2").arg(DecibelsOf(after)).arg(DecibelsOf(alone))));

        // A3 and C#4 (N and 2), the second transposed four semitones up.
        const double cSharp = 440 * std::pow(2.0, 4.0 / 12);
        const qsizetype pairStart = sound_->Now();
        QTest::keyPress(kit.map, Qt::Key_N);
        QTest::keyPress(kit.map, Qt::Key_2);
        QVERIFY(QTest::qWaitFor([&] {
            const QList<Sound> sounds = Sounds(sound_->pcm, pairStart);
            return !sounds.isEmpty() && sound_->Now() - sounds[0].From >= Rate / 2;
        }, 5000));
        QTest::keyRelease(kit.map, Qt::Key_N);
        QTest::keyRelease(kit.map, Qt::Key_2);
        const qsizetype from = Sounds(sound_->pcm, pairStart)[0].From + Rate / 10;
        const double distortion = Distortion(sound_->pcm, {440, cSharp}, from, from + Rate * 3 / 10);
        qInfo("two-note chord of normalised samples: %.1f dB besides its two tones", distortion);
        QVERIFY2(distortion < -30, qPrintable(QStringLiteral("%1 dB besides the two tones").arg(distortion)));
        QVERIFY(Clipped(sound_->pcm, pairStart, sound_->Now()) == 0);
    }

    // FINE, PITCH FIXED, OCTAVE and FINE TUNE as the window shows them: the
    // A3 sample (440 Hz, KEY 69) heard where the instrument would sound it.
    void tuningIsHeardAsShown_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("fine");
        QTest::addColumn<int>("octave");
        QTest::addColumn<int>("fineTune");
        QTest::addColumn<int>("note");
        QTest::addColumn<double>("hertz");
        QTest::newRow("FINE 50 on KEY") << 0 << 127 << 0 << 64 << 69 << 440 * std::exp2(50 / 1200.0);
        QTest::newRow("FIXED, 9 semitones below KEY") << 1 << 0 << 0 << 64 << 60 << 440.0;
        QTest::newRow("OCTAVE +1, FINE TUNE -50") << 0 << 0 << 1 << 14 << 69 << 880 * std::exp2(-50 / 1200.0);
    }

    void tuningIsHeardAsShown()
    {
        QFETCH(int, mode);
        QFETCH(int, fine);
        QFETCH(int, octave);
        QFETCH(int, fineTune);
        QFETCH(int, note);
        QFETCH(double, hertz);
        KitDocument kit;
        msp::MspRecord record = kit.doc.form->document().record();
        record.Pitch[1].PitchMode = std::uint8_t(mode);
        record.Pitch[1].Fine = std::uint8_t(fine);
        record.Octave = std::uint8_t(octave);
        record.FineTune = std::uint8_t(fineTune);
        kit.doc.form->document().start(record, kit.doc.form->document().path());
        Sound played{};
        QVERIFY_PLAYED_THROUGH(LowBuffer, [&] { return HeardOnce(kit, note, 0.6, played); });
        const double heard = Frequency(sound_->pcm, played.From + Rate / 20, played.To - Rate / 20);
        // 50 cents are 2.9 %: a tenth of a percent tells them apart.
        QVERIFY2(std::abs(heard / hertz - 1) < 0.001, qPrintable(QStringLiteral("%1 Hz, not %2 Hz").arg(heard).arg(hertz)));
    }

    // A 0.4 s sample whose smpl chunk loops its second half, held 2 s: heard
    // 2 s, at a steady level, with no step between two samples larger than
    // the sine's own (a click at the seam).
    void aLoopSustainsAHeldNoteWithoutAClick_data() { QuietAndBusy(); }

    void aLoopSustainsAHeldNoteWithoutAClick()
    {
        QFETCH(int, perCore);
        // 176 periods of 440 Hz are 17640 samples: the loop holds the last 88, from a zero crossing to the next.
        const std::string tone = wavfixtures::Tone(440, 0.4, Rate, ToneLevel);
        const KitDocument kit(0, 127, 127, ToneLevel, wavfixtures::WavWithChunks({}, wavfixtures::SamplerChunk(69, 0, {0, 8820, 17639}), tone));
        const BusyLoad load(perCore);
        QVERIFY_PLAYED_THROUGH(LowBuffer, [&]() -> QString {
            Sound heard{};
            if (const QString failure = HeardOnce(kit, 69, 2.0, heard); !failure.isEmpty()) return failure;
            if (heard.Seconds() < 2.0) return QStringLiteral("%1 s").arg(heard.Seconds());
            const double level = ToneAmplitude(sound_->pcm, 440, heard.From + Rate / 20, heard.From + Rate / 4);
            for (qsizetype at = heard.From + Rate / 20; at + Rate / 5 < heard.From + 2 * Rate; at += Rate / 5) {
                const double here = ToneAmplitude(sound_->pcm, 440, at, at + Rate / 5);
                if (std::abs(here / level - 1) >= 0.05)
                    return QStringLiteral("%1 against %2 at %3 s").arg(here).arg(level).arg(double(at - heard.From) / Rate);
            }
            // Away from the onset and the release's fade.
            int largest = 0;
            for (qsizetype i = heard.From + Rate / 50; i < heard.To - Rate / 50; ++i)
                largest = std::max(largest, std::abs(At(sound_->pcm, i) - At(sound_->pcm, i - 1)));
            const double sineOwn = level * 2 * M_PI * 440 / Rate;
            if (largest >= sineOwn * 1.1) return QStringLiteral("a step of %1 against the sine's %2").arg(largest).arg(sineOwn);
            return {};
        });
    }

    // A note played after any pause, in particular while the output goes
    // idle after its silence, is heard whole (its 0.5 s held) and on time,
    // on a quiet and on a busy machine.
    void aNoteAfterAnyPauseIsHeardWholeAndOnTime_data() { QuietAndBusy(); }

    void aNoteAfterAnyPauseIsHeardWholeAndOnTime()
    {
        QFETCH(int, perCore);
        KitDocument kit;
        const BusyLoad load(perCore);
        Sound heard{};
        QVERIFY_PLAYED_THROUGH(LowBuffer, [&] { return HeardOnce(kit, 69, 0.4, heard); });
        qsizetype lastEnd = heard.To;
        for (int pause = 1500; pause <= 3500; pause += 100)
            QVERIFY_PLAYED_THROUGH(LowBuffer, [&]() -> QString {
                // The pause runs from the end of the last sound heard, as the output's silence does.
                QTest::qWait(std::max(0, pause - int(1000 * (sound_->Now() - lastEnd) / Rate)));
                const qsizetype start = sound_->Now();
                kit.Play(69, 500);
                if (!sound_->FallsQuiet()) return QStringLiteral("after %1 ms: the note never ended").arg(pause);
                const QList<Sound> sounds = Sounds(sound_->pcm, start);
                if (!sounds.isEmpty()) lastEnd = sounds.last().To;
                const QString what = QStringLiteral("after %1 ms: heard %2").arg(pause).arg(Pieces(sounds, start));
                // Whole: from its onset to its end, whatever gaps a loaded machine's underflows leave inside.
                if (sounds.isEmpty() || double(sounds.last().To - sounds[0].From) / Rate < 0.48) return what;
                // The recorder lags the sink by up to a tenth of a second on a busy machine.
                if (sounds[0].From - start >= Rate * 15 / 100) return what;
                return {};
            });
    }

    // Note On and Note Off of any channel sent to the program's JACK port
    // start and release the note; the velocity scales its level.
    void midiNotesPlayTheKit_data() { QuietAndBusy(); }

    void midiNotesPlayTheKit()
    {
        QFETCH(int, perCore);
        QREQUIRE_TOOLS_OR_SKIP("jackd");
        const PrivateJackServer server;
        QVERIFY2(server.Running(), "the private JACK server did not start");
        KitDocument kit;
        QVERIFY(kit.doc.form->Playback->MidiOpen());
        const BusyLoad load(perCore);

        JackMidiSender out;
        QVERIFY2(out.Open(), "the test's JACK client did not start");
        QVERIFY2(out.ConnectTo(std::string(midi::PortName) + ":" + midi::PortName), "no JACK port named Quorvel:Quorvel");
        // JACK puts a new connection to work a cycle or so after it is made: A3 is sent until it is held.
        QVERIFY(QTest::qWaitFor([&] {
            out.Send({0x90, 69, 127});
            return QTest::qWaitFor([&] { return kit.doc.form->Playback->HeldNotes() == 1; }, 50);
        }, 5000));
        out.Send({0x80, 69, 0});
        QTRY_COMPARE(kit.doc.form->Playback->HeldNotes(), std::size_t{0});

        // The level of A3 held until 0.3 s of it are heard; a measurement that fails says why.
        const auto held = [&](std::size_t notes) { return QTest::qWaitFor([&] { return kit.doc.form->Playback->HeldNotes() == notes; }, 2000); };
        const auto levelOf = [&](unsigned char status, unsigned char velocity, unsigned char off, QString &failure) -> double {
            if (!sound_->FallsQuiet()) return failure = QStringLiteral("the sound before never ended"), 0;
            const qsizetype start = sound_->Now();
            out.Send({status, 69, velocity});
            if (!held(1)) return failure = QStringLiteral("Note On was not taken"), 0;
            const bool heard = QTest::qWaitFor([&] {
                const QList<Sound> sounds = Sounds(sound_->pcm, start, 500);
                return !sounds.isEmpty() && sound_->Now() - sounds[0].From >= Rate * 3 / 10;
            }, 5000);
            out.Send({off, 69, 0});
            if (!heard) return failure = QStringLiteral("the note was not heard"), 0;
            if (!held(0)) return failure = QStringLiteral("the note was not released"), 0;
            if (!sound_->FallsQuiet()) return failure = QStringLiteral("the note never ended"), 0;
            const QList<Sound> sounds = Sounds(sound_->pcm, start, 500);
            if (sounds.size() != 1) return failure = QStringLiteral("heard ") + Pieces(sounds, start), 0;
            return ToneAmplitude(sound_->pcm, 440, sounds[0].From + Rate / 20, sounds[0].From + Rate / 4);
        };
        // Each level measured until the machine lets it be played through.
        const auto measure = [&](double &level, unsigned char status, unsigned char velocity, unsigned char off) {
            return [&level, &levelOf, status, velocity, off] {
                QString failure;
                level = levelOf(status, velocity, off, failure);
                return failure.isEmpty() ? failure : QStringLiteral("velocity %1: ").arg(velocity) + failure;
            };
        };
        double loud = 0, soft = 0;
        QVERIFY_PLAYED_THROUGH(LowBuffer, measure(loud, 0x90, 127, 0x80));  // channel 1, released by Note Off
        QVERIFY_PLAYED_THROUGH(LowBuffer, measure(soft, 0x93, 64, 0x93));  // channel 4, released by Note On of velocity 0
        QVERIFY2(loud > ToneLevel * 0.9, qPrintable(QString::number(loud)));
        QVERIFY2(std::abs(soft / loud - 64.0 / 127) < 0.03, qPrintable(QString::number(soft / loud)));
    }

private:
    // Holds `note` until `seconds` of it are heard and lets it go: what went
    // wrong, or nothing and the one sound it made in `heard`.
    QString HeardOnce(const KitDocument &kit, int note, double seconds, Sound &heard) const
    {
        if (!sound_->FallsQuiet()) return QStringLiteral("the sound before never ended");
        const qsizetype start = sound_->Now();
        if (!kit.PlayHeard(note, seconds, *sound_)) return QStringLiteral("note %1 was not heard for %2 s").arg(note).arg(seconds);
        if (!sound_->FallsQuiet()) return QStringLiteral("note %1 never ended").arg(note);
        const QList<Sound> sounds = Sounds(sound_->pcm, start);
        if (sounds.size() != 1) return QStringLiteral("note %1 heard %2").arg(note).arg(Pieces(sounds, start));
        heard = sounds[0];
        return {};
    }

    // What is wrong with `note` held until 0.6 s of it are heard: nothing when it
    // sounds once, whole, without a gap, at `hertz` and at the tone's level.
    QString HeardWhole(const KitDocument &kit, int note, double hertz) const
    {
        Sound heard{};
        if (const QString failure = HeardOnce(kit, note, 0.6, heard); !failure.isEmpty()) return failure;
        QStringList gaps;
        for (const qsizetype at : GapStarts(sound_->pcm, heard.From, heard.To, Rate / 200))
            gaps.append(QStringLiteral("%1 ms in").arg(1000.0 * double(at - heard.From) / Rate));
        const QString what = QStringLiteral("note %1: %2 s, gaps: %3").arg(note).arg(heard.Seconds()).arg(gaps.join(QStringLiteral(", ")));
        // Released once 0.6 s were heard: the release reaches the sound after the output's buffer and
        // the fade, and the recorder itself can lag by a tenth of a second on a busy machine.
        const double longest = 0.6 + AudioOutput::LowMilliseconds / 1000.0 + audio::Mixer::FadeMilliseconds / 1000.0 + 0.2;
        if (heard.Seconds() < 0.6 || heard.Seconds() >= longest || !gaps.isEmpty()) return what;
        const double frequency = Frequency(sound_->pcm, heard.From, heard.To);
        if (std::abs(frequency / hertz - 1) >= 0.01) return QStringLiteral("note %1 at %2 Hz").arg(note).arg(frequency);
        if (Loudest(sound_->pcm, heard.From, heard.To) <= ToneLevel * 0.9) return what + QStringLiteral(", too soft");
        return {};
    }

    std::unique_ptr<PrivateSoundServer> sound_;
};
QUORVEL_TEST(KitPlayTest);

#include "KitPlayTest.moc"
