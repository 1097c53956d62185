/*
 * Tests the vertical slider dialog: its layout, its scale, dragging on the track and the ways of
 * closing it. The tests move between a value and a height on the track with one linear rule, in
 * which the top is the maximum and the bottom the minimum. Dragging changes the shown text and the
 * thumb together, and closing by acceptance reads the value back from that text. Places are
 * compared in twips with a tolerance of one pixel, because widgets sit on whole pixels.
 */
#include "pickers/SliderPicker.h"
#include "support/PickerDriver.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QTest>
#include <memory>

using namespace picker_driver;

namespace {

constexpr double OnePixel = 15;  // twips at the 96 dpi the tests run at

// Shows the dialog without blocking and passes its ownership to the test. The values are narrowed
// to 16 bits, so they must fit.
std::unique_ptr<SliderPicker> OpenSlider(int start, int min, int max)
{
    auto slider = std::make_unique<SliderPicker>(static_cast<std::int16_t>(start), static_cast<std::int16_t>(min),
                                              static_cast<std::int16_t>(max));
    slider->show();
    return slider;
}

// The middle of the thumb, not its top edge, marks the value on the track.
double ThumbCentre(const SliderPicker &slider)
{
    return twips::Top(slider.Picture1) + twips::Height(slider.Picture1) / 2;
}

double TrackTop(const SliderPicker &slider) { return twips::Top(slider.Picture2); }

// The y on the track where the exact value is `value`.
double YOf(double value, int min, int max, double trackHeight)
{
    // Gives 0 for max and the full track height for min; in 1..7 the value 4 gives (4 - 7) / (1 -
    // 7), half the height. The range must not be empty, or this divides by zero.
    return (value - max) * trackHeight / (min - max);
}

// The groove picture is 195 pixels high.
double GrooveHeight() { return twips::FromPxY(195); }

}  // namespace

// Most tests are pairs in which the _data slot fills a table and the slot of the same name runs
// once per row, each time with a new dialog.
class SliderTest : public QObject {
    Q_OBJECT
private slots:
    void laysOutTheDesignedPlaces()
    {
        const auto slider = OpenSlider(5, 0, 7);
        QCOMPARE(slider->size(), QSize(twips::ToPxX(1470), twips::ToPxY(3975)));
        QVERIFY(slider->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(slider->Picture2->size(), QSize(16, 195));
        QCOMPARE(slider->Picture1->size(), QSize(13, 18));
        QVERIFY(qAbs(twips::Left(slider->Picture1) - 620) <= OnePixel);
        QVERIFY(qAbs(twips::Left(slider->Picture2) - 610) <= OnePixel);
        QVERIFY(qAbs(twips::Left(slider->Text1) - 400) <= OnePixel);
        QVERIFY(qAbs(twips::Top(slider->Text1) - (360 + GrooveHeight() + 200)) <= OnePixel);
        // The groove is 195 * 15 = 2925 twips high, so the marks lie at 360, 1822.5 and 3285. Half
        // a pixel is lost at the middle one, which the tolerance allows for.
        const double ticks[] = {360, 360 + GrooveHeight() / 2, 360 + GrooveHeight()};
        // Ordered from top to bottom: Line2 is the middle mark, between the two lines of Line1, so
        // index i matches both the tick and the label.
        const QFrame *lines[] = {slider->Line1[0], slider->Line2, slider->Line1[1]};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(qAbs(twips::Top(lines[i]) - ticks[i]) <= OnePixel);
            QVERIFY(qAbs(twips::Left(lines[i]) - 520) <= OnePixel);
            // Left edge plus width gives the right end, so the three marks end at 925 as well as
            // start at 520.
            QVERIFY(qAbs(twips::Left(lines[i]) + twips::Width(lines[i]) - 925) <= OnePixel);
            QVERIFY(qAbs(twips::Top(slider->Label1[i]) - (ticks[i] - 110)) <= OnePixel);
        }
    }

