/*
 * Imports instruments through the window's dialog and through the program's command line, and
 * checks the folder, the kit files, the document and the messages that result. The window tests
 * queue their answers in ScriptedDialogs and, where the import dialog opens, a handler with
 * WhenOpen; then they start the import, which returns only when its dialogs have closed. The
 * command line tests run the program as a process of its own and read its exit status and output.
 * Instruments are made afresh in temporary folders, and the remembered settings are cleared before
 * each test, so proposed folders don't depend on an earlier one.
 */
#include "app/ImportDialog.h"
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "instrument/Sf2Writer.h"
#include "support/Files.h"
#include "support/PickerDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "support/WavFixtures.h"
#include "ui/ProgramSettings.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

// An SFZ instrument of two regions and its samples, and a folder for the kit.
struct Instrument {
    QTemporaryDir source, out;

    Instrument()
    {
        // The regions split the keys at 60, and c5 is key 72 in this format. cutoff is an opcode
        // the import leaves out, so importing this instrument gives a report; the command line
        // test that wants none writes its own file.
        testing_support::WriteFile(source.filePath(QStringLiteral("Soft Keys.sfz")),
                                   "<region> sample=low.wav lokey=0 hikey=59 pitch_keycenter=48\n"
                                   "<region> sample=high.wav lokey=60 hikey=127 pitch_keycenter=c5 cutoff=300\n");
        for (const char *name : {"low.wav", "high.wav"})
            wavfixtures::WriteFile(QFile::encodeName(source.filePath(QString::fromLatin1(name))).toStdString(),
                                   wavfixtures::Wav({}, wavfixtures::Tone(440, 0.05, 44100, 8000)));
    }
    QString Sfz() const { return source.filePath(QStringLiteral("Soft Keys.sfz")); }
};

// A SoundFont of three presets, the first and the third playing the same sample.
QString ThreePresets(const QTemporaryDir &dir)
{
    sf2fixture::Font font;
    font.presetName = "Piano";
    for (const char *name : {"shared", "own"}) {
        sf2fixture::Sample sample{name, {}, 44100, 60};
        for (int i = 0; i < 2000; ++i) sample.points.push_back(static_cast<std::int16_t>((i * 53) % 3000 - 1500));
        font.samples.push_back(sample);
    }
    // The second value of a zone is an index into samples: Piano and Pad play sample 0, "shared",
    // and Organ plays sample 1, "own".
    font.zones = {sf2fixture::Zone{{}, 0}};
    font.morePresets = {{"Organ", 1, {sf2fixture::Zone{{}, 1}}}, {"Pad", 2, {sf2fixture::Zone{{}, 0}}}};
    const QString path = dir.filePath(QStringLiteral("three.sf2"));
    testing_support::WriteFile(path, QByteArray::fromStdString(sf2fixture::Bytes(font)));
    return path;
}

struct Run {
    int status;
    QString out, err;
};

