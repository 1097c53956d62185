/*
 * Checks how a Document keeps its record, undo history, path, modified state and change signals in
 * step. A Fixture opens a small kit in a temporary folder and counts the signals, and its Run
 * method turns a step name into a call on the document. Two of the tests are tables: a row lists
 * step names, a new Fixture plays them in order, and the state at the end is compared with the
 * row. The other two call the document directly, to follow the record itself and the selection
 * through undo and redo.
 */
#include "app/Document.h"
#include "support/Files.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using Part = Document::Part;
using Parts = Document::Parts;
// Lets addColumn and QFETCH carry Parts in a test table. The macro specialises a Qt template, so
// it has to stay at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Parts)

namespace {

// A document of three samples opened from kit.msp in a folder that also
// holds another kit and a file that is no MSP file.
struct Fixture {
    // Declared before the document so that it is destroyed after it; the folder and its files go
    // with it.
    QTemporaryDir dir;
    Document document;
    int emitted = 0;
    Parts parts;

    Fixture()
    {
        testing_support::WriteFile(At("other.msp"), testing_support::ImageBytes(testing_support::RecordWithSamples(1)));
        testing_support::WriteFile(At("song.wav"), QByteArray("RIFF") + QByteArray(3000, '\x01'));
        testing_support::WriteFile(At("kit.msp"), testing_support::ImageBytes(testing_support::RecordWithSamples(3)));
        QVERIFY(document.open(At("kit.msp")).isEmpty());
        // Connected after the open above, so the signals of that first open are not counted. The
        // lambda holds this, so the Fixture must stay where it was built.
        QObject::connect(&document, &Document::changed, [this](Parts what) {
            ++emitted;
            parts |= what;
        });
    }

    QString At(const QString &name) const { return dir.filePath(name); }

