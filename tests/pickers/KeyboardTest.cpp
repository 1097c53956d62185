/*
 * Tests the piano keyboard dialog by what it draws and by what mouse presses on it pick. A test
 * opens a NotePicker, samples pixels of the Picture2 drawing or sends a mouse event, then reads
 * the dialog's result and note. Positions are in twips and turn into pixels only at the last step.
 * An octave is 1400 twips wide with seven white keys of 200, and a black key reaches 60 twips to
 * either side of the boundary it sits on.
 */
#include "pickers/NotePicker.h"
#include "support/PickerDriver.h"
#include "support/TestRegistry.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace picker_driver;

namespace {

const QColor Blue(0, 0, 255);

// The labels' text is smoothed, so its pixels are only close to pure red.
bool Reddish(const QColor &c) { return c.red() > 180 && c.green() < 120 && c.blue() < 120; }
bool IsBlue(const QColor &c) { return c == Blue; }

// Uses show() and not exec(), so control returns to the test while the dialog is open. The caller
// owns the dialog.
std::unique_ptr<NotePicker> OpenKeyboard(int note)
{
    auto keyboard = std::make_unique<NotePicker>(note);
    keyboard->show();
    return keyboard;
}

double KeyboardHeight(const NotePicker &keyboard) { return twips::Height(keyboard.Picture2); }

QColor ColourAt(const NotePicker &keyboard, double x, double y)
{
    return keyboard.Picture2->Drawing().toImage().pixelColor(twips::ToPx({x, y}));
}

// Whether any pixel in the rectangle (twips) has a colour of the kind.
bool HasColour(const NotePicker &keyboard, QRectF area, bool (*kind)(const QColor &))
{
    const QImage image = keyboard.Picture2->Drawing().toImage();
    // QRect includes both corner pixels, so an area one twip high still covers at least one row.
    // Clipping to the image keeps the loops off pixels that do not exist.
    const QRect pixels = QRect(twips::ToPx(area.topLeft()), twips::ToPx(area.bottomRight())) & image.rect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (kind(image.pixelColor(x, y))) return true;
    return false;
}

}  // namespace