Run Program(const QStringList &arguments)
{
    // Blocks until the program ends or 60 seconds have passed. The two outputs are kept apart
    // because the tests expect errors on one and the report on the other.
    QProcess process;
    process.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

class ImportCommandsTest : public QObject {
    Q_OBJECT
private:
    // A member, so the folder outlives every test that reads or writes settings in it.
    QTemporaryDir settings;

private slots:
    // The folders remembered here are this test's own, whoever runs it.
    void initTestCase() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()); }

    // Runs before each test and each data row. Without it the folder remembered by one import
    // would change what the next test is offered.
    void init()
    {
        ProgramSettings().clear();
    }

    // Each import proposes a new folder named after the preset: beside the
    // instrument at first, then beside the folder the last import went to,
    // after a restart too. A typed folder that does not exist is made.
    void eachKitGetsANewFolderNamedAfterItsPreset()
    {
        Instrument instrument;
        QTemporaryDir kits;
        // Neither Pianos nor First exists yet, so the import has to make both levels.
        const QString typed = QDir(kits.path()).filePath(QStringLiteral("Pianos/First"));
        QString proposed;
        bool importEnabled = false;
        {
            // This window and its dialogs end with the block. The second window below starts from
            // the saved settings alone, as after a restart.
            ScriptedDialogs dialogs;
            MainWindow form(dialogs);
            dialogs.choices.enqueue({instrument.Sfz()});
            picker_driver::WhenOpen<ImportDialog>([&](ImportDialog &dialog) {
                proposed = dialog.Folder->text();
                // Typed key by key into the emptied field, so that the Ok button has to follow the
                // edits and not a text set in one go.
                dialog.Folder->clear();
                QTest::keyClicks(dialog.Folder, typed);
                importEnabled = dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled();
                QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
            Widget<QAction>(form, "MnuImport")->trigger();
            QCOMPARE(proposed, QDir(instrument.source.path()).filePath(QStringLiteral("Soft Keys")));
            QVERIFY(importEnabled);
            QCOMPARE(form.document().path(), QDir(typed).filePath(QStringLiteral("SOFTKEYS.MSP")));
        }
        // A folder of that name is there already: the next one is numbered.
        QVERIFY(QDir(kits.path()).mkpath(QStringLiteral("Pianos/Soft Keys")));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        dialogs.choices.enqueue({instrument.Sfz()});
        picker_driver::WhenOpen<ImportDialog>([&](ImportDialog &dialog) {
            proposed = dialog.Folder->text();
            dialog.reject();
        });
        Widget<QAction>(form, "MnuImport")->trigger();
        // The last kit went to Pianos/First, so Pianos is the place for the next one. Soft Keys is
        // taken there, which leads to the number 2.
        QCOMPARE(proposed, QDir(kits.path()).filePath(QStringLiteral("Pianos/Soft Keys 2")));
        // The file dialog goes by the instrument's folder, which is remembered apart from the
        // folder of the kits.
        QCOMPARE(dialogs.requests.first().folder, instrument.source.path());
    }

    // The velocity field chooses the layer kept: 100 at first, as typed after.
    void theVelocityFieldChoosesTheLayerKept_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        // Nothing typed leaves 100, which lies in the layer 64 to 127 with key 72. 40 lies in the
        // layer 1 to 63 with key 48.
        QTest::newRow("as proposed") << QString() << 72;
        QTest::newRow("soft") << QStringLiteral("40") << 48;
    }

    void theVelocityFieldChoosesTheLayerKept()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        Instrument instrument;
        testing_support::WriteFile(instrument.source.filePath(QStringLiteral("Layers.sfz")),
                                   "<region> sample=low.wav lovel=1 hivel=63 pitch_keycenter=48\n"
                                   "<region> sample=high.wav lovel=64 hivel=127 pitch_keycenter=72\n");
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        dialogs.choices.enqueue({instrument.source.filePath(QStringLiteral("Layers.sfz"))});
        dialogs.answers.enqueue(MsgOk);  // the report
        int proposed = 0;
        picker_driver::WhenOpen<ImportDialog>([&](ImportDialog &dialog) {
            proposed = dialog.Velocity->value();
            if (!typed.isEmpty()) {
                // The selection makes the typed digits replace the 100 instead of joining it.
                dialog.Velocity->selectAll();
                QTest::keyClicks(dialog.Velocity, typed);
            }
            dialog.Folder->setText(instrument.out.path());
            QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        Widget<QAction>(form, "MnuImport")->trigger();
        QCOMPARE(proposed, 100);
        // Of the two layers only the chosen one becomes a sample; its key in slot 1 tells which.
        QCOMPARE(form.document().record().SampleCount, 1);
        QCOMPARE(int{form.document().record().Pitch[1].Key}, key);
    }

    // A folder that cannot be made is named with the reason, and the dialog stays.
    void aFolderThatCannotBeMadeIsReported()
    {
        Instrument instrument;
        // A plain file stands where the path needs a folder, so making file/kit fails whoever runs
        // the test, even with full rights.
        testing_support::WriteFile(instrument.out.filePath(QStringLiteral("file")), "x");
        const QString blocked = instrument.out.filePath(QStringLiteral("file/kit"));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        dialogs.choices.enqueue({instrument.Sfz()});
        bool stayed = false;
        picker_driver::WhenOpen<ImportDialog>([&](ImportDialog &dialog) {
            dialog.Folder->setText(blocked);
            QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            // Read right after the click, when the dialog must still be open. reject then ends it,
            // since nothing else would and the import wouldn't return.
            stayed = dialog.isVisible();
            dialog.reject();
        });
        Widget<QAction>(form, "MnuImport")->trigger();
        QVERIFY(stayed);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().text.startsWith(QStringLiteral("Could not make the folder %1.").arg(blocked)));
        QVERIFY(form.document().path().isEmpty());
    }

    void menuItemSitsInTheFileMenuBeforeQuit()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        QCOMPARE(Widget<QAction>(form, "MnuImport")->text(), QStringLiteral("&Import Instrument…"));
        QCOMPARE(Widget<QAction>(form, "MnuImport")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        const QList<QAction *> actions = Widget<QMenu>(form, "MnuFichier")->actions();
        // indexOf gives -1 for an action that isn't in the menu, and -1 would pass the comparison
        // below.
        QVERIFY(actions.indexOf(Widget<QAction>(form, "MnuImport")) >= 0);
        QVERIFY(actions.indexOf(Widget<QAction>(form, "MnuImport")) < actions.indexOf(Widget<QAction>(form, "MnuEnd")));
    }

    void importedKitOpensAsTheDocumentAfterTheSaveQuestion()
    {
        Instrument instrument;
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.document().markModified();
        // Answers are taken in the order they were queued, so the one for the save question has to
        // precede the one for the report. File and folder choices have queues of their own.
        dialogs.answers.enqueue(MsgNo);  // unsaved changes: don't save
        dialogs.choices.enqueue({instrument.Sfz()});
        dialogs.folders.enqueue(instrument.out.path());
        dialogs.answers.enqueue(MsgOk);  // the report
        bool seen = false;
        picker_driver::WhenOpen<ImportDialog>([&](ImportDialog &dialog) {
            // Checked after the import, because a dialog that never opened would run none of the
            // comparisons in this handler, and the test would not notice.
            seen = true;
            QCOMPARE(dialog.Presets->topLevelItemCount(), 1);
            QTreeWidgetItem *row = dialog.Presets->topLevelItem(0);
            QCOMPARE(row->text(0), QStringLiteral("Soft Keys"));
            // An SFZ file counts as one preset with bank 0 and program 0; the 2 in the next column
            // matches its two regions.
            QCOMPARE(row->text(1), QStringLiteral("0/0"));
            QCOMPARE(row->text(2), QStringLiteral("2"));
            QTest::mouseClick(dialog.ChooseFolder, Qt::LeftButton);
            QCOMPARE(dialog.Folder->text(), instrument.out.path());
            QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::keyClick(&form, Qt::Key_I, Qt::ControlModifier);

        QVERIFY(seen);
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("save the modifications")));
        QVERIFY(dialogs.messages[1].text.contains(QStringLiteral("Imported 2 samples")));
        QVERIFY(dialogs.messages[1].text.contains(QStringLiteral("opcodes not imported: cutoff")));
        QCOMPARE(dialogs.messages[1].detail, QStringLiteral("opcodes not imported: cutoff"));
        QCOMPARE(form.document().path(), instrument.out.filePath(QStringLiteral("SOFTKEYS.MSP")));
        QCOMPARE(form.document().record().SampleCount, 2);
        QCOMPARE(form.document().record().Pitch[2].Key, 72);
        QVERIFY(!form.document().isModified());
        // The names come from the instrument and the key, with 60 as C3: key 48 gives C2 and key
        // 72 gives C4, although the SFZ file calls the latter c5.
        QVERIFY(QFile::exists(instrument.out.filePath(QStringLiteral("SOFTC2.WAV"))));
        QVERIFY(QFile::exists(instrument.out.filePath(QStringLiteral("SOFTC4.WAV"))));
    }

    // Presets chosen with a click and a Ctrl+click become a kit each in one
    // folder, named after the instrument; the sample they share is written
    // once, and the first kit opens.
    void severalPresetsChosenImportAKitEach()
    {
        QTemporaryDir source, out;
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        dialogs.choices.enqueue({ThreePresets(source)});
        dialogs.answers.enqueue(MsgOk);  // the report
        QString proposed;
        picker_driver::WhenOpen<ImportDialog>([&](ImportDialog &dialog) {
            QTreeWidget *list = dialog.Presets;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
            // With Ctrl the click adds the third preset to the first and leaves Organ out.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list->visualItemRect(list->topLevelItem(2)).center());
            // Read after the choice: several presets get a folder named after the whole font, not
            // after one preset.
            proposed = dialog.Folder->text();
            dialog.Folder->setText(out.path());
            QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        Widget<QAction>(form, "MnuImport")->trigger();

        QCOMPARE(proposed, QDir(source.path()).filePath(QStringLiteral("Fixture Bank")));
        QCOMPARE(dialogs.messages.size(), 1);
        // Piano and Pad both play the sample "shared", so one WAV file serves both and one copy is
        // saved. The sample "own" belongs to Organ, which wasn't chosen, and isn't written.
        QVERIFY2(dialogs.messages[0].text.startsWith(
                     QStringLiteral("2 kits written, 1 WAV file written, 1 shared by several kits (1 copy saved).")),
                 qPrintable(dialogs.messages[0].text));
        // entryList sorts by name, so the expected list is in that order. PIANC3 takes its letters
        // from the first kit and C3 from key 60.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), (QStringList{QStringLiteral("PAD.MSP"), QStringLiteral("PIANC3.WAV"),
                                                                       QStringLiteral("PIANO.MSP")}));
        QCOMPARE(form.document().path(), QDir(out.path()).filePath(QStringLiteral("PIANO.MSP")));
    }

    void cancellingTheSaveQuestionAsksForNoFile()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().markModified();
        dialogs.answers.enqueue(MsgCancel);
        Widget<QAction>(form, "MnuImport")->trigger();
        // No request means the file dialog was never opened, so the cancel took effect before it.
        QVERIFY(dialogs.requests.isEmpty());
        QVERIFY(form.document().isModified());
    }

    void cancellingThePresetListWritesNothing()
    {
        Instrument instrument;
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        dialogs.choices.enqueue({instrument.Sfz()});
        picker_driver::WhenOpen<ImportDialog>([](ImportDialog &dialog) {
            QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        Widget<QAction>(form, "MnuImport")->trigger();
        QVERIFY(QDir(instrument.out.path()).isEmpty());
        QVERIFY(form.document().path().isEmpty());
    }

    // Each of 32 zones has a long 96 kHz sound to convert, so the import is
    // still running when its progress dialog shows; Cancel there leaves
    // the folder as it was and the window with its document.
    void aCancelledImportLeavesNothing()
    {
        QTemporaryDir source, out;
        std::string sfz;
        // Keys 40 to 71 give the 32 zones, all playing the same file.
        for (int key = 40; key < 72; ++key) sfz += "<region> sample=long.wav key=" + std::to_string(key) + "\n";
        testing_support::WriteFile(source.filePath(QStringLiteral("Long.sfz")), QByteArray::fromStdString(sfz));
        wavfixtures::WriteFile(QFile::encodeName(source.filePath(QStringLiteral("long.wav"))).toStdString(),
                               wavfixtures::Wav({96000}, wavfixtures::Tone(440, 20, 96000, 8000)));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        dialogs.choices.enqueue({source.filePath(QStringLiteral("Long.sfz"))});
        bool cancelled = false;
        picker_driver::WhenOpen<ImportDialog>([&](ImportDialog &dialog) {
            dialog.Folder->setText(out.path());
            // This second handler must be waiting before Ok is clicked, as the progress dialog
            // belongs to the import which that click starts.
            picker_driver::WhenOpen<QProgressDialog>(
                [&](QProgressDialog &progress) {
                    QVERIFY(progress.labelText().startsWith(QStringLiteral("Importing ")));
                    // The only button of a QProgressDialog is Cancel, so findChild needs no name.
                    QTest::mouseClick(progress.findChild<QPushButton *>(), Qt::LeftButton);
                    cancelled = true;
                },
                6000);
            QTest::mouseClick(dialog.Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        Widget<QAction>(form, "MnuImport")->trigger();
        QVERIFY(cancelled);
        QVERIFY(QDir(out.path()).isEmpty());
        // A cancelled import is told in the status bar only, without a message box.
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(form.statusBar()->currentMessage(), QStringLiteral("Import cancelled: nothing was written."));
        QVERIFY(form.document().path().isEmpty());
    }

    void aBrokenSoundFontIsReportedAndTheDocumentStays()
    {
        QTemporaryDir dir;
        const QString font = dir.filePath(QStringLiteral("broken.sf2"));
        testing_support::WriteFile(font, "RIFF\x10\x00\x00\x00sfbkLIST");
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        dialogs.choices.enqueue({font});
        dialogs.answers.enqueue(MsgOk);
        // The file fails before its presets can be listed, so no ImportDialog opens and no handler
        // is queued for one.
        Widget<QAction>(form, "MnuImport")->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].text.startsWith(QStringLiteral("Could not import ") + font));
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("no readable SoundFont")));
        QCOMPARE(dialogs.messages[0].style, MsgStyle::OkExclamation);
        QVERIFY(form.document().path().isEmpty());
    }

    // A FIFO would block the reading for ever: it is refused before any read.
    void commandLineRefusesAFifo()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe.sf2"));
        // Nothing ever writes to this FIFO, so a program that opened it for reading would hang
        // until the 60 seconds in Program ran out.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const Run refused = Program({QStringLiteral("--import"), pipe, QStringLiteral("--out"), dir.path()});
        QCOMPARE(refused.status, 2);
        QCOMPARE(refused.err, pipe + QStringLiteral(": cannot be imported: it is a FIFO (a named pipe), not a file\n"));
    }

    // Headless: 1 with a report, 0 without, 2 with nothing written; the kit checks without errors.
    void commandLineExitStatuses()
    {
        Instrument instrument;
        // The cutoff opcode makes this a kit with a report, hence 1 and not 0. Without --verbose
        // the output says how many lines the whole report has.
        const Run reported = Program({QStringLiteral("--import"), instrument.Sfz(), QStringLiteral("--out"), instrument.out.path()});
        QCOMPARE(reported.status, 1);
        QVERIFY(reported.out.startsWith(QStringLiteral("wrote ") + instrument.out.filePath(QStringLiteral("SOFTKEYS.MSP"))));
        QVERIFY(reported.out.contains(QStringLiteral("opcodes not imported: cutoff")));
        QVERIFY(reported.out.contains(QStringLiteral("--verbose prints the whole report, 1 line)")));
        // Goes to the same folder again: the kit from the run before doesn't stop the import, and
        // the status is still 1.
        const Run verbose = Program({QStringLiteral("--import"), instrument.Sfz(), QStringLiteral("--out"),
                                     instrument.out.path(), QStringLiteral("--verbose")});
        QCOMPARE(verbose.status, 1);
        QVERIFY(verbose.out.endsWith(QStringLiteral(" samples\nopcodes not imported: cutoff\n")));
        QCOMPARE(Program({QStringLiteral("--check"), instrument.out.filePath(QStringLiteral("SOFTKEYS.MSP"))}).status, 0);

        testing_support::WriteFile(instrument.source.filePath(QStringLiteral("Clean.sfz")),
                                   "<region> sample=low.wav key=60\n");
        // One region with nothing left out gives 0 and an empty error output. The preset is asked
        // for as "clean" and found as "Clean", so case doesn't matter in the name.
        const Run clean = Program({QStringLiteral("--import"), instrument.source.filePath(QStringLiteral("Clean.sfz")),
                                   QStringLiteral("--out"), instrument.out.path(), QStringLiteral("--preset"),
                                   QStringLiteral("clean")});
        QCOMPARE(clean.status, 0);
        QVERIFY(clean.err.isEmpty());

        // A number that fits no preset ends with 2 and an error that lists the presets there are,
        // counted from 1.
        const Run noPreset = Program({QStringLiteral("--import"), instrument.Sfz(), QStringLiteral("--out"),
                                      instrument.out.path(), QStringLiteral("--preset"), QStringLiteral("7")});
        QCOMPARE(noPreset.status, 2);
        QVERIFY(noPreset.err.contains(QStringLiteral("has no preset 7; its presets are:\n  1 Soft Keys (bank 0, program 0)")));

        // The folder has no default on the command line, unlike in the dialog, which proposes one.
        const Run noFolder = Program({QStringLiteral("--import"), instrument.Sfz()});
        QCOMPARE(noFolder.status, 2);
        QVERIFY(noFolder.err.contains(QStringLiteral("--import needs --out DIR.")));
    }
};

QUORVEL_TEST(ImportCommandsTest);
#include "ImportCommandsTest.moc"
