/*
 * Drives the trailing bytes view with key presses and a click, and checks where the caret and the
 * horizontal scroll bar end up. The caret is an index into the bytes, and the expected numbers
 * count both bytes of a CR LF pair.
 */
#include "preview/TrailingBytesView.h"
#include "support/TestRegistry.h"
#include "ui/Fonts.h"

#include <QScrollBar>
#include <QTest>

using namespace std::string_literals;

class TrailingBytesViewTest : public QObject {
    Q_OBJECT
private slots:
    void onlyCrLfStartsANewLine()
    {
        TrailingBytesView view;
        view.resize(300, 60);
        // The second line starts at 4 and runs to 11, its lone CR at 6 and LF at 8 included;
        // "last" starts at 13 and ends at 17.
        view.SetBytes("ab\r\ncd\rx\nyz\r\nlast"s);
        view.show();
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.CaretIndex(), std::size_t{4});
        QTest::keyClick(&view, Qt::Key_End);  // the lone CR and LF stay inside the line
        QCOMPARE(view.CaretIndex(), std::size_t{11});
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.CaretIndex(), std::size_t{17});  // column 7 of "last" ends at its length
        // Left goes to 16, which is column 3 of "last", so Up lands on 4 + 3 = 7 rather than on
        // the old column 7.
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(view.CaretIndex(), std::size_t{7});
        QTest::keyClick(&view, Qt::Key_Home);
        QTest::keyClick(&view, Qt::Key_Left);  // back over the line end
        QCOMPARE(view.CaretIndex(), std::size_t{2});
        QCOMPARE(view.ByteAfterCaret(), std::optional<std::uint8_t>('\r'));
    }

    void longLineScrollsToItsEnd()
    {
        TrailingBytesView view;
        view.setFont(DesignFont(QStringLiteral("Terminal"), 12));
        view.resize(300, 60);
        view.SetBytes(std::string(1'000'000, 'x') + "\r\nshort");
        view.show();
        view.setFocus();
        QScrollBar *across = view.horizontalScrollBar();
        QVERIFY(across->isVisible());
        const int visible = across->pageStep();
        // The range is one cell more than the line's million characters, which leaves room for the
        // caret after the last one.
        QCOMPARE(across->maximum(), 1'000'001 - visible);
        QTest::keyClick(&view, Qt::Key_End);
        QCOMPARE(view.CaretIndex(), std::size_t{1'000'000});
        QCOMPARE(across->value(), across->maximum());
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(view.CaretIndex(), view.Bytes().size());
        QCOMPARE(across->value(), 0);

        // A click puts the caret at the nearest cell boundary of the clicked line.
        QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
        const int cell = view.fontMetrics().horizontalAdvance(QLatin1Char('M'));
        // The click falls one pixel past the middle of the fourth cell, so the nearer boundary is
        // 4, not 3.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(3 * cell + cell / 2 + 1, 2));
        QCOMPARE(view.CaretIndex(), std::size_t{4});
    }
};
QUORVEL_TEST(TrailingBytesViewTest);

#include "TrailingBytesViewTest.moc"