    void showsTheScaleAndStartingValue_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("scale");
        // The middle label is half of min plus max with the fraction dropped: 127 / 2 = 63.5 shows
        // as 63.
        QTest::newRow("0..127") << 0 << 127 << 100 << QStringList{"127", "63", "0"};
        QTest::newRow("0..99") << 0 << 99 << 16 << QStringList{"99", "49", "0"};
        QTest::newRow("0..64") << 0 << 64 << 64 << QStringList{"64", "32", "0"};
        QTest::newRow("0..63") << 0 << 63 << 2 << QStringList{"63", "31", "0"};
        QTest::newRow("0..7") << 0 << 7 << 0 << QStringList{"7", "3", "0"};
        QTest::newRow("1..7") << 1 << 7 << 4 << QStringList{"7", "4", "1"};
        // The start of 1 lies below the minimum of 3 and must still be shown as 1.
        QTest::newRow("3..127") << 3 << 127 << 1 << QStringList{"127", "65", "3"};
        QTest::newRow("-64..64") << -64 << 64 << -10 << QStringList{"64", "0", "-64"};
        QTest::newRow("start beyond the range") << 0 << 127 << 200 << QStringList{"127", "63", "0"};
    }

    void showsTheScaleAndStartingValue()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QFETCH(QStringList, scale);
        const auto slider = OpenSlider(start, min, max);
        const double thumbLeft = twips::Left(slider->Picture1);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(slider->Label1[i]->text(), scale[i]);
            // The labels line up by their right edges, 200 twips left of the thumb, so their
            // widths may differ with the text.
            const double right = twips::Left(slider->Label1[i]) + twips::Width(slider->Label1[i]);
            QVERIFY(qAbs(right - (thumbLeft - 200)) <= OnePixel);
        }
        QCOMPARE(slider->Text1->text(), QString::number(start));
        // The rule holds outside the range too: a start of 200 in 0..127 gives (200 - 127) / -127,
        // so the thumb sits about 0.57 of the track's height above its top.
        const double expected = TrackTop(*slider) + YOf(start, min, max, TrackHeight(*slider));
        QVERIFY2(qAbs(ThumbCentre(*slider) - expected) <= OnePixel,
                 qPrintable(QString::number(ThumbCentre(*slider)) + " vs " + QString::number(expected)));
    }

    void dragPicksTheValueUnderTheThumb_data()
    {
        const double h = GrooveHeight();
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("value");
        QTest::newRow("top gives the maximum") << 0 << 127 << 0.0 << 127;
        // One twip is 127 / 2925, about 0.04 of a value, so the exact value is about 126.96 and
        // the fraction is dropped.
        QTest::newRow("one twip lower is no longer the maximum") << 0 << 127 << 1.0 << 126;
        QTest::newRow("bottom gives the minimum") << 0 << 127 << h << 0;
        QTest::newRow("3..127 bottom") << 3 << 127 << h << 3;
        QTest::newRow("1..7 just above 2") << 1 << 7 << YOf(2.01, 1, 7, h) << 2;
        QTest::newRow("1..7 just below 2") << 1 << 7 << YOf(1.99, 1, 7, h) << 1;
        QTest::newRow("-64..64 middle") << -64 << 64 << h / 2 << 0;
        QTest::newRow("-64..64 just below 1") << -64 << 64 << YOf(0.99, -64, 64, h) << 0;
        // The fraction is dropped toward zero, so -0.99 gives 0; rounding down would give -1.
        QTest::newRow("-64..64 just above -1") << -64 << 64 << YOf(-0.99, -64, 64, h) << 0;
        QTest::newRow("-64..64 past 1") << -64 << 64 << YOf(1.01, -64, 64, h) << 1;
        QTest::newRow("-64..64 past -1") << -64 << 64 << YOf(-1.01, -64, 64, h) << -1;
        QTest::newRow("-64..64 bottom") << -64 << 64 << h << -64;
    }

    void dragPicksTheValueUnderTheThumb()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(double, y);
        QFETCH(int, value);
        // Starts at the minimum. The rows that expect the minimum therefore rest on the thumb
        // check below to show that the drag took effect.
        const auto slider = OpenSlider(min, min, max);
        SendMouse(slider->Picture2, QEvent::MouseButtonPress, 100, y, Qt::LeftButton, Qt::LeftButton);
        MoveOnTrack(*slider, y);
        QCOMPARE(slider->Text1->text(), QString::number(value));
        // The thumb stays at the height of the pointer and does not jump to the exact place of the
        // whole number shown.
        QVERIFY(qAbs(ThumbCentre(*slider) - (TrackTop(*slider) + y)) <= OnePixel);
        // The release reports no button still held, which ends the drag before the value label is
        // clicked.
        SendMouse(slider->Picture2, QEvent::MouseButtonRelease, 100, y, Qt::LeftButton, Qt::NoButton);
        QTest::mouseClick(slider->Text1, Qt::LeftButton);
        QVERIFY(!slider->isVisible());
        QCOMPARE(int(slider->Value()), value);
        QCOMPARE(slider->result(), int(QDialog::Accepted));
    }

    void ignoresMovesWithOtherButtonsOrOffTheTrack_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<double>("y");
        // A move counts only when the left button alone is held and the height lies on the track;
        // the last two rows are one twip off either end.
        QTest::newRow("right button") << int(Qt::RightButton) << 100.0;
        QTest::newRow("left and right buttons") << int(Qt::LeftButton | Qt::RightButton) << 100.0;
        QTest::newRow("no button") << int(Qt::NoButton) << 100.0;
        QTest::newRow("left button above the track") << int(Qt::LeftButton) << -1.0;
        QTest::newRow("left button below the track") << int(Qt::LeftButton) << GrooveHeight() + 1;
    }

    void ignoresMovesWithOtherButtonsOrOffTheTrack()
    {
        QFETCH(int, buttons);
        QFETCH(double, y);
        const auto slider = OpenSlider(50, 0, 127);
        const QPoint thumb = slider->Picture1->pos();
        MoveOnTrack(*slider, y, Qt::MouseButtons(buttons));
        QCOMPARE(slider->Text1->text(), QStringLiteral("50"));
        // Checked as well as the text, because an ignored move must not shift the thumb either.
        QCOMPARE(slider->Picture1->pos(), thumb);
    }

    void theTrackKeepsTheMouseWhileTheButtonIsHeld()
    {
        const auto slider = OpenSlider(50, 0, 127);
        // QTest works in pixels here: the track is 16 by 195, so x = 8 is its middle.
        QTest::mousePress(slider->Picture2, Qt::LeftButton, {}, QPoint(8, 100));
        // The thumb has margins only while the button is held; they are gone again after the
        // release below.
        QVERIFY(!slider->Picture1->contentsMargins().isNull());
        QCOMPARE(slider->Text1->text(), QStringLiteral("50"));  // a press alone picks nothing
        QTest::mouseMove(slider->Picture2, QPoint(8, 0));
        QCOMPARE(slider->Text1->text(), QStringLiteral("127"));
        const QPoint thumb = slider->Picture1->pos();
        QTest::mouseMove(slider->Picture2, QPoint(8, -40));
        // Moves off the track are ignored, not held to its nearest end: taking 400 as the bottom
        // would show 0 where 127 must stay.
        QTest::mouseMove(slider->Picture2, QPoint(8, 400));
        QCOMPARE(slider->Text1->text(), QStringLiteral("127"));
        QCOMPARE(slider->Picture1->pos(), thumb);
        // 195 is one past the last pixel row, yet it still counts as the bottom of the track and
        // gives the minimum.
        QTest::mouseMove(slider->Picture2, QPoint(8, 195));
        QCOMPARE(slider->Text1->text(), QStringLiteral("0"));
        QTest::mouseRelease(slider->Picture2, Qt::LeftButton, {}, QPoint(8, 195));
        QVERIFY(slider->Picture1->contentsMargins().isNull());
    }

    void everyWayOfClosingHandsBackTheShownValue_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("X") << "X";
        QTest::newRow("value label") << "value";
        QTest::newRow("Enter") << "Enter";
    }

    void everyWayOfClosingHandsBackTheShownValue()
    {
        QFETCH(QString, how);
        const auto slider = OpenSlider(200, 0, 127);  // outside the range: handed back as it is
        // X and the value label are clicked directly, while the key goes to the dialog as a whole.
        if (how == "X") QTest::mouseClick(slider->Label2, Qt::LeftButton);
        else if (how == "value") QTest::mouseClick(slider->Text1, Qt::LeftButton);
        else QTest::keyClick(slider.get(), Qt::Key_Return);
        QVERIFY(!slider->isVisible());
        QCOMPARE(int(slider->Value()), 200);
        QCOMPARE(slider->result(), int(QDialog::Accepted));
    }

    void readsTheValueLabelToTheNearestWhole_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("value");
        // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -7.5 gives -8.
        QTest::newRow("half to even below") << "2.5" << 2;
        QTest::newRow("half to even above") << "3.5" << 4;
        QTest::newRow("negative half") << "-7.5" << -8;
        QTest::newRow("leading number") << "12 dB" << 12;
        // A text that does not start with a number counts as 0 and still closes the dialog
        // normally.
        QTest::newRow("no number") << "abc" << 0;
    }

    void readsTheValueLabelToTheNearestWhole()
    {
        QFETCH(QString, caption);
        QFETCH(int, value);
        const auto slider = OpenSlider(1, 0, 7);
        // Replaces the text behind the slider's back, which shows that closing reads the label.
        // The range is 0..7, so the rows with 12 and -8 also show that the result is not limited
        // to it.
        slider->Text1->setText(caption);
        QTest::mouseClick(slider->Label2, Qt::LeftButton);
        QCOMPARE(int(slider->Value()), value);
    }
};
QUORVEL_TEST(SliderTest);

#include "SliderTest.moc"