    // Plays one named step and checks its direct result. A failed check returns from Run but not
    // from the test that called it, so the test function goes on although it is already marked as
    // failed. An unknown name fails too, which catches a misspelt row.
    void Run(const QString &step)
    {
        // Reset before the step, so after a list of steps the counters describe the last one
        // alone.
        emitted = 0;
        parts = {};
        // Adds one each time, so repeated steps keep making a record that differs from the one
        // before, and change has something to report.
        auto louder = [](msp::MspRecord &record) { ++record.Volume[1]; };
        if (step == "change") QVERIFY(document.change(QStringLiteral("VOLUME"), louder));
        else if (step == "no change") QVERIFY(!document.change(QStringLiteral("VOLUME"), [](msp::MspRecord &) {}));
        else if (step == "replace") document.replace(testing_support::RecordWithSamples(2), QStringLiteral("Map Keys"));
        else if (step == "mark") document.markModified();
        else if (step == "undo") document.undo();
        else if (step == "redo") document.redo();
        else if (step == "save") QVERIFY(document.save().isEmpty());
        else if (step == "save as") QVERIFY(document.saveAs(At("copy.msp"), msp::Tail::Drop).isEmpty());
        else if (step == "failed save as") QVERIFY(!document.saveAs(At("no/such/dir.msp"), msp::Tail::Drop).isEmpty());
        else if (step == "open") QVERIFY(document.open(At("other.msp")).isEmpty());
        else if (step == "open no MSP") QCOMPARE(document.open(At("song.wav")), Document::NotMspText);
        else if (step == "clear") document.clear();
        else QFAIL(qPrintable(step));
    }
};

}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT
private slots:

    void followsItsHistoryAndItsFile_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("emitted");  // emitted by the last step
        QTest::addColumn<Parts>("parts");  // named by them
        // Counts the steps the history holds, undone ones included: after "change", "undo" it is
        // still 1.
        QTest::addColumn<int>("undoSteps");
        QTest::addColumn<QString>("file");  // the document's path, in the folder
        // A step through the history is expected to name these two. Where it also flips the
        // modified state, the row expects a second signal: the first change gives 2, the next
        // gives 1.
        const Parts shown{Part::Record, Part::Selection};
        const Parts all = Document::Everything;
        QTest::newRow("opened") << QStringList{} << false << 0 << Parts{} << 0 << "kit.msp";
        QTest::newRow("change") << QStringList{"change"} << true << 2 << (shown | Part::Modified) << 1 << "kit.msp";
        QTest::newRow("second change") << QStringList{"change", "change"} << true << 1 << shown << 2 << "kit.msp";
        QTest::newRow("no change") << QStringList{"no change"} << false << 0 << Parts{} << 0 << "kit.msp";
        QTest::newRow("replace") << QStringList{"replace"} << true << 2 << (shown | Part::Modified) << 1 << "kit.msp";
        QTest::newRow("undo to the file") << QStringList{"change", "undo"} << false << 2 << (shown | Part::Modified) << 1
                                          << "kit.msp";
        QTest::newRow("redo") << QStringList{"change", "undo", "redo"} << true << 2 << (shown | Part::Modified) << 1
                              << "kit.msp";
        QTest::newRow("mark") << QStringList{"mark"} << true << 1 << Parts{Part::Modified} << 0 << "kit.msp";
        QTest::newRow("mark again") << QStringList{"mark", "mark"} << true << 0 << Parts{} << 0 << "kit.msp";
        // The mark adds no step to the history, and undoing back to the state of the file clears
        // it.
        QTest::newRow("marked, then undone to the file")
            << QStringList{"change", "mark", "undo"} << false << 2 << (shown | Part::Modified) << 1 << "kit.msp";
        QTest::newRow("save") << QStringList{"change", "save"} << false << 1 << Parts{Part::Record, Part::Modified}
                              << 1 << "kit.msp";
        // The save moves the unmodified point to step 1 and keeps the history, so undoing to step
        // 0 now counts as a modification.
        QTest::newRow("undo after save") << QStringList{"change", "save", "undo"} << true << 2
                                         << (shown | Part::Modified) << 1 << "kit.msp";
        QTest::newRow("redo to the save") << QStringList{"change", "save", "undo", "redo"} << false << 2
                                          << (shown | Part::Modified) << 1 << "kit.msp";
        // The save was made at step 1. Undoing to 0 and changing again drops that step and puts
        // another in its place, so the history is at 1 again but no longer matches the file. The
        // document was already modified after the undo, hence one signal.
        QTest::newRow("the saved step discarded")
            << QStringList{"change", "save", "undo", "change"} << true << 1 << shown << 1 << "kit.msp";
        QTest::newRow("save as") << QStringList{"change", "save as"} << false << 1
                                 << Parts{Part::Record, Part::Path, Part::Modified} << 1 << "copy.msp";
        // The document takes the new path even though writing there failed, and becomes modified
        // although it had just been saved.
        QTest::newRow("failed save as") << QStringList{"change", "save", "failed save as"} << true << 1
                                        << Parts{Part::Path, Part::Modified} << 1 << "no/such/dir.msp";
        QTest::newRow("failed save as, undone and redone")
            << QStringList{"change", "save", "failed save as", "undo", "redo"} << true << 1 << shown << 1
            << "no/such/dir.msp";
        // After a failed save, returning to the record that was opened does not make the document
        // unmodified.
        QTest::newRow("failed save as, then undone to the file's record")
            << QStringList{"failed save as", "change", "undo"} << true << 1 << shown << 1 << "no/such/dir.msp";
        QTest::newRow("open") << QStringList{"change", "open"} << false << 1 << all << 0 << "other.msp";
        // A refused open leaves path, history and modified state as they were and sends no signal.
        QTest::newRow("open no MSP file") << QStringList{"change", "open no MSP"} << true << 0 << Parts{} << 1
                                          << "kit.msp";
        QTest::newRow("clear") << QStringList{"change", "clear"} << false << 1 << all << 0 << "";
    }

    void followsItsHistoryAndItsFile()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, modified);
        QFETCH(int, emitted);
        QFETCH(Parts, parts);
        QFETCH(int, undoSteps);
        QFETCH(QString, file);
        Fixture fixture;
        for (const QString &step : steps) fixture.Run(step);

        QCOMPARE(fixture.document.isModified(), modified);
        QCOMPARE(fixture.emitted, emitted);
        QCOMPARE(fixture.parts.toInt(), parts.toInt());
        QCOMPARE(fixture.document.history().count(), undoSteps);
        // The empty name needs its own case, because At would turn it into the path of the folder.
        QCOMPARE(fixture.document.path(), file.isEmpty() ? QString() : fixture.At(file));
    }

    // A kit without a file finds the samples added to it where they came
    // from, through undo and redo, until a save succeeds or another kit comes.
    void knowsWhereANewKitsSamplesLieUntilSaved_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("kept");
        QTest::newRow("added") << QStringList{} << true;
        // The first undo takes back the change, the second the adding of the samples, and the redo
        // brings them back; their places must survive all three.
        QTest::newRow("undone and redone") << QStringList{"change", "undo", "undo", "redo"} << true;
        QTest::newRow("a failed save as") << QStringList{"failed save as"} << true;
        QTest::newRow("saved as") << QStringList{"save as"} << false;
        QTest::newRow("saved after a failed save as") << QStringList{"failed save as", "save as"} << false;
        QTest::newRow("another kit opened") << QStringList{"open"} << false;
        QTest::newRow("a new kit") << QStringList{"clear"} << false;
    }

    void knowsWhereANewKitsSamplesLieUntilSaved()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, kept);
        Fixture fixture;
        // Leaves the kit without a path, the state in which placeSamples accepts places.
        fixture.Run("clear");
        const std::map<std::string, std::string> added{{"PIANO", "/first/Piano.wav"}, {"ORGAN", "/second/ORGAN.WAV"}};
        fixture.document.placeSamples(added);
        fixture.document.change(QStringLiteral("Add"), [](msp::MspRecord &record) { record.SampleCount = 2; });
        for (const QString &step : steps) fixture.Run(step);
        QVERIFY(fixture.document.sampleLocation().added == (kept ? added : decltype(added){}));
        QCOMPARE(fixture.document.hasSamplesElsewhere(), kept);
        // A kit with a file takes no sample from elsewhere.
        if (!fixture.document.path().isEmpty()) {
            // Also reached after a failed save as, since the path is set by then: the two earlier
            // places are kept, yet a new one is refused.
            fixture.document.placeSamples({{"BASS", "/third/BASS.WAV"}});
            QVERIFY(!fixture.document.sampleLocation().added.contains("BASS"));
        }
    }

    void theRecordFollowsItsHistory()
    {
        Fixture fixture;
        // A copy, so the steps that follow cannot alter what the undo is compared with.
        const msp::MspRecord opened = fixture.document.record();
        msp::MspRecord mapped = testing_support::RecordWithSamples(2);
        fixture.document.replace(mapped, QStringLiteral("Map Keys"));
        QCOMPARE(fixture.document.history().undoText(), QStringLiteral("Map Keys"));
        QVERIFY(fixture.document.record() == mapped);
        fixture.Run("undo");
        QVERIFY(fixture.document.record() == opened);
        fixture.Run("open");
        QCOMPARE(int(fixture.document.record().SampleCount), 1);
        fixture.Run("clear");
        QCOMPARE(int(fixture.document.record().SampleCount), 0);
    }

    void aStepShowsTheSampleShownBeforeAndTheOneItNames()
    {
        Fixture fixture;
        int shown = 2;
        // The document asks this for the sample on show, so assigning to shown plays the part of a
        // user selecting another one.
        fixture.document.setSelectionSource([&] { return shown; });
        auto louder = [](msp::MspRecord &record) { ++record.Volume[1]; };
        fixture.document.change(QStringLiteral("VOLUME"), louder);
        QCOMPARE(fixture.document.selection(), 2);
        shown = 0;
        // Names -1 as the sample to show afterwards, while 0 is on show before it. The first
        // change named none and so kept 2.
        fixture.document.change(QStringLiteral("Remove Selected Sample"), louder, -1);
        QCOMPARE(fixture.document.selection(), -1);
        // From here shown stays 0, so the values 2 and -1 must come from what the steps stored:
        // undo gives the sample from before a step, redo the one from after it.
        fixture.Run("undo");
        QCOMPARE(fixture.document.selection(), 0);
        fixture.Run("undo");
        QCOMPARE(fixture.document.selection(), 2);
        fixture.Run("redo");
        QCOMPARE(fixture.document.selection(), 2);
        fixture.Run("redo");
        QCOMPARE(fixture.document.selection(), -1);
    }
};

// The moc output is included after the class because Q_OBJECT is used in a source file, and the
// generated code needs the complete class.
QUORVEL_TEST(DocumentTest);
#include "DocumentTest.moc"
