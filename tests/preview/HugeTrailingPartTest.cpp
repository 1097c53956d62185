/*
 * Previews a WAV file whose trailing part is as long as the view can show, and checks that the
 * view is usable before its lines are counted. Counting goes on between events, so one test lets
 * the event loop run until it is done. The other jumps to the end at once, which makes the view
 * finish counting within that key press. Both rely on the same three-line file, with a huge middle
 * line.
 */
#include "app/WindowAccess.h"
#include "preview/TrailingBytesView.h"
#include "support/PreviewDocument.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <filesystem>

namespace {

constexpr std::int64_t TrailingLength = 0x7FFFFFFF;  // the longest part that is shown

// A WAV file of 4 data bytes and a trailing part of 2 GiB - 1: "first" on a
// line, a line of 24 MiB of "x" then NULs (a hole of the sparse file), then
// "last". The x's are more than the view counts in one go.
void WriteHugeWav(const PreviewDocument &doc, const QString &name)
{
    const std::string path = QFile::encodeName(doc.Path(name)).toStdString();
    // 44 header bytes and 4 data bytes come before the trailing part.
    const std::int64_t length = 48 + TrailingLength;
    wavfixtures::WriteFile(path, wavfixtures::Header({}, 4, length - 8) + "abcd" + "first\r\n" + std::string(24 << 20, 'x'));
    // Growing the file fills it with NULs up to 6 bytes before its end, the room that "\r\nlast"
    // takes.
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(length - 6));
    // The temporary stream closes at the end of the statement, so the file has its full length on
    // return.
    std::ofstream(path, std::ios::binary | std::ios::app) << "\r\nlast";
}

}  // namespace

class HugeTrailingPartTest : public QObject {
    Q_OBJECT
private slots:
    void showsAtOnceAndCountsItsLinesBetweenEvents()
    {
        PreviewDocument doc({QStringLiteral("HUGE")});
        WriteHugeWav(doc, QStringLiteral("HUGE.wav"));
        doc.ReleaseOn(0);
        TrailingBytesView *view = Widget<TrailingBytesView>(*doc.form, "Text14");
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label18")->text(), QStringLiteral("2147483647"));
        QCOMPARE(view->Size(), std::size_t(TrailingLength));
        QVERIFY(!view->LinesCounted());
        QCOMPARE(view->ByteAfterCaret(), std::optional<std::uint8_t>('f'));

        // The window goes on answering while the lines are counted.
        QTRY_VERIFY_WITH_TIMEOUT(view->LinesCounted(), 60000);
        QScrollBar *down = view->verticalScrollBar();
        QScrollBar *across = view->horizontalScrollBar();
        // Maximum plus page step is the whole extent of a scroll bar: three lines down.
        QCOMPARE(down->maximum() + down->pageStep(), 3);
        // The middle line is the part less "first\r\n" (7 bytes) and "\r\nlast" (6). One more
        // column leaves room for the caret after its last byte, 2147483635 in all, which still
        // fits an int.
        QCOMPARE(across->maximum() + across->pageStep(), int(TrailingLength - 7 - 6 + 1));

        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_End);
        // End stops before the line's CR, which is 6 bytes from the end of the part.
        QCOMPARE(view->CaretIndex(), std::size_t(TrailingLength - 6));
        QCOMPARE(across->value(), across->maximum());
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label17")->text(), QStringLiteral("Dec : 13"));
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label17")->text(), QStringLiteral("Dec : 0"));
    }

    void jumpToTheEndReadsOnToIt()
    {
        PreviewDocument doc({QStringLiteral("HUGE")});
        WriteHugeWav(doc, QStringLiteral("HUGE.wav"));
        doc.ReleaseOn(0);
        TrailingBytesView *view = Widget<TrailingBytesView>(*doc.form, "Text14");
        view->setFocus();
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        // No events are awaited here: the key press itself must have completed the count.
        QVERIFY(view->LinesCounted());
        QCOMPARE(view->CaretIndex(), std::size_t(TrailingLength));
        QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label17")->text(), QStringLiteral("Dec : 108"));  // "l"
        QTest::keyClick(view, Qt::Key_Up);
        // Up from the first column of "last" lands on the first column of the middle line, just
        // after the 7 bytes of "first\r\n".
        QCOMPARE(view->CaretIndex(), std::size_t{7});
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label17")->text(), QStringLiteral("Dec : 120"));  // "x"
    }
};
QUORVEL_TEST(HugeTrailingPartTest);

#include "HugeTrailingPartTest.moc"
