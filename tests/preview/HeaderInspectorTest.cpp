/*
 * Previews WAV files and reads back what the window shows of them: the header fields in the text
 * boxes, the file length in Label16, the length of the part after the data in Label18, that part's
 * bytes in Text14 and the code of the byte after the caret in Label17. A file has to be written
 * before ReleaseOn previews its entry. The trailing length is the file length less the 44 header
 * bytes and the data size the header states, so a wrong header can make it negative.
 */
#include "app/WindowAccess.h"
#include "preview/TrailingBytesView.h"
#include "support/PreviewDocument.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"

#include <QLineEdit>

using namespace std::string_literals;

class HeaderInspectorTest : public QObject {
    Q_OBJECT
private slots:
    // 444 bytes in the file: the RIFF size is 444 - 8 = 436, the byte rate 44100 * 2 * 2 = 176400,
    // and 444 - 44 - 400 leaves no trailing part.
    void canonicalStereoFileFillsTheBoxes()
    {
        PreviewDocument doc({QStringLiteral("PIANO")});
        doc.Write(QStringLiteral("PIANO.wav"), wavfixtures::Wav({44100, 2, 16, 1}, std::string(400, '\x10')));
        // Old bytes are put in first, so the empty view checked below shows that the preview
        // cleared it.
        Widget<TrailingBytesView>(*doc.form, "Text14")->SetBytes("left from before");
        doc.ReleaseOn(0);

        MainWindow &f = *doc.form;
        const QStringList expected = {"RIFF", "436", "WAVE", "fmt ", "16", "1", "2", "44100", "176400",
                                      "4", "16", "data", "400"};
        const QList<QLineEdit *> boxes = Widgets<QLineEdit>(f, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                                                                 "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"});
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(boxes[i]->text(), expected[i]);
        QCOMPARE(Widget<ClickLabel>(f, "Label16")->text(), QStringLiteral("444"));
        QCOMPARE(Widget<ClickLabel>(f, "Label18")->text(), QStringLiteral("0"));
        QCOMPARE(Widget<TrailingBytesView>(f, "Text14")->Bytes(), std::string());
        QCOMPARE(f.WavPath, doc.Path(QStringLiteral("PIANO.wav")));
    }

    void samplerChunkShowsItsNulsAsDegree()
    {
        PreviewDocument doc({QStringLiteral("LOOP")});
        const std::string chunk = wavfixtures::SamplerChunk();
        doc.Write(QStringLiteral("LOOP.wav"), wavfixtures::Wav({}, std::string(200, '\0'), chunk));
        doc.ReleaseOn(0);

        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label18")->text(), QString::number(chunk.size()));
        std::string shown = chunk;
        // Bytes() gives the bytes as shown, with 0xB0, the Latin-1 degree sign, in place of each
        // NUL.
        std::replace(shown.begin(), shown.end(), '\0', '\xB0');
        QCOMPARE(Widget<TrailingBytesView>(*doc.form, "Text14")->Bytes(), shown);
        QVERIFY(Widget<TrailingBytesView>(*doc.form, "Text14")->Bytes().starts_with("smpl"));
    }

    // The second header claims 1000 data bytes in a file of 48, so the trailing length is 48 - 44
    // - 1000 = -996. The boxes and Label18 follow the new file, while the view keeps the first
    // file's "tail".
    void negativeTrailingLengthKeepsTheShownBytes()
    {
        PreviewDocument doc({QStringLiteral("GOOD"), QStringLiteral("LONGD")});
        doc.Write(QStringLiteral("GOOD.wav"), wavfixtures::Wav({}, "abcd", "tail"));
        doc.Write(QStringLiteral("LONGD.wav"), wavfixtures::Header({}, 1000, 1036) + "abcd");
        doc.ReleaseOn(0);
        doc.ReleaseOn(1);
        QCOMPARE(Widget<QLineEdit>(*doc.form, "Text13")->text(), QStringLiteral("1000"));
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label18")->text(), QStringLiteral("-996"));
        QCOMPARE(Widget<TrailingBytesView>(*doc.form, "Text14")->Bytes(), std::string("tail"));
    }

    // Key-up and mouse-down in the box both show the code of the byte after the caret.
    void byteCodeAfterTheCaret()
    {
        PreviewDocument doc({QStringLiteral("CODES")});
        // The s suffix keeps the NUL and what follows it; a plain literal would end after "A".
        doc.Write(QStringLiteral("CODES.wav"), wavfixtures::Wav({}, "abcd", "A\0\r\nB"s));
        doc.ReleaseOn(0);
        MainWindow &f = *doc.form;
        TrailingBytesView *view = Widget<TrailingBytesView>(f, "Text14");
        QCOMPARE(Widget<ClickLabel>(f, "Label17")->text(), QStringLiteral("Dec :"));

        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(Widget<ClickLabel>(f, "Label17")->text(), QStringLiteral("Dec : 65"));
        QTest::keyClick(view, Qt::Key_Right);
        // The label gives the file's own byte, 0, although the view shows a NUL as a degree sign.
        QCOMPARE(Widget<ClickLabel>(f, "Label17")->text(), QStringLiteral("Dec : 0"));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(Widget<ClickLabel>(f, "Label17")->text(), QStringLiteral("Dec : 13"));
        QTest::keyClick(view, Qt::Key_Right);  // over the line end
        // CR and LF are passed in one step, from index 2 to 4.
        QCOMPARE(view->CaretIndex(), std::size_t{4});
        QCOMPARE(Widget<ClickLabel>(f, "Label17")->text(), QStringLiteral("Dec : 66"));
        QTest::keyClick(view, Qt::Key_End);
        // After the last byte there is no code to show, so the label is emptied.
        QCOMPARE(Widget<ClickLabel>(f, "Label17")->text(), QString());
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(1, 1));  // any button reports
        // The right button leaves the caret at the end; at the clicked place the label would read
        // 65.
        QCOMPARE(Widget<ClickLabel>(f, "Label17")->text(), QString());
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(Widget<ClickLabel>(f, "Label17")->text(), QStringLiteral("Dec : 65"));
    }
};
QUORVEL_TEST(HeaderInspectorTest);

#include "HeaderInspectorTest.moc"
