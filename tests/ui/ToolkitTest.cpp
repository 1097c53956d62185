/*
 * Drives the small widgets and helpers of the toolkit through real Qt events and checks what they
 * signal, draw and measure. Sizes go through the twips functions instead of fixed pixel counts, so
 * the expectations hold at whatever DPI the test's screen has. Signals are counted with
 * QSignalSpy, whose count runs on through a test, so each expected number builds on the steps
 * before it.
 */
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/Hourglass.h"
#include "ui/ListBox.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"
#include "ui/ValueBox.h"

#include <QSignalSpy>
#include <QTest>

class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void twipsFollowTheScreenDpi()
    {
        // An inch is 1440 twips, so converting that many must give the DPI itself, and 720 twips
        // half of it: 96 and 48 pixels on a 96 DPI screen.
        QCOMPARE(twips::ToPxX(1440), qRound(twips::DpiX()));
        QCOMPARE(twips::ToPxY(720), qRound(twips::DpiY() / 2));
        QCOMPARE(twips::FromPxX(twips::DpiX()), 1440.0);
        QWidget parent;
        QWidget child(&parent);
        twips::Place(&child, 1440, 2880, 720, 360);
        // Place must round to pixels just as ToPx does, or controls placed in different ways would
        // not line up.
        QCOMPARE(child.geometry(), twips::ToPx(1440, 2880, 720, 360));
        QCOMPARE(qRound(twips::Left(&child)), 1440);
    }

    void listRaisesClickOnEveryChangeOfSelection()
    {
        ListBox list;
        list.addItems({"a", "b", "c"});
        list.resize(100, 100);
        list.show();
        QSignalSpy clicks(&list, &ListBox::Click);

        list.SetListIndex(1);  // from code
        // The spy is read straight after the call, so Click has to be emitted before SetListIndex
        // returns.
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(list.ListIndex(), 1);
        list.SetListIndex(1);  // no change, no click
        QCOMPARE(clicks.size(), 1);

        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);  // keyboard
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(list.ListIndex(), 2);

        // The item's rectangle is in viewport coordinates, which is why the clicks are sent to the
        // viewport and not to the list.
        const QPoint first = list.visualItemRect(list.item(0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);  // mouse
        QCOMPARE(clicks.size(), 3);
        // A mouse click on the selected item counts although the selection stays at 0, unlike
        // setting the same index from code.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);  // the selected item again
        QCOMPARE(clicks.size(), 4);

        // The selection moves from 0 to 2 here while the count stays at 4, so only the signal is
        // held back.
        list.SelectQuietly(2);
        QCOMPARE(clicks.size(), 4);
        QCOMPARE(list.ListIndex(), 2);

        list.SetListIndex(-1);
        QCOMPARE(list.ListIndex(), -1);
        list.clear();
        list.addItems({"x", "y"});
        // Counted only now, so the test does not fix how many clicks clearing the selection and
        // refilling the list may raise.
        const auto before = clicks.size();
        list.SetListIndex(0);  // after a refill the same index is a change again
        QCOMPARE(list.ListIndex(), 0);
        QCOMPARE(clicks.size(), before + 1);
    }

    void listReportsEveryMouseRelease()
    {
        ListBox list;
        list.addItems({"a", "b"});
        list.resize(100, 100);
        list.show();
        QSignalSpy ups(&list, &ListBox::MouseUp);
        const QPoint second = list.visualItemRect(list.item(1)).center();
        QTest::mouseClick(list.viewport(), Qt::RightButton, {}, second);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(ups.size(), 2);
        // Each recorded signal is a list of its arguments: this reads the first argument of the
        // first release, which must be the right button because that click came first.
        QCOMPARE(ups.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    }

    void lockedBoxesAndLabelsRaiseClick()
    {
        ValueBox box;
        box.SetLocked(true);
        box.resize(80, 20);
        box.show();
        QSignalSpy boxClicks(&box, &ValueBox::Click);
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::keyClicks(&box, "typed");
        // The count is still 1 after the typing, so the keys neither raised Click nor, as the next
        // check shows, reached the text.
        QCOMPARE(boxClicks.size(), 1);
        QCOMPARE(box.text(), QString());

        ClickLabel label;
        label.SetAutoSize(true);
        label.SetCaption(QStringLiteral("a much longer caption"));
        QVERIFY(label.width() >= label.sizeHint().width());
        QSignalSpy labelClicks(&label, &ClickLabel::Click);
        label.show();
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(labelClicks.size(), 1);
    }

    void pictureKeepsItsDrawing()
    {
        PictureBox picture;
        picture.resize(200, 100);
        picture.SetBackColor(Qt::white);
        picture.SetForeColor(Qt::blue);
        // A square of 10 by 10 pixels in the corner, so the pixel sampled at (5, 5) lies well
        // inside it.
        picture.FillRect({0, 0}, {twips::FromPxX(10), twips::FromPxY(10)}, Qt::red);
        // The line runs along pixel row 50 from x 0 to 199 and is sampled at (100, 50); (100, 80)
        // is touched by neither shape and must show the back colour.
        picture.SetCurrentPoint({0, twips::FromPxY(50)});
        picture.LineTo({twips::FromPxX(199), twips::FromPxY(50)});
        // LineTo leaves the current point at the line's end, ready for the next line to go on from
        // there.
        QCOMPARE(picture.CurrentPoint().x(), twips::FromPxX(199));

        picture.show();
        const QImage shown = picture.grab().toImage();
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(100, 50), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(100, 80), QColor(Qt::white));

        // Clearing wipes the drawing and also takes the current point back to the origin.
        picture.Cls();
        QCOMPARE(picture.CurrentPoint(), QPointF());
        QCOMPARE(picture.grab().toImage().pixelColor(5, 5), QColor(Qt::white));
    }

    void pictureReportsTheMouseInTwips()
    {
        PictureBox picture;
        picture.resize(200, 100);
        picture.show();
        QSignalSpy downs(&picture, &PictureBox::MouseDown);
        QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(96, 48));
        QCOMPARE(downs.size(), 1);
        // The signal carries the button as a number, 1 for the left one, followed by x and y in
        // twips; at 96 DPI the pixel (96, 48) arrives as 1440 and 720.
        QCOMPARE(downs.first().at(0).toInt(), 1);
        QCOMPARE(downs.first().at(1).toDouble(), twips::FromPxX(96));
        QCOMPARE(downs.first().at(2).toDouble(), twips::FromPxY(48));
        QTest::mouseRelease(&picture, Qt::LeftButton, {}, QPoint(96, 48));
    }

    void hourglassIsRestoredOnEveryWayOut()
    {
        try {
            Hourglass hourglass;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // Unwinding destroys the hourglass before the handler runs, which is the way out this
            // test is about.
            throw 1;
        } catch (int) {
        }
        // Null means that no override is left at all, so the check also relies on none being set
        // before the test began.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
};
QUORVEL_TEST(ToolkitTest);

#include "ToolkitTest.moc"