// Each slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void highlightsTheHandedInNote_data()
    {
        QTest::addColumn<int>("note");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<bool>("black");
        // Note 60 starts octave 5, so its key begins at 5 * 1400 = 7000. Note 61 is centred on
        // boundary 36, at 36 * 200 = 7200, and spans 7140 to 7260.
        QTest::newRow("60: white key at C3") << 60 << 7000.0 << 7200.0 << false;
        QTest::newRow("61: black key on boundary 36") << 61 << 7140.0 << 7260.0 << true;
        QTest::newRow("0: leftmost key") << 0 << 0.0 << 200.0 << false;
        QTest::newRow("9: left of the opening view") << 9 << 1000.0 << 1200.0 << false;
        QTest::newRow("71: B") << 71 << 8200.0 << 8400.0 << false;
        QTest::newRow("128: G# of the last octave") << 128 << 14940.0 << 15060.0 << true;
    }

    void highlightsTheHandedInNote()
    {
        QFETCH(int, note);
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(bool, black);
        const auto keyboard = OpenKeyboard(note);
        const double h = KeyboardHeight(*keyboard);
        const double y = black ? h / 3 : h * 0.95;  // below the black keys and the octave labels
        QCOMPARE(ColourAt(*keyboard, (left + right) / 2, y), Blue);
        // The two strips stop 30 twips, or two pixels, short of the key, so rounding at its edges
        // cannot fail the test. They show that no second key is lit.
        QVERIFY(!HasColour(*keyboard, {0, y, left - 30, 1}, IsBlue));
        QVERIFY(!HasColour(*keyboard, {right + 30, y, 15050 - right - 30, 1}, IsBlue));
    }

    void blackKeysLieOverTheWhiteHighlight()
    {
        const auto keyboard = OpenKeyboard(60);  // C3, with C#3 over its right edge
        const double h = KeyboardHeight(*keyboard);
        // C3 runs from 7000 to 7200 and C#3 from 7140 to 7260, so 7180 lies in both and must show
        // the black key, while 7050 lies in C3 alone.
        QCOMPARE(ColourAt(*keyboard, 7180, h / 3), QColor(Qt::black));
        QCOMPARE(ColourAt(*keyboard, 7050, h / 3), Blue);
    }

    void noteOffTheKeyboardHighlightsNothing_data()
    {
        QTest::addColumn<int>("note");
        // The last key is 129, so 130 is the first note past the right end.
        QTest::newRow("130") << 130;
        QTest::newRow("-1") << -1;
        // A whole octave below zero: its remainder by 12 is 0, the same as a C's, so a test of the
        // remainder alone would light a key.
        QTest::newRow("-12") << -12;
    }

    void noteOffTheKeyboardHighlightsNothing()
    {
        QFETCH(int, note);
        const auto keyboard = OpenKeyboard(note);
        QVERIFY(!HasColour(*keyboard, {0, 0, 15050, KeyboardHeight(*keyboard)}, IsBlue));
    }

    void drawsTheKeysAndOctaveLabels()
    {
        const auto keyboard = OpenKeyboard(60);
        const double h = KeyboardHeight(*keyboard);
        // 15050 / 15 is 1003.33, so the picture is 1003 pixels wide, which is 15045 twips.
        QCOMPARE(twips::Width(keyboard->Picture2), 15050.0 - 5);  // 15050 twips to the nearest pixel
        QCOMPARE(ColourAt(*keyboard, 1400, h * 0.95), QColor(Qt::black));  // boundary line
        QCOMPARE(ColourAt(*keyboard, 1500, h * 0.95), QColor(Qt::white));
        QCOMPARE(ColourAt(*keyboard, 200, h / 3), QColor(Qt::black));   // C#
        QCOMPARE(ColourAt(*keyboard, 600, h / 3 - 15), QColor(Qt::black));  // E-F boundary: line only
        QCOMPARE(ColourAt(*keyboard, 630, h / 3), QColor(Qt::white));
        // Within the width of C#, 140 to 260, but lower than the black keys reach.
        QCOMPARE(ColourAt(*keyboard, 230, h * 0.75), QColor(Qt::white));   // below the black keys
        // Samples the first, middle and last octave. The search starts 15 twips to the right of
        // the octave's left edge and covers the lowest fifth of the keyboard, where the label
        // stands.
        for (int k : {0, 5, 10})
            QVERIFY2(HasColour(*keyboard, {k * 1400.0 + 15, h * 4 / 5, 300, h / 5}, Reddish), qPrintable(QString::number(k)));
        QVERIFY(!HasColour(*keyboard, {0, 0, 15050, h * 0.75}, Reddish));
    }

    void opensScrolledTo2500AndScrolls()
    {
        const auto keyboard = OpenKeyboard(60);
        QCOMPARE(keyboard->HScroll1->value(), 2500);
        // At the largest value the right end of the drawing meets the right end of the view.
        QCOMPARE(keyboard->HScroll1->maximum(),
                 int(twips::Width(keyboard->Picture2) - twips::Width(keyboard->Picture1)));
        // The bar's value is the distance in twips by which the drawing is shifted left, hence the
        // minus sign.
        QCOMPARE(keyboard->Picture2->x(), -twips::ToPxX(2500));
        keyboard->HScroll1->setValue(0);
        QCOMPARE(keyboard->Picture2->x(), 0);
        keyboard->HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(keyboard->Picture2->x(), -twips::ToPxX(1000));
    }

    void aPressPicksTheNoteUnderIt_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("note");
        const int left = Qt::LeftButton;
        // With r as the distance from the octave's start, a white key includes its right end: 7200
        // - 7000 = 200 is still C, and 201 is D.
        QTest::newRow("lower band r=200 is C") << 7200.0 << false << left << 60;
        QTest::newRow("lower band r=201 is D") << 7201.0 << false << left << 62;
        QTest::newRow("upper band r=140 is C") << 7140.0 << true << left << 60;
        QTest::newRow("upper band r=141 is C#") << 7141.0 << true << left << 61;
        // 140.5 rounds to 140, which is C; rounding halves up would give 141 and so C#.
        QTest::newRow("upper band r=140.5 rounds to even") << 7140.5 << true << left << 60;
        QTest::newRow("upper band r=141.5 rounds to even") << 7141.5 << true << left << 61;
        QTest::newRow("upper band A#") << 8150.0 << true << left << 70;
        QTest::newRow("upper band between black keys") << 7600.0 << true << left << 64;
        QTest::newRow("B at the octave's end") << 8399.0 << true << left << 71;
        // 8399.6 / 1400 is just under 6, so the octave is 5, yet x rounds to 8400, whose remainder
        // by 1400 is 0. That gives the C of octave 5, note 60.
        QTest::newRow("octave taken from x itself") << 8399.6 << false << left << 60;
        QTest::newRow("first key") << 0.0 << false << left << 0;
        // The drawing ends inside the last A. In the upper band G# covers 14940 to 15060, so the
        // same x gives 128 there.
        QTest::newRow("right end, lower band") << 15040.0 << false << left << 129;
        QTest::newRow("right end, upper band") << 15040.0 << true << left << 128;
        QTest::newRow("right button picks too") << 7300.0 << false << int(Qt::RightButton) << 62;
    }

    void aPressPicksTheNoteUnderIt()
    {
        QFETCH(double, x);
        QFETCH(bool, upper);
        QFETCH(int, button);
        QFETCH(int, note);
        // No row expects note 5, so a press that picked nothing could not pass.
        const auto keyboard = OpenKeyboard(5);
        const double h = KeyboardHeight(*keyboard);
        // The height h * 2 / 3 itself still belongs to the upper band; one twip further down is
        // the lower band.
        PressKeyboard(*keyboard, x, upper ? h * 2 / 3 : h * 2 / 3 + 1, Qt::MouseButton(button));
        QCOMPARE(keyboard->PickedNote(), note);
        QVERIFY(!keyboard->isVisible());
        QCOMPARE(keyboard->result(), int(QDialog::Accepted));
    }

    void aClickOnAVisibleKeyPicksIt()
    {
        const auto keyboard = OpenKeyboard(5);
        // 7100 is 100 twips into C3, left of where C#3 begins at 7140, so the answer does not
        // depend on the band.
        QTest::mouseClick(keyboard->Picture2, Qt::LeftButton, {}, twips::ToPx({7100, 1000}));
        QCOMPARE(keyboard->PickedNote(), 60);
        QVERIFY(!keyboard->isVisible());
    }

    void doubleClickOnTheBareEdgeClosesItAndAsksTheOwnerToClose()
    {
        const auto keyboard = OpenKeyboard(40);
        const QPoint onViewportBorder(1, 1);
        // A double click on the border of the view lands on a child widget and must leave the
        // dialog open.
        QTest::mouseDClick(keyboard->Picture1, Qt::LeftButton, {}, onViewportBorder);
        QTest::mouseRelease(keyboard->Picture1, Qt::LeftButton, {}, onViewportBorder);
        QVERIFY(keyboard->isVisible());
        QVERIFY(!keyboard->OwnerCloseAsked());
        const QPoint onEdge(keyboard->width() - 1, keyboard->height() / 2);
        // Makes sure that the point lies on the dialog's own surface, or the next double click
        // would test some child instead.
        QVERIFY(keyboard->childAt(onEdge) == nullptr);
        QTest::mouseDClick(keyboard.get(), Qt::LeftButton, {}, onEdge);
        QTest::mouseRelease(keyboard.get(), Qt::LeftButton, {}, onEdge);
        QVERIFY(!keyboard->isVisible());
        QCOMPARE(keyboard->result(), int(QDialog::Rejected));
        QVERIFY(keyboard->OwnerCloseAsked());
        // Closing this way hands back the note the dialog was opened with.
        QCOMPARE(keyboard->PickedNote(), 40);
    }
};
QUORVEL_TEST(KeyboardTest);

#include "KeyboardTest.moc"
