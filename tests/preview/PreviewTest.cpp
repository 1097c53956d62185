/*
 * Previews samples in the window and checks the drawn waveform, the header boxes, the path kept in
 * WavPath and the file handed to the sound player. Releasing the mouse on an entry looks for its
 * WAV file; if one is found, WavPath changes and the preview is redrawn, otherwise the former
 * preview stays. Command6 plays the file in WavPath, and Check1 makes a release play it too. The
 * table of unusual files pins down that header fields are read at fixed places, whatever chunks
 * the file really holds.
 */
#include "app/WindowAccess.h"
#include "preview/SoundPlayer.h"
#include "preview/TrailingBytesView.h"
#include "support/PreviewDocument.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace std::string_literals;

namespace {

// The colour drawn at the picture's row for the height `y` (twips), at a fraction of its width.
QColor ColourAt(const QImage &picture, double fractionAcross, double y)
{
    // There are 1440 twips to the inch, so at 96 dpi a height of 720 falls on row 48. The limit
    // keeps a height at the bottom edge on the last row.
    return picture.pixelColor(static_cast<int>(fractionAcross * (picture.width() - 1)),
                              std::min(picture.height() - 1, static_cast<int>(y * twips::DpiY() / 1440)));
}

bool IsBlank(const QImage &picture, const QColor &back)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != back) return false;
    return true;
}

}  // namespace

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    // 8192 is a quarter of full scale, 32768. Upwards from the middle that is a quarter of half
    // the height: h/2 - h/8 = 3h/8.
    void waveformAndGuideLines()
    {
        PreviewDocument doc({QStringLiteral("EIGHTH")});
        // Every sample at 8192 lies at 3/8 of the height, between the upper grey line and the black one.
        doc.Write(QStringLiteral("EIGHTH.wav"), wavfixtures::Wav({}, wavfixtures::Constant(8192, 2000)));
        doc.ReleaseOn(0);
        // A preview must not leave an override cursor behind.
        QVERIFY(!QApplication::overrideCursor());
        const QImage picture = doc.Picture();
        const double h = twips::Height(Widget<PictureBox>(*doc.form, "Picture2"));
        const QColor navy(0, 0, 128);
        // Near both edges and in the middle, to see that the lines run across the whole width.
        for (double across : {0.01, 0.5, 0.99}) {
            QCOMPARE(ColourAt(picture, across, 3 * h / 8), navy);
            QCOMPARE(ColourAt(picture, across, h / 4), QColor(128, 128, 128));
            QCOMPARE(ColourAt(picture, across, h / 2), QColor(Qt::black));
            QCOMPARE(ColourAt(picture, across, 3 * h / 4), QColor(128, 128, 128));
        }
        // Nothing is drawn at this height, so the background must show through.
        QCOMPARE(ColourAt(picture, 0.5, h / 8), Widget<PictureBox>(*doc.form, "Picture2")->BackColor());
    }

    // Unlike an entry without a file, a known path that can no longer be read clears the picture,
    // boxes, labels and trailing bytes.
    void fileDeletedSinceSelectionShowsNothing()
    {
        PreviewDocument doc({QStringLiteral("GONE")});
        const QString path = doc.Write(QStringLiteral("GONE.wav"), wavfixtures::Wav({}, "abcd", "tail"));
        doc.ReleaseOn(0);
        // Without this check, a picture that was never drawn would pass the blank test below.
        QVERIFY(!IsBlank(doc.Picture(), Widget<PictureBox>(*doc.form, "Picture2")->BackColor()));
        QFile::remove(path);
        // ShowWav is called directly, because a release on the entry would find no file and leave
        // the old preview standing.
        doc.form->SamplePreview()->ShowWav(doc.form->WavPath);
        QVERIFY(IsBlank(doc.Picture(), Widget<PictureBox>(*doc.form, "Picture2")->BackColor()));
        QCOMPARE(Widget<QLineEdit>(*doc.form, "Text1")->text(), QString());
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label16")->text(), QString());
        QCOMPARE(Widget<TrailingBytesView>(*doc.form, "Text14")->Bytes(), std::string());
    }

    void rightButtonReleasePreviews()
    {
        PreviewDocument doc({QStringLiteral("RIGHT")});
        doc.Write(QStringLiteral("RIGHT.wav"), wavfixtures::Wav({}, "abcd"));
        doc.ReleaseOn(0, Qt::RightButton);
        QCOMPARE(doc.form->WavPath, doc.Path(QStringLiteral("RIGHT.wav")));
        QCOMPARE(Widget<QLineEdit>(*doc.form, "Text13")->text(), QStringLiteral("4"));
    }

    void missingWavLeavesEverythingAsItWas()
    {
        PreviewDocument doc({QStringLiteral("FIRST"), QStringLiteral("MISSING")});
        const QString first = doc.Write(QStringLiteral("FIRST.wav"), wavfixtures::Wav({}, "abcd", "tail"));
        doc.ReleaseOn(0);
        const QImage picture = doc.Picture();
        // The second entry has no file, so the path, boxes, picture and trailing bytes of the
        // first must survive, and Command6 must still play the first. Its length is 44 + 4 + 4 =
        // 52.
        doc.ReleaseOn(1);
        QCOMPARE(doc.form->WavPath, first);
        QCOMPARE(Widget<QLineEdit>(*doc.form, "Text13")->text(), QStringLiteral("4"));
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label16")->text(), QStringLiteral("52"));
        QCOMPARE(Widget<TrailingBytesView>(*doc.form, "Text14")->Bytes(), std::string("tail"));
        QCOMPARE(doc.Picture(), picture);
        Widget<QPushButton>(*doc.form, "Command6")->click();
        QCOMPARE(doc.form->SamplePreview()->Player()->CurrentFile(), first);
        QVERIFY(doc.dialogs.messages.isEmpty());
    }

    void autoPlayAndPlay()
    {
        PreviewDocument doc({QStringLiteral("ONE"), QStringLiteral("TWO")});
        const QString one = doc.Write(QStringLiteral("ONE.wav"), wavfixtures::Wav({}, wavfixtures::Tone(440, 0.1, 44100, 8000)));
        const QString two = doc.Write(QStringLiteral("TWO.wav"), wavfixtures::Wav({}, wavfixtures::Tone(880, 0.1, 44100, 8000)));
        SoundPlayer *player = doc.form->SamplePreview()->Player();

        Widget<QPushButton>(*doc.form, "Command6")->click();  // nothing found yet
        QCOMPARE(player->CurrentFile(), QString());
        doc.ReleaseOn(0);
        // Check1 is not set yet, so a release previews without playing.
        QCOMPARE(player->CurrentFile(), QString());
        Widget<QPushButton>(*doc.form, "Command6")->click();
        QCOMPARE(player->CurrentFile(), one);

        Widget<QCheckBox>(*doc.form, "Check1")->setChecked(true);
        doc.ReleaseOn(1);
        // With Check1 set, the release alone starts the sound; Command6 is not clicked again.
        QCOMPARE(player->CurrentFile(), two);
        QVERIFY(doc.dialogs.messages.isEmpty());
    }

    // Damaged and unusual files preview without failing; what the boxes show of them.
    void unusualFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fileLength");
        QTest::addColumn<QString>("dataSize");
        QTest::addColumn<QString>("trailingLength");

        // The expected file length comes from the bytes themselves; the other two are given as
        // text because the boxes may be empty.
        const auto row = [](const char *name, const std::string &bytes, const char *d, const char *t) {
            QTest::newRow(name) << QByteArray::fromStdString(bytes) << QString::number(bytes.size())
                                << QString::fromLatin1(d) << QString::fromLatin1(t);
        };
        const std::string canonical = wavfixtures::Wav({}, wavfixtures::Constant(1000, 50));
        const wavfixtures::Format stereo{44100, 2, 16, 1};
        row("empty.wav", "", "", "");
        row("1-byte.wav", "R", "", "");
        // One byte short of a full header of 44, so no field is shown, though the file length
        // still is.
        row("43-bytes.wav", canonical.substr(0, 43), "", "");
        row("header-only.wav", wavfixtures::Header({}, 0, 36), "0", "0");
        // 47 bytes in the file: 47 - 44 + 45 = 48, more than the 3 bytes that follow the header.
        row("data-size-minus-45.wav", wavfixtures::Header({}, -45, 36) + "xyz", "-45", "48");
        // 46 - 44 - 2147483647 = -2147483645, which still fits 32 bits.
        row("data-size-2147483647.wav", wavfixtures::Header({}, 2147483647, 36) + "ab", "2147483647", "-2147483645");
        // Offset 40, where the data size is read, holds four 0x7F bytes: 0x7F7F7F7F = 2139062143.
        // The file has 136 bytes, and 136 - 44 less that size is -2139062051.
        row("no-data-tag.wav", "RIFF\x24\0\0\0WAVEjunk"s + std::string(120, '\x7F'), "2139062143", "-2139062051");
        row("22050-1-8.wav", wavfixtures::Wav({22050, 1, 8, 1}, std::string(300, '\x80')), "300", "0");
        // 0.05 s at 88200 gives 4410 samples of 2 bytes, 8820 in all; taken as stereo they make
        // 2205 frames.
        row("44100-2-16.wav", wavfixtures::Wav(stereo, wavfixtures::Tone(440, 0.05, 88200, 9000)), "8820", "0");
        row("44100-1-24.wav", wavfixtures::Wav({44100, 1, 24, 1}, std::string(999, '\x01')), "999", "0");
        row("extensible-44100-2-16.wav", wavfixtures::Wav({44100, 2, 16, 0xFFFE}, std::string(64, '\x02')), "64", "0");
        std::string listFirst = canonical;
        // Offset 36 is where "data" stood. The LIST chunk pushes it back by 12 bytes, so the size
        // read at offset 40 is the LIST's own 4, and the file of 156 bytes leaves 156 - 44 - 4 =
        // 108.
        listFirst.insert(36, "LIST\x04\0\0\0INFO"s);
        row("list-chunk-before-data.wav", listFirst, "4", "108");
        row("44100-1-16-smpl.wav", wavfixtures::Wav({}, "abcd", wavfixtures::SamplerChunk()), "4", "68");
    }

    void unusualFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fileLength);
        QFETCH(QString, dataSize);
        QFETCH(QString, trailingLength);
        PreviewDocument doc({QStringLiteral("ODD")});
        doc.Write(QStringLiteral("ODD.wav"), bytes.toStdString());
        doc.ReleaseOn(0);
        // Even an empty file is taken as the current one; what its header holds plays no part in
        // finding it.
        QCOMPARE(doc.form->WavPath, doc.Path(QStringLiteral("ODD.wav")));
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label16")->text(), fileLength);
        QCOMPARE(Widget<QLineEdit>(*doc.form, "Text13")->text(), dataSize);
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label18")->text(), trailingLength);
        // The guide lines are drawn over whatever the samples gave.
        const QImage picture = doc.Picture();
        QCOMPARE(ColourAt(picture, 0.5, twips::Height(Widget<PictureBox>(*doc.form, "Picture2")) / 2), QColor(Qt::black));
    }

    // The name exists on disk, but a directory must not count as a found file, so WavPath and the
    // length label stay empty.
    void directoryNamedLikeTheSampleIsNoWav()
    {
        PreviewDocument doc({QStringLiteral("X")});
        QVERIFY(QDir(doc.dir.path()).mkdir(QStringLiteral("X.wav")));
        doc.ReleaseOn(0);
        QCOMPARE(doc.form->WavPath, QString());
        QCOMPARE(Widget<ClickLabel>(*doc.form, "Label16")->text(), QString());
    }
};
QUORVEL_TEST(PreviewTest);

#include "PreviewTest.moc"
