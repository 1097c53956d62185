// The preview panel on its own, in a bare client: every control at its design
// place in the client, whatever the panel's own corner, and the panel showing
// a file and asking its holder for the file to play.
#include "app/WindowAccess.h"
#include "preview/HeaderFields.h"
#include "preview/SamplePreviewPanel.h"
#include "preview/SoundPlayer.h"
#include "support/TestRegistry.h"
#include "support/WavFixtures.h"
#include "ui/Twips.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Where `widget` lies in `client`, in pixels.
QRect PlaceIn(const QWidget &client, const QWidget *widget)
{
    // mapTo climbs through the parents in between, so a widget inside the frame and one lying
    // directly in the client are measured from the same corner. `client` must be an ancestor of
    // `widget`.
    return {widget->mapTo(&client, QPoint(0, 0)), widget->size()};
}

}  // namespace

class SamplePreviewPanelTest : public QObject {
    Q_OBJECT
private slots:
    void controlsKeepTheirPlacesInTheClient()
    {
        QWidget client;
        new SamplePreviewPanel(&client);
        // Places are in twips from the client's corner. Label17 is written as the corner of Frame1
        // plus an offset within it: 5520 + 2760 = 8280 across and 960 + 1920 = 2880 down.
        const struct {
            const char *name;
            double left, top, width, height;
        } controls[] = {
            {"Frame1", 5520, 960, 9615, 8655},   {"Command6", 5640, 1200, 1215, 375},
            {"Text14", 8280, 2160, 6735, 645},   {"Picture1", 5640, 4800, 9375, 4695},
            {"Picture2", 5640, 4800, 9315, 4635}, {"Label17", 5520 + 2760, 960 + 1920, 855, 255},
        };
        for (const auto &control : controls)
            QCOMPARE(PlaceIn(client, Widget<QWidget>(client, control.name)),
                     twips::ToPx(control.left, control.top, control.width, control.height));
        const QWidget *frame = Widget<QFrame>(client, "Frame1");
        for (const preview::HeaderFieldRow &row : preview::HeaderFieldRows()) {
            const QLineEdit *box = Widget<QLineEdit>(client, row.box);
            QCOMPARE(PlaceIn(client, box), twips::ToPx(row.boxLeft, row.boxTop, row.boxWidth, preview::HeaderBoxHeight));
            QCOMPARE(box->toolTip(), QString::fromUtf8(row.help));
            QCOMPARE(box->accessibleName(), QString::fromUtf8(row.name));
            const ClickLabel *caption = Widget<ClickLabel>(client, row.caption);
            // The caption's geometry below is relative to its parent, unlike the box's place
            // above, so the parent has to be the frame for the comparison to mean anything.
            QCOMPARE(caption->parentWidget(), frame);
            QCOMPARE(caption->geometry(), twips::ToPx(row.captionLeft, row.captionTop, row.captionWidth, row.captionHeight));
            QCOMPARE(caption->text(), QString::fromUtf8(row.captionText));
        }
    }

    void showsAFileAndAsksForTheOneToPlay()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("STEREO.wav"));
        // The file holds a 44-byte header, 400 data bytes and 4 trailing ones. encodeName turns
        // the path into the form the file system uses.
        wavfixtures::WriteFile(QFile::encodeName(path).toStdString(),
                               wavfixtures::Wav({44100, 2, 16, 1}, std::string(400, '\x10'), "tail"));
        QWidget client;
        auto *panel = new SamplePreviewPanel(&client);
        panel->ShowWav(path);
        // The RIFF size is 36 + 400 + 4 = 440, and the byte rate is 44100 * 2 channels * 2 bytes =
        // 176400.
        const QStringList fields = {"RIFF", "440", "WAVE", "fmt ", "16", "1", "2", "44100", "176400",
                                    "4", "16", "data", "400"};
        // row.field picks the expected text, so the rows need not stand in header order.
        for (const preview::HeaderFieldRow &row : preview::HeaderFieldRows())
            QCOMPARE(Widget<QLineEdit>(client, row.box)->text(), fields[row.field]);
        // The whole file: 44 + 400 + 4 = 448 bytes.
        QCOMPARE(Widget<ClickLabel>(client, "Label16")->text(), QStringLiteral("448"));
        QCOMPARE(Widget<TrailingBytesView>(client, "Text14")->Bytes(), std::string("tail"));

        // The panel plays only what its holder names.
        QSignalSpy asked(panel, &SamplePreviewPanel::PlayRequested);
        Widget<QPushButton>(client, "Command6")->click();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(panel->Player()->CurrentFile(), QString());
        panel->PlayPreview(path);
        QCOMPARE(panel->Player()->CurrentFile(), path);
    }
};
QUORVEL_TEST(SamplePreviewPanelTest);

#include "SamplePreviewPanelTest.moc"
