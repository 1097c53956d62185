// The two pickers worked with the keyboard and the wheel.
#include "pickers/NotePicker.h"
#include "pickers/SliderPicker.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

namespace {

// The picker takes 16-bit values, so the casts narrow the plain ints the tests use; start, min and
// max must fit that range.
std::unique_ptr<SliderPicker> OpenSlider(int start, int min, int max)
{
    auto slider = std::make_unique<SliderPicker>(static_cast<std::int16_t>(start), static_cast<std::int16_t>(min),
                                              static_cast<std::int16_t>(max));
    slider->show();
    return slider;
}

std::unique_ptr<NotePicker> OpenKeyboard(int note)
{
    auto keyboard = std::make_unique<NotePicker>(note);
    keyboard->show();
    return keyboard;
}

// Turns the wheel over `widget` by `notches` (positive: away from the user).
void Wheel(QWidget *widget, int notches)
{
    const QPoint at = widget->rect().center();
    // The empty pixel delta leaves only the angle delta, as from an ordinary mouse wheel, with a
    // positive y for turning away from the user.
    QWheelEvent event(at, widget->mapToGlobal(at), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent returns after the event has been handled, so the caller can check the effect at
    // once.
    QApplication::sendEvent(widget, &event);
}

// The part of the keyboard in view, in twips.
std::pair<double, double> InView(const NotePicker &keyboard)
{
    // The scroll bar counts in twips, so its value is the left edge of the view. Picture2 is the
    // whole drawing and its parent is the window onto it.
    const double left = keyboard.HScroll1->value();
    return {left, left + twips::Width(keyboard.Picture2->parentWidget())};
}

}  // namespace

// Works both dialogs through key and wheel events sent to the dialog itself. The slider tests
// follow the shown value and the value handed back; the keyboard tests follow the highlighted
// note, the scroll position and the picked note. Both pairs must stay apart until the dialog is
// accepted.
class PickerKeysTest : public QObject {
    Q_OBJECT
private slots:
    void sliderKeysAndWheelStepTheValue_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");  // U D u d H E: Up Down PgUp PgDn Home End; + - wheel notches
        QTest::addColumn<int>("shown");
        // An arrow key or a wheel notch moves by 1 and a page key by 10, and the result is held
        // within 0 to 127.
        QTest::newRow("up") << 50 << "U" << 51;
        QTest::newRow("down twice") << 50 << "DD" << 48;
        QTest::newRow("page up") << 50 << "u" << 60;
        QTest::newRow("page down") << 50 << "d" << 40;
        QTest::newRow("page up stops at the top") << 120 << "u" << 127;
        QTest::newRow("down stops at the bottom") << 0 << "D" << 0;
        QTest::newRow("home") << 50 << "H" << 0;
        QTest::newRow("end") << 50 << "E" << 127;
        QTest::newRow("wheel away") << 50 << "++" << 52;
        QTest::newRow("wheel toward") << 50 << "-" << 49;
        // 200 - 1 = 199 is still above the range, so the first step brings the value down to 127.
        QTest::newRow("from outside the range") << 200 << "D" << 127;
    }

    void sliderKeysAndWheelStepTheValue()
    {
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(int, shown);
        const auto slider = OpenSlider(start, 0, 127);
        // Case matters here: U is the Up arrow and u is Page Up.
        const QHash<QChar, Qt::Key> key = {{'U', Qt::Key_Up},     {'D', Qt::Key_Down}, {'u', Qt::Key_PageUp},
                                           {'d', Qt::Key_PageDown}, {'H', Qt::Key_Home}, {'E', Qt::Key_End}};
        for (const QChar c : keys) {
            if (c == '+' || c == '-') Wheel(slider.get(), c == '+' ? 1 : -1);
            else QTest::keyClick(slider.get(), key.value(c));
        }
        QCOMPARE(slider->Text1->text(), QString::number(shown));
        // The thumb's centre follows the value as a drag would place it.
        const double centre = twips::Top(slider->Picture1) + twips::Height(slider->Picture1) / 2;
        // The top of the track stands for 127 and the bottom for 0. For 51 the offset is (51 -
        // 127) / -127, about 0.6 of the track's height.
        const double expected = twips::Top(slider->Picture2) + (shown - 127) * twips::Height(slider->Picture2) / -127.0;
        // Allows two pixels, since the places of the thumb and the track are both rounded to whole
        // pixels.
        QVERIFY2(qAbs(centre - expected) <= 2 * twips::FromPxY(1), qPrintable(QString::number(centre - expected)));
        QVERIFY(slider->isVisible());  // nothing is handed back before closing

        QTest::keyClick(slider.get(), Qt::Key_Enter);
        QVERIFY(!slider->isVisible());
        QCOMPARE(slider->result(), int(QDialog::Accepted));
        QCOMPARE(int(slider->Value()), shown);
    }

    void sliderEscapeKeepsTheStartingValue()
    {
        const auto slider = OpenSlider(42, 0, 127);
        QTest::keyClick(slider.get(), Qt::Key_PageUp);
        QTest::keyClick(slider.get(), Qt::Key_Escape);
        QVERIFY(!slider->isVisible());
        QCOMPARE(slider->result(), int(QDialog::Rejected));
        // Page Up moved the shown value to 52, but Escape drops it and hands back the 42 it
        // started with.
        QCOMPARE(int(slider->Value()), 42);
    }

