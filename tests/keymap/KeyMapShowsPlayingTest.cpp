// What the key map shows of a kit and of what plays: held keys lit, the
// sounding sample's bar lit, names kept inside their bars with the full
// name in a tooltip, a KEY outside its range in the warning colour, and gap
// marks that stand out.
#include "app/KitPlayback.h"
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "keymap/KeyMapView.h"
#include "keymap/KeyMapWindow.h"
#include "keymap/KeyboardStrip.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "support/WavFixtures.h"

#include <QHelpEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <cmath>

using namespace testing_support;

namespace {

// A saved kit of three samples with their WAV files: LOW C2-B2 (KEY C2),
// LONGNAME C3-C#3 (two notes, KEY E4: outside), HIGH C5-B5; nothing plays
// C#3..B4 but D3-B4 lie between: a gap. `tunedHigh` makes HIGH PITCH FIXED with FINE 50.
struct Kit {
    // Members are destroyed in reverse order: the window goes before the dialogs it was given and
    // before the folder that holds its files.
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    MainWindow form{dialogs};
    KeyMapWindow *map = nullptr;

    explicit Kit(bool tunedHigh = false)
    {
        msp::MspRecord record = RecordWithSamples(3);
        for (int slot = 1; slot <= 3; ++slot) record.Pitch[slot].PitchMode = record.Pitch[slot].Fine = 0;
        if (tunedHigh) {
            record.Pitch[3].PitchMode = 1;
            record.Pitch[3].Fine = 127;
        }
        const char *names[] = {"LOW     ", "LONGNAME", "HIGH    "};
        // First note, last note and KEY of each slot; 76 is the KEY that falls outside 60 to 61.
        const int ranges[][3] = {{48, 59, 48}, {60, 61, 76}, {84, 95, 84}};
        for (int slot = 1; slot <= 3; ++slot) {
            // Eight characters are copied, spaces included and without the terminating zero; the
            // file name below drops the spaces, giving LOW.wav.
            std::copy_n(names[slot - 1], 8, record.SampleName[slot].begin());
            // START is stored one below the first note: LOW begins at note 48 and stores 47, while
            // END stores 59 as it is.
            record.StartKey[slot] = std::uint8_t(ranges[slot - 1][0] - 1);
            record.EndKey[slot] = std::uint8_t(ranges[slot - 1][1]);
            record.Pitch[slot].Key = std::uint8_t(ranges[slot - 1][2]);
            record.Volume[slot] = 100;
            const QString wav = dir.filePath(QString::fromLatin1(names[slot - 1]).trimmed() + ".wav");
            wavfixtures::WriteFile(wav.toStdString(), wavfixtures::Wav({}, wavfixtures::Tone(220, 2.0, 44100, 9000)));
        }
        WriteFile(dir.filePath("KIT.MSP"), ImageBytes(record));
        form.OpenFile(dir.filePath("KIT.MSP"));
        form.show();
        // The action makes the key map on its first use, so the window can be looked up only after
        // this.
        Widget<QAction>(form, "MnuKeyMap")->trigger();
        map = Widget<KeyMapWindow>(form, "KeyMap");
        map->resize(1280, 400);
        QVERIFY(QTest::qWaitForWindowExposed(map));
    }

