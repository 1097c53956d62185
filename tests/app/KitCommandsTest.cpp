/*
 * Drives the kit commands of the main window as a user would, through menu actions, key presses
 * and mouse clicks, and checks what they leave in the document, in the widgets and on disk.
 * Dialogs are scripted: a test queues its replies first, triggers the command, which takes them
 * while it runs, and then reads the messages and requests that were recorded. Kits are built from
 * small generated WAV files in a temporary folder plus a record whose slots name them. Slots count
 * from 1 in the record, while rows of the sample list count from 0.
 */
#include "app/KitCheckWindow.h"
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "kit/KitFixtures.h"
#include "msp/MspImage.h"
#include "support/Files.h"
#include "support/KitWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace kitfixtures;

namespace {

// A kit of one tone in one slot, opened, with Kit Check open on it.
KitCheckWindow *CheckedKit(KitWindow &kit, const QString &file, const char *slot, Range range)
{
    // The WAV file has to be on disk before the check runs, because the check compares the slots
    // with the files beside the kit. A caller can pass a file name that differs from the slot name
    // to provoke a finding.
    wavfixtures::WriteFile(kit.Local(file), ToneWav(440, 0.01));
    msp::MspRecord record = msp::NewRecord();
    AddSlot(record, slot, range);
    kit.Open(record);
    kit.form->CheckKit();
    return Widget<KitCheckWindow>(*kit.form, "KitCheck");
}

}  // namespace