    void keyboardOpensWithTheNoteInView_data()
    {
        QTest::addColumn<int>("note");
        QTest::addColumn<double>("keyLeft");  // 0 and 0: the note has no key, the view opens as designed
        QTest::addColumn<double>("keyRight");
        QTest::newRow("C3 lies in the opening view") << 60 << 7000.0 << 7200.0;
        // The edges follow from the key widths: C# lies 60 twips to either side of the boundary at
        // 200. G8 starts at 10 * 1400 + 4 * 200 = 14800.
        QTest::newRow("C#-2 at the left end") << 1 << 140.0 << 260.0;
        QTest::newRow("A-2") << 9 << 1000.0 << 1200.0;
        QTest::newRow("G8 at the right end") << 127 << 14800.0 << 15000.0;
        QTest::newRow("no key") << 200 << 0.0 << 0.0;
        QTest::newRow("negative") << -3 << 0.0 << 0.0;
    }

    void keyboardOpensWithTheNoteInView()
    {
        QFETCH(int, note);
        QFETCH(double, keyLeft);
        QFETCH(double, keyRight);
        const auto keyboard = OpenKeyboard(note);
        QCOMPARE(keyboard->Picture2->x(), -twips::ToPxX(keyboard->HScroll1->value()));
        // C3 already lies in the opening view, and a note without a key gives nothing to scroll
        // to, so both keep the opening position of 2500.
        if (keyRight == 0 || note == 60) {
            QCOMPARE(keyboard->HScroll1->value(), 2500);
            return;
        }
        // Scrolled just far enough; the last twips of the keyboard lie beyond the scroll bar's reach.
        const auto [left, right] = InView(*keyboard);
        // The whole key must be visible, with 30 twips of slack on the right for what the bar
        // cannot reach.
        QVERIFY2(left <= keyLeft && keyRight <= right + 30, qPrintable(QString("%1 %2").arg(left).arg(right)));
        // A key left of the opening view ends up flush with the view's left edge, unless the whole
        // key fits further right or the bar is at its end.
        QVERIFY(left == keyLeft || right >= keyRight || left == keyboard->HScroll1->maximum());
    }

    void keyboardArrowsMoveTheHighlightAndEnterPicksIt()
    {
        // The highlight goes from 2 to 3, 4 and back to 3: one arrow press is one semitone, black
        // keys included.
        const auto keyboard = OpenKeyboard(2);  // D-2, scrolled to the left end
        QTest::keyClick(keyboard.get(), Qt::Key_Right);
        QTest::keyClick(keyboard.get(), Qt::Key_Right);
        QTest::keyClick(keyboard.get(), Qt::Key_Left);
        QCOMPARE(keyboard->HighlightedNote(), 3);
        // D#-2's black key is drawn in the highlight's blue.
        const QPoint key = twips::ToPx(QPointF(2 * 200, 200));
        QCOMPARE(keyboard->Picture2->Drawing().toImage().pixelColor(key), QColor(0, 0, 255));
        // Moving the highlight alone does not pick a note; that waits for Return.
        QVERIFY(keyboard->isVisible());
        QTest::keyClick(keyboard.get(), Qt::Key_Return);
        QVERIFY(!keyboard->isVisible());
        QCOMPARE(keyboard->result(), int(QDialog::Accepted));
        QCOMPARE(keyboard->PickedNote(), 3);
    }

    void keyboardArrowsKeepTheHighlightInView()
    {
        const auto keyboard = OpenKeyboard(60);
        // 60 - 40 = 20, far enough to leave the opening view, so the view must have followed the
        // highlight.
        for (int i = 0; i < 40; ++i) QTest::keyClick(keyboard.get(), Qt::Key_Left);
        QCOMPARE(keyboard->HighlightedNote(), 20);
        // G#-1's black key spans 2340 to 2460, left of the opening view at 2500.
        const auto [left, right] = InView(*keyboard);
        QVERIFY2(left <= 2340 && 2460 <= right, qPrintable(QString::number(left)));
        for (int i = 0; i < 200; ++i) QTest::keyClick(keyboard.get(), Qt::Key_Right);
        // The 200 presses would lead from 20 to 220, but the arrows stop at 127, although the
        // mouse can also pick 128 and 129.
        QCOMPARE(keyboard->HighlightedNote(), 127);
    }

    void keyboardEscapeClosesWithoutAPick()
    {
        const auto keyboard = OpenKeyboard(60);
        QTest::keyClick(keyboard.get(), Qt::Key_Right);
        QTest::keyClick(keyboard.get(), Qt::Key_Escape);
        QVERIFY(!keyboard->isVisible());
        QCOMPARE(keyboard->result(), int(QDialog::Rejected));
        // The highlight had moved to 61, but a note counts as picked only when the dialog is
        // accepted.
        QCOMPARE(keyboard->PickedNote(), 60);
    }

    void keyboardWheelScrolls()
    {
        const auto keyboard = OpenKeyboard(60);
        // The number of lines per notch is a desktop setting, so the expected distance is worked
        // out from it and not written as a number.
        const int step = QApplication::wheelScrollLines() * keyboard->HScroll1->singleStep();
        Wheel(keyboard.get(), -1);  // toward the user: higher notes
        QCOMPARE(keyboard->HScroll1->value(), 2500 + step);
        // Two notches back from 2500 + step end one step to the left of the opening position.
        Wheel(keyboard.get(), 2);
        QCOMPARE(keyboard->HScroll1->value(), 2500 - step);
        QCOMPARE(keyboard->Picture2->x(), -twips::ToPxX(2500 - step));
    }
};
QUORVEL_TEST(PickerKeysTest);

#include "PickerKeysTest.moc"