    // Drawn afresh at each call. RGB32 gives every pixel full alpha, so it can be compared
    // directly with a qRgb() value.
    QImage Bars() const { return map->Bars->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Slots count from 1 and rows from 0. The rectangle spans the widget's whole width, not just
    // the slot's bar.
    QRect Row(int slot) const
    {
        const keymap::Rows rows = map->Bars->BarRows();
        return QRect(0, int(rows.Top(slot - 1)), map->Bars->width(), int(rows.rowHeight));
    }
    double X(int note) const { return map->Bars->Axis().Centre(note); }
};

// Counts exact matches only, so blended edge pixels are left out. Cutting the area to the picture
// keeps pixel() in range; an area wholly outside gives 0.
int CountColour(const QImage &image, QRect area, QRgb colour)
{
    int n = 0;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == colour;
    return n;
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white: each channel is made
// linear, then weighted. A grey of 128 gives about 0.22, so it counts as dark under the limit of
// 0.3 used below.
double Luminance(QRgb rgb)
{
    auto c = [](int v) { const double s = v / 255.0; return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * c(qRed(rgb)) + 0.7152 * c(qGreen(rgb)) + 0.0722 * c(qBlue(rgb));
}

}  // namespace

class KeyMapShowsPlayingTest : public QObject {
    Q_OBJECT
private slots:

    void heldNotesLightTheirKeysAndTheSoundingBar()
    {
        // Note 50 lies in slot 1's range and 86 in slot 3's; slot 2 gets nothing and serves as the
        // check that only sounding bars light.
        Kit kit;
        QVERIFY(kit.map->Keyboard->Lit().empty());
        // As MIDI and the computer's keys do, through the kit's playback.
        kit.form.Playback->NoteOn(50, 100);
        kit.form.Playback->NoteOn(86, 100);
        // The keys must be lit when NoteOn returns; the sounding slots may follow later and are
        // waited for.
        QCOMPARE(kit.map->Keyboard->Lit(), (std::set<int>{50, 86}));
        QTRY_COMPARE(kit.map->Bars->SoundingSlots(), (std::vector<int>{1, 3}));
        const QRgb lit = qRgb(120, 220, 120);
        QVERIFY(CountColour(kit.Bars(), kit.Row(1), lit) > 20);
        QCOMPARE(CountColour(kit.Bars(), kit.Row(2), lit), 0);

        kit.form.Playback->NoteOff(50);
        QCOMPARE(kit.map->Keyboard->Lit(), std::set<int>{86});
        QTRY_COMPARE(kit.map->Bars->SoundingSlots(), std::vector<int>{3});
        kit.form.Playback->NoteOff(86);
        QVERIFY(kit.map->Keyboard->Lit().empty());
        QTRY_VERIFY(kit.map->Bars->SoundingSlots().empty());
        QCOMPARE(CountColour(kit.Bars(), kit.Row(1), lit), 0);
    }

    void aNameStaysInsideItsBarAndItsTooltipGivesItWhole()
    {
        // Slot 2's bar covers two notes, roughly 20 pixels, too few for an eight-letter name, so
        // one drawn past the bar would leave dark pixels to its right.
        Kit kit;
        const QImage image = kit.Bars();
        const QRect row = kit.Row(2);
        // The upper part of the row, from just past the two-note bar's end to the KEY mark.
        const int barEnd = int(kit.map->Bars->Axis().Right(61)) + 2;
        const QRect past(barEnd, row.top() + 1, int(kit.X(70)) - barEnd, int(row.height() * 0.5));
        int dark = 0;
        for (int y = past.top(); y <= past.bottom(); ++y)
            for (int x = past.left(); x <= past.right(); ++x) dark += Luminance(image.pixel(x, y)) < 0.3;
        QCOMPARE(dark, 0);

        QHelpEvent help(QEvent::ToolTip, row.center(), kit.map->Bars->mapToGlobal(row.center()));
        QApplication::sendEvent(kit.map->Bars, &help);
        QVERIFY2(QToolTip::text().contains("LONGNAME"), qPrintable(QToolTip::text()));
        QVERIFY(QToolTip::text().contains("KEY E4"));
    }

    // A PITCH FIXED bar carries an "F" at its right end; a row's tooltip gives FINE beside KEY.
    void aFixedSampleIsMarkedAndTheTooltipGivesFine()
    {
        // Counts dark pixels in the bar's upper half from note 92 to three pixels short of its end
        // at note 95, where the F is expected.
        const auto darkAtRightEnd = [](const Kit &kit) {
            const QImage image = kit.Bars();
            const QRect row = kit.Row(3);
            const int right = int(kit.map->Bars->Axis().Right(95)) - 3;
            const QRect end(int(kit.X(92)), row.top() + 1, right - int(kit.X(92)), int(row.height() * 0.5));
            int dark = 0;
            for (int y = end.top(); y <= end.bottom(); ++y)
                for (int x = end.left(); x <= end.right(); ++x) dark += Luminance(image.pixel(x, y)) < 0.3;
            return dark;
        };
        const auto tooltip = [](const Kit &kit, int slot) {
            const QRect row = kit.Row(slot);
            QHelpEvent help(QEvent::ToolTip, row.center(), kit.map->Bars->mapToGlobal(row.center()));
            QApplication::sendEvent(kit.map->Bars, &help);
            return QToolTip::text();
        };
        int plainDark = 0;  // the bar's own edges
        {
            // The block closes the plain kit's window before the tuned one opens; only its count
            // is kept for comparison.
            const Kit plain;
            plainDark = darkAtRightEnd(plain);
            QVERIFY2(tooltip(plain, 3).contains("KEY C5, FINE 0") && !tooltip(plain, 3).contains("FIXED"), qPrintable(tooltip(plain, 3)));
        }
        const Kit tuned(true);
        // Measured against the untuned bar, since its edges are dark too; more than five extra
        // pixels must come from the mark.
        QVERIFY2(darkAtRightEnd(tuned) > plainDark + 5, qPrintable(QStringLiteral("%1 dark pixels against %2").arg(darkAtRightEnd(tuned)).arg(plainDark)));
        QVERIFY2(tooltip(tuned, 3).contains("KEY C5, FINE 50") && tooltip(tuned, 3).contains("PITCH FIXED"), qPrintable(tooltip(tuned, 3)));
        QVERIFY2(!tooltip(tuned, 1).contains("FIXED"), qPrintable(tooltip(tuned, 1)));
    }

    void aKeyOutsideItsRangeIsDrawnInTheWarningColour()
    {
        Kit kit;
        const QImage image = kit.Bars();
        const QRgb warning = qRgb(230, 60, 50);
        const auto around = [&](int slot, int note) {
            const QRect row = kit.Row(slot);
            return QRect(int(kit.X(note)) - 6, row.top() + row.height() / 2, 12, row.height() / 2);
        };
        QVERIFY(CountColour(image, around(2, 76), warning) > 3);
        // Slot 1's KEY 48 is its first note and so still inside the range.
        QCOMPARE(CountColour(image, around(1, 48), warning), 0);
    }

    void gapMarksStandOutOfTheStrip()
    {
        Kit kit;
        const QImage image = kit.Bars();
        const QRect strip = kit.map->Bars->CoverageRect();
        const QRgb background = image.pixel(2, strip.center().y());
        // The contrast ratio starts at 1, that of two equal colours. Note 70 lies in the gap
        // between 61 and 84; the best pixel near its centre counts.
        double best = 1;
        for (int x = int(kit.X(70)) - 3; x <= int(kit.X(70)) + 3; ++x)
            for (int y = strip.top(); y <= strip.bottom(); ++y) {
                // Lighter over darker, whichever it is. Against white, a mark must have a
                // luminance of 0.3 or less: 1.05 / 0.35 = 3.
                const double a = Luminance(image.pixel(x, y)), b = Luminance(background);
                best = std::max(best, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
            }
        // The contrast a part of a control needs to be seen.
        QVERIFY2(best >= 3, qPrintable(QString::number(best)));
    }
};

QUORVEL_TEST(KeyMapShowsPlayingTest);
#include "KeyMapShowsPlayingTest.moc"