// QtTest runs the private slots as tests, except that init runs before each test and a slot ending
// in _data supplies the rows for the test of the same name.
class KitCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // QSettings outlives a single test, and init also runs before each data row. Without this,
        // the octave picked in one row would be preselected in the next, and note names could read
        // an octave off.
        QSettings().remove(QStringLiteral("mapKeys/middleC"));  // each test starts from the default
    }

    void menuItemsAndShortcuts()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        QCOMPARE(Widget<QAction>(form, "MnuCheckKit")->text(), QStringLiteral("&Check Kit"));
        QCOMPARE(Widget<QAction>(form, "MnuCheckKit")->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(Widget<QAction>(form, "MnuMapKeys")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        QCOMPARE(Widget<QAction>(form, "MnuExportKit")->text(), QStringLiteral("&Export Kit to Folder…"));
        QCOMPARE(Widget<QAction>(form, "MnuExportKit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QCOMPARE(Widget<QAction>(form, "MnuRenameWavs")->text(), QStringLiteral("&Rename WAV Files to Sample Names"));
    }

    // F2 gives the selected sample and its WAV file a new name together;
    // a name taken or not portable is refused; one undo renames the file back.
    void renameSampleRenamesItsFileAsOneStep()
    {
        KitWindow kit;
        kit.Add("PIANO", ToneWav(220));
        kit.Add("BASS", ToneWav(110));
        QVERIFY(kit.OpenShown());
        QCOMPARE(Widget<QAction>(*kit.form, "MnuRenameSample")->shortcut(), QKeySequence(Qt::Key_F2));
        auto *list = Widget<ListBox>(*kit.form, "List1");
        // Row 0 is slot 1, PIANO. F2 acts on the selected row, so the selection must be set before
        // the key is sent.
        list->SetListIndex(0);
        // Reads the folder afresh on each call and sorts by name, so the result can be compared
        // with a literal list. The names keep their case, which tells PIANO.wav from GRAND1.WAV.
        const auto fileNames = [&] {
            return QDir(kit.dir.path()).entryList({QStringLiteral("*.wav"), QStringLiteral("*.WAV")}, QDir::Files,
                                                  QDir::Name);
        };

        // One refused input: the text typed into the rename prompt and a part of the message that
        // must explain the refusal.
        struct Refusal {
            const char *typed, *why;
        };
        // "bass" clashes with BASS because names are compared without regard to case. "PIANO 2" is
        // short enough with 7 characters, but has a space. CON is a device name reserved by
        // Windows.
        for (const Refusal &r : {Refusal{"bass", "slot 2 is named BASS already"}, Refusal{"PIANO 2", "is no 8.3 name"},
                                 Refusal{"CON", "is no 8.3 name"}}) {
            kit.dialogs.texts.enqueue(QString::fromLatin1(r.typed));
            QTest::keyClick(list, Qt::Key_F2);
            QVERIFY2(kit.dialogs.messages.last().text.contains(QString::fromLatin1(r.why)),
                     qPrintable(kit.dialogs.messages.last().text));
        }
        // After three refusals both files still have their first names, so a refused name never
        // reaches the disk.
        QCOMPARE(fileNames(), (QStringList{"BASS.wav", "PIANO.wav"}));

        // Typed in lower case, the name is stored as GRAND1 and padded with spaces to 8 characters
        // in the list. The file becomes GRAND1.WAV, extension in capitals too.
        kit.dialogs.texts.enqueue(QStringLiteral("grand1"));
        QTest::keyClick(list, Qt::Key_F2);
        QCOMPARE(kit.dialogs.textsShown.last(), QStringLiteral("PIANO"));
        QCOMPARE(list->ItemText(0), QStringLiteral("GRAND1  "));
        QCOMPARE(fileNames(), (QStringList{"BASS.wav", "GRAND1.WAV"}));
        // The bytes are still those of the 220 Hz tone written for PIANO, so the file was renamed
        // and not mixed up with BASS.
        QCOMPARE(testing_support::ReadFile(kit.At("GRAND1.WAV")), QByteArray::fromStdString(ToneWav(220)));
        QVERIFY(kit.form->document().isModified());

        // Undo must bring back the exact old file name, with its lower-case .wav, and not one
        // rebuilt from the sample name.
        kit.form->document().undo();
        QCOMPARE(list->ItemText(0), QStringLiteral("PIANO   "));
        QCOMPARE(fileNames(), (QStringList{"BASS.wav", "PIANO.wav"}));
        kit.form->document().redo();
        QCOMPARE(list->ItemText(0), QStringLiteral("GRAND1  "));
        QCOMPARE(fileNames(), (QStringList{"BASS.wav", "GRAND1.WAV"}));
    }

    void checkListsFindingsAndDoubleClickSelectsTheSample()
    {
        KitWindow kit;
        wavfixtures::WriteFile(kit.Local("LOW.wav"), ToneWav(440, 0.01));
        msp::MspRecord record = msp::NewRecord();
        // A range is given as low key, high key, KEY. The two slots meet at 59 and 60 and each KEY
        // lies within its range, so the missing GONE.wav is the only thing to report.
        AddSlot(record, "LOW", {1, 59, 48});
        AddSlot(record, "GONE", {60, 127, 72});
        kit.Open(record);
        kit.form->show();
        // Shortcuts are delivered only to an active window, so F7 would be lost if it were sent
        // before this wait succeeds.
        QVERIFY(QTest::qWaitForWindowActive(kit.form.get()));
        QTest::keyClick(kit.form.get(), Qt::Key_F7);

        KitCheckWindow *window = Widget<KitCheckWindow>(*kit.form, "KitCheck");
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Kit Check"));
        QCOMPARE(window->Findings->topLevelItemCount(), 1);
        QTreeWidgetItem *item = window->Findings->topLevelItem(0);
        // The columns are slot number, severity and text. The number is that of the slot, here 2,
        // not the position of the finding in the list.
        QCOMPARE(item->text(0), QStringLiteral("2"));
        QCOMPARE(item->text(1), QStringLiteral("error"));
        QVERIFY(item->text(2).contains(QStringLiteral("\"GONE.wav\" is missing")));
        QVERIFY(window->Summary->text().startsWith(QStringLiteral("1 error(s), 0 warning(s).")));

        // The row rectangle is only reliable once the window has been laid out, and the clicks
        // below aim at its centre.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect row = window->Findings->visualItemRect(item);
        // A real double-click: the first click presses the row, the second doubles it.
        QTest::mouseClick(window->Findings->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(window->Findings->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(Widget<ListBox>(*kit.form, "List1")->ListIndex(), 1);
        // Text15 shows the low key of the slot: 60 reads as C3 with the default middle C. The KEY
        // of slot 2, 72, would read C4, and slot 1 starts at 1, so C3 can only come from the right
        // field of the right slot.
        QCOMPARE(Widget<ValueBox>(*kit.form, "Text15")->text(), QStringLiteral("C3"));  // the sample view shows slot 2
    }

    // An open Kit Check follows the kit's edits, undo included, without "Check Again".
    void anOpenCheckFollowsTheKit()
    {
        KitWindow kit;
        KitCheckWindow *window = CheckedKit(kit, QStringLiteral("LOW.wav"), "LOW", {1, 127, 48});
        QCOMPARE(window->Findings->topLevelItemCount(), 0);

        // KEY 48 was inside 1 to 127. With the high key lowered to 40 it lies above the range,
        // which gives the one finding expected.
        kit.form->document().change(QStringLiteral("END"), [](msp::MspRecord &edited) { edited.EndKey[1] = 40; });
        // The window may refresh only when events are processed, so this polls until the count
        // matches or the time runs out. A plain QCOMPARE could read the old list.
        QTRY_COMPARE(window->Findings->topLevelItemCount(), 1);
        QVERIFY(window->Findings->topLevelItem(0)->text(2).contains(QStringLiteral("KEY")));
        Widget<QAction>(*kit.form, "MnuUndo")->trigger();
        QTRY_COMPARE(window->Findings->topLevelItemCount(), 0);
    }

    // A long finding is shown whole: wrapped over several lines, and whole in its tooltip.
    void longFindingsWrap_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("as opened") << 900;
        QTest::newRow("made narrow") << 420;
    }

    void longFindingsWrap()
    {
        QFETCH(int, width);
        KitCheckWindow window;
        const QString text = QStringLiteral(
            "\"GRANDP~1\" was found only as the made-up 8.3 name of \"Grand Piano Soft Layer 01.wav\": copied "
            "elsewhere it may be missing or be another file (Kit > Rename WAV Files to Sample Names)");
        // The second, short finding is there to have a row below the long one, whose position
        // shows whether the wrapped text got its room.
        window.ShowFindings({{1, kit::Severity::Warning, text.toStdString()}, {2, kit::Severity::Error, "short"}});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Resized after it is shown, so that row heights must follow a change of width. The narrow
        // row fails if heights are worked out only once, when the findings are filled in.
        window.resize(width, 400);
        QCoreApplication::processEvents();

        QTreeWidgetItem *item = window.Findings->topLevelItem(0);
        QCOMPARE(item->toolTip(2), text);
        const QRect cell = window.Findings->visualRect(window.Findings->model()->index(0, 2));
        const QFontMetrics metrics(window.Findings->font());
        // Measures the wrapped text independently of the view. The width is 8 px less than the
        // cell to allow for its margins, and the box is 10000 px high so that height never limits
        // the wrapping.
        const QRect needed = metrics.boundingRect(QRect(0, 0, cell.width() - 8, 10000), Qt::TextWordWrap, text);
        QVERIFY2(cell.height() >= needed.height(),
                 qPrintable(QStringLiteral("row %1 px high, text needs %2").arg(cell.height()).arg(needed.height())));
        // QRect::bottom() is the last pixel row inside the cell, so a row that follows directly
        // starts one pixel further down. A smaller top would mean the rows overlap.
        QVERIFY(window.Findings->visualItemRect(window.Findings->topLevelItem(1)).top() >= cell.bottom());
    }

    void mapKeysReadsNoteNamesInTheOctaveChosen_data()
    {
        QTest::addColumn<int>("pick");  // as the sounds say, C3, C4
        QTest::addColumn<bool>("pitched");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("c4Line");
        // The tone of PNO_C4 is 261.63 Hz, which is key 60. Its name therefore counts C4 as middle
        // C, and C3, C4, C5 become 48, 60, 72.
        QTest::newRow("as the sounds say") << 0 << true << QList<int>{48, 60, 72} << true;
        // Noise has no pitch to judge by, so the default holds: C3 is 60, and the same names come
        // out an octave higher.
        QTest::newRow("as the sounds say, no pitch") << 0 << false << QList<int>{60, 72, 84} << false;
        // An explicit choice wins over the sounds. These tones would say C4, yet the keys are
        // those of C3 as middle C, and the summary does not credit the sounds.
        QTest::newRow("C3") << 1 << true << QList<int>{60, 72, 84} << false;
        QTest::newRow("C4, no pitch") << 2 << false << QList<int>{48, 60, 72} << false;
    }

    void mapKeysReadsNoteNamesInTheOctaveChosen()
    {
        QFETCH(int, pick);
        QFETCH(bool, pitched);
        QFETCH(QList<int>, keys);
        QFETCH(bool, c4Line);
        KitWindow kit;
        // Recorded at C3, C4 and C5 as most recorders name them (C4 = 261.6 Hz).
        const std::pair<const char *, double> files[] = {{"PNO_C3", 130.81}, {"PNO_C4", 261.63}, {"PNO_C5", 523.25}};
        // Added in this order, the files fill slots 1 to 3, which is the order of the expected
        // keys.
        for (const auto &[name, hertz] : files)
            kit.Add(name, pitched ? wavfixtures::Wav({}, wavfixtures::Tone(hertz, 0.5, 44100, 12000)) : NoiseWav());
        QVERIFY(kit.OpenShown());

        kit.dialogs.picks.enqueue(pick);
        QTest::keyClick(kit.form.get(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(kit.dialogs.choiceRequests.size(), 1);
        QCOMPARE(kit.dialogs.choiceRequests[0].options.size(), 3);
        // The record counts slots from 1 and the expected list from 0. The cast gives QCOMPARE the
        // same type on both sides, which it requires.
        for (int slot = 1; slot <= 3; ++slot) QCOMPARE(int(kit.form->document().record().Pitch[slot].Key), keys[slot - 1]);
        QCOMPARE(kit.dialogs.messages.size(), 1);  // no drum question: the names give notes
        const QString summary = kit.dialogs.messages[0].text;
        // Counting instead of searching also catches a line that is repeated, for example once per
        // slot.
        QCOMPARE(summary.count(QStringLiteral("names read with C4 as middle C, as their sounds say")), c4Line ? 1 : 0);

        // The choice is offered first the next time; a cancel changes nothing.
        const msp::MspRecord before = kit.form->document().record();
        // A pick of -1 stands for cancel. The record must then match its earlier copy as a whole
        // image, and no second summary may appear.
        kit.dialogs.picks.enqueue(-1);
        Widget<QAction>(*kit.form, "MnuMapKeys")->trigger();
        QCOMPARE(kit.dialogs.choiceRequests.size(), 2);
        QCOMPARE(kit.dialogs.choiceRequests[1].chosen, pick);
        QVERIFY(msp::ToImage(kit.form->document().record()) == msp::ToImage(before));
        QCOMPARE(kit.dialogs.messages.size(), 1);
    }

    void mapKeysSetsEverySlotAndReportsWhereKeysCameFrom()
    {
        KitWindow kit;
        wavfixtures::WriteFile(kit.Local("LOW C2.wav"), ToneWav());
        wavfixtures::WriteFile(kit.Local("HIGH.wav"), wavfixtures::Wav({}, wavfixtures::Tone(261.6, 1.0, 44100, 12000)));
        msp::MspRecord record = msp::NewRecord();
        // Both slots start with the same one-key range and KEY 0, so the values checked later can
        // only come from the mapping.
        AddSlot(record, "HIGH", {1, 1, 0});
        AddSlot(record, "LOWC2~1", {1, 1, 0});
        kit.Open(record);
        // Slot 2 is selected so that the test can show that the selection survives the mapping and
        // that the sample view is refreshed with the new KEY.
        Widget<ListBox>(*kit.form, "List1")->SetListIndex(1);

        Widget<QAction>(*kit.form, "MnuMapKeys")->trigger();
        const msp::MspRecord &mapped = kit.form->document().record();
        // The order of the slots does not matter, only their pitch. KEY 48 and KEY 60 meet
        // halfway, at (48 + 60) / 2 = 54; the lower sample reaches down to 0 and the upper one up
        // to 127.
        QCOMPARE(int(mapped.Pitch[1].Key), 60);
        QCOMPARE(int(mapped.Pitch[2].Key), 48);
        QCOMPARE(int(mapped.StartKey[2]), 0);
        QCOMPARE(int(mapped.EndKey[2]), 54);
        QCOMPARE(int(mapped.StartKey[1]), 54);
        QCOMPARE(int(mapped.EndKey[1]), 127);
        QVERIFY(kit.form->document().isModified());
        QCOMPARE(Widget<ListBox>(*kit.form, "List1")->ListIndex(), 1);
        QCOMPARE(Widget<ValueBox>(*kit.form, "Text19")->text(), QStringLiteral("C2"));
        QCOMPARE(kit.dialogs.messages.size(), 1);
        const QString summary = kit.dialogs.messages.first().text;
        // HIGH has no note in its name, so its KEY is taken from the 261.6 Hz tone. LOW C2 does
        // have one, and the name is used. The summary must say which source served which slot.
        QVERIFY2(summary.contains(QStringLiteral("1 HIGH: KEY C3 from the pitch of HIGH.wav")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("2 LOWC2~1: KEY C2 from the name LOW C2.wav")), qPrintable(summary));

        // The whole mapping is one step back.
        QCOMPARE(Widget<QAction>(*kit.form, "MnuUndo")->text().remove(QLatin1Char('&')), QStringLiteral("Undo Map Keys"));
        // The mapping changed several fields in two slots, yet a single undo must restore the
        // whole image and return the document to its unmodified state.
        Widget<QAction>(*kit.form, "MnuUndo")->trigger();
        QVERIFY(msp::ToImage(kit.form->document().record()) == msp::ToImage(record));
        QVERIFY(!kit.form->document().isModified());
    }

    void addOfSeveralFilesSuggestsMapKeys()
    {
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        QStringList files;
        for (const char *name : {"Piano C3.wav", "Piano C4.wav", "Piano C5.wav"}) {
            files << dir.filePath(QLatin1String(name));
            testing_support::WriteFile(files.last(), {});
        }
        // Each queued list answers one file dialog. The first holds one file, the second the other
        // two.
        dialogs.choices.enqueue(files.mid(0, 1));
        QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
        QVERIFY(form.statusBar()->currentMessage().isEmpty());  // one file needs no mapping

        dialogs.choices.enqueue(files.mid(1));
        QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
        // The count is that of this one addition: 2, although the kit now holds 3 samples.
        QVERIFY2(form.statusBar()->currentMessage().contains(QStringLiteral("2 samples added. Kit > Map Keys")),
                 qPrintable(form.statusBar()->currentMessage()));
        QVERIFY(dialogs.messages.isEmpty());  // a hint, not a question
    }

    void exportCopiesAndAsksBeforeReplacing()
    {
        KitWindow kit;
        wavfixtures::WriteFile(kit.Local("Grand Piano.wav"), ToneWav());
        msp::MspRecord record = msp::NewRecord();
        // The slot refers to the file by its 8.3 name. Export writes the copy under that name, so
        // the kit finds it in a folder where no such alias exists.
        AddSlot(record, "GRANDP~1", {1, 127, 60});
        kit.Open(record);
        QTemporaryDir stick;

        kit.dialogs.folders.enqueue(stick.path());
        Widget<QAction>(*kit.form, "MnuExportKit")->trigger();
        QCOMPARE(kit.dialogs.folderTitles, QStringList{QStringLiteral("Export Kit to Folder")});
        QCOMPARE(testing_support::ReadFile(stick.filePath("GRANDP~1.WAV")),
                 testing_support::ReadFile(kit.At("Grand Piano.wav")));
        QVERIFY(QFile::exists(stick.filePath("kit.msp")));
        QCOMPARE(kit.dialogs.messages.last().style, MsgStyle::Ok);
        QVERIFY(kit.dialogs.messages.last().text.contains(QStringLiteral("GRANDP~1.WAV")));

        // Again: the files are there now; No keeps them as they are.
        testing_support::WriteFile(stick.filePath("GRANDP~1.WAV"), "edited on the stick");
        // The text written over the exported copy marks it. If the answer No were ignored, the
        // export would replace it with WAV data and the last comparison would fail.
        kit.dialogs.folders.enqueue(stick.path());
        kit.dialogs.answers.enqueue(MsgNo);
        Widget<QAction>(*kit.form, "MnuExportKit")->trigger();
        // The question names the files in the way, one to a line and indented by two spaces, the
        // kit file included.
        QVERIFY(kit.dialogs.messages.last().text.contains(QStringLiteral("GRANDP~1.WAV\r\n  kit.msp")));
        QCOMPARE(kit.dialogs.messages.last().style, MsgStyle::YesNoQuestion);
        QCOMPARE(testing_support::ReadFile(stick.filePath("GRANDP~1.WAV")), QByteArray("edited on the stick"));
    }

    void exportOfAnUnsavedKitAsksToSaveFirst()
    {
        KitWindow kit;
        kit.Open(msp::NewRecord());
        kit.form->document().markModified();
        kit.dialogs.answers.enqueue(MsgNo);
        Widget<QAction>(*kit.form, "MnuExportKit")->trigger();
        // With No to saving, the export must end before it asks for a folder, so no folder dialog
        // may have been recorded.
        QVERIFY(kit.dialogs.folderTitles.isEmpty());
        QVERIFY(kit.dialogs.messages.last().text.contains(QStringLiteral("unsaved changes")));
    }

    void renameListsEveryRenameBeforeDoingIt()
    {
        KitWindow kit;
        wavfixtures::WriteFile(kit.Local("Grand Piano.wav"), ToneWav(440, 0.01));
        msp::MspRecord record = msp::NewRecord();
        AddSlot(record, "GRANDP~1", {1, 127, 60});
        kit.Open(record);

        // Refused first: the question has to show the old and the new name, and the file must
        // still be there afterwards for the second run.
        kit.dialogs.answers.enqueue(MsgNo);
        Widget<QAction>(*kit.form, "MnuRenameWavs")->trigger();
        QVERIFY(kit.dialogs.messages.last().text.contains(QStringLiteral("Grand Piano.wav  ->  GRANDP~1.WAV")));
        QVERIFY(QFile::exists(kit.At("Grand Piano.wav")));

        kit.dialogs.answers.enqueue(MsgYes);
        Widget<QAction>(*kit.form, "MnuRenameWavs")->trigger();
        QVERIFY(QFile::exists(kit.At("GRANDP~1.WAV")));
        QVERIFY(!QFile::exists(kit.At("Grand Piano.wav")));
        // The last message is now the report, not the question, and counts the files that were
        // renamed.
        QCOMPARE(kit.dialogs.messages.last().text, QStringLiteral("Renamed 1 WAV file(s)."));
    }

    // Renaming changes the files, not the document: an open Kit Check follows all the same.
    void anOpenCheckFollowsARename()
    {
        KitWindow kit;
        KitCheckWindow *window = CheckedKit(kit, QStringLiteral("Grand Piano.wav"), "GRANDP~1", {1, 127, 60});
        QCOMPARE(window->Findings->topLevelItemCount(), 1);  // found only through its made-up 8.3 name

        kit.dialogs.answers.enqueue(MsgYes);
        Widget<QAction>(*kit.form, "MnuRenameWavs")->trigger();
        // After the rename the file bears the very name the slot uses, so the finding goes away
        // without an edit to the record.
        QTRY_COMPARE(window->Findings->topLevelItemCount(), 0);
    }

    void renameLeavesFilesAloneWithoutValidSamples()
    {
        KitWindow kit;
        wavfixtures::WriteFile(kit.Local("Grand Piano.wav"), ToneWav());
        msp::MspRecord record = msp::NewRecord();
        AddSlot(record, "GRANDP~1", {1, 127, 60});
        // A wrong first byte makes the record invalid, so its slot must not be used even though it
        // matches a file that is there.
        record.Magic[0] = 'X';
        kit.Open(record);  // warns that this is no MSP file and lists nothing
        // No answer is queued, because the command must stop with a message before it gets as far
        // as asking.
        Widget<QAction>(*kit.form, "MnuRenameWavs")->trigger();
        QVERIFY(kit.dialogs.messages.last().text.contains(QStringLiteral("no samples")));
        QVERIFY(QFile::exists(kit.At("Grand Piano.wav")));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QUORVEL_TEST(KitCommandsTest);
#include "KitCommandsTest.moc"
