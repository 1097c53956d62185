/*
 * Drives the main window through its controls and checks that the undo history follows every edit.
 * A table of commands pairs each edit with the caption expected in the Edit menu, and one
 * data-driven test runs each of them, undoes it and redoes it, comparing the record byte for byte.
 * The remaining tests cover the menu itself, the modified mark around a save, and the clearing of
 * the history by New and Open. Each test builds its own editor, so no history carries over.
 * Answers to dialogs and pickers must be set up before the click that opens them, because that
 * click waits for them.
 */
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "keymap/KeyMapWindow.h"
#include "pickers/NotePicker.h"
#include "pickers/SliderPicker.h"
#include "support/Files.h"
#include "support/KeyMapDriver.h"
#include "support/PickerDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace picker_driver;

namespace {

// A shown main window holding three samples with distinct bytes, the second
// one selected, nothing to undo and no unsaved change.
struct UndoEditor {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // The form is given a reference to the dialogs, so they are declared first: they are built
    // before it and destroyed after it.
    MainWindow form{dialogs};

    UndoEditor()
    {
        msp::MspRecord record = testing_support::RecordWithSamples(3);
        record.Effects = 8;
        form.show();
        form.document().start(record);
        // List positions count from 0 while the record's arrays count from 1, so index 1 is the
        // second sample, held at position 2 of the record.
        Widget<ListBox>(form, "List1")->SetListIndex(1);
    }

    // Creates an empty file in the temporary folder and returns its path. The tests that add
    // samples need a file that exists under that name, not one with sound in it.
    QString Wav(const QString &name)
    {
        const QString path = dir.filePath(name);
        testing_support::WriteFile(path, {});
        return path;
    }
};

// Item views take mouse events on their viewport, and visualItemRect() is given in the viewport's
// coordinates, so the click has to go there and not to the list itself.
void ClickItem(ListBox *list, int item)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(item)).center());
}

void SetForAll(ValueBox *box)
{
    keymap_driver::WithContextMenu(box, [](QMenu &menu) { keymap_driver::ClickItem(menu, "SetForAll"); });
}

// One edit: the words expected after "Undo " and "Redo " in the menu, and the user actions that
// make it.
struct Command {
    const char *undoes;
    std::function<void(UndoEditor &)> run;
};

// Every kind of change to the record, each made as a user makes it.
const QHash<QString, Command> &Commands()
{
    static const QHash<QString, Command> commands = {
        {"slider, per sample", {"VOLUME", [](UndoEditor &e) {
             // The handler is registered before the click on the box, since the picker is open
             // only while that click is being handled.
             WhenOpen<SliderPicker>([](SliderPicker &s) { DragTo(s, 100); QTest::mouseClick(s.Text1, Qt::LeftButton); });
             QTest::mouseClick(Widget<ValueBox>(e.form, "Text17"), Qt::LeftButton);
         }}},
        {"slider, global", {"LEVEL", [](UndoEditor &e) {
             WhenOpen<SliderPicker>([](SliderPicker &s) { DragTo(s, 10); QTest::mouseClick(s.Text1, Qt::LeftButton); });
             QTest::mouseClick(Widget<ValueBox>(e.form, "Text22"), Qt::LeftButton);
         }}},
        {"note", {"START", [](UndoEditor &e) {
             WhenOpen<NotePicker>([](NotePicker &k) { PressKeyboard(k, 7100, 1000); });
             QTest::mouseClick(Widget<ValueBox>(e.form, "Text15"), Qt::LeftButton);
         }}},
        {"list choice OCTAVE", {"OCTAVE", [](UndoEditor &e) {
             // The first click brings up the choices for the box; the second takes the fifth of
             // them.
             QTest::mouseClick(Widget<ValueBox>(e.form, "Text23"), Qt::LeftButton);
             ClickItem(Widget<ListBox>(e.form, "List2"), 4);
         }}},
        {"list choice EFFECTS", {"EFFECTS", [](UndoEditor &e) {
             QTest::mouseClick(Widget<ClickLabel>(e.form, "Label33"), Qt::LeftButton);
             ClickItem(Widget<ListBox>(e.form, "List3"), 4);
         }}},
        {"toggle PITCH", {"PITCH", [](UndoEditor &e) { QTest::mouseClick(Widget<ValueBox>(e.form, "Text18"), Qt::LeftButton); }}},
        {"toggle ROTOR", {"ROTOR", [](UndoEditor &e) { QTest::mouseClick(Widget<ValueBox>(e.form, "Text24"), Qt::LeftButton); }}},
        {"Add of two files", {"Add Wav Sample", [](UndoEditor &e) {
             // Two files in one Add must make a single step: the list goes from 3 samples to 5,
             // and one undo has to bring it back to 3.
             e.dialogs.choices.enqueue({e.Wav("ONE.WAV"), e.Wav("TWO.WAV")});
             QTest::mouseClick(Widget<QPushButton>(e.form, "Command9"), Qt::LeftButton);
         }}},
        {"Remove", {"Remove Selected Sample", [](UndoEditor &e) {
             QTest::mouseClick(Widget<QPushButton>(e.form, "Command10"), Qt::LeftButton);
         }}},
        {"key map drag", {"END", [](UndoEditor &e) {
             // The key map is made on first use, so the trigger must come before the lookup. The
             // fixed size keeps the drag independent of the window's default size.
             Widget<QAction>(e.form, "MnuKeyMap")->trigger();
             Widget<KeyMapWindow>(e.form, "KeyMap")->resize(1280, 400);
             keymap_driver::DragHandle(*Widget<KeyMapWindow>(e.form, "KeyMap")->Bars, 2, keymap::Handle::End, 90);  // the selected sample's
         }}},
        {"for all samples", {"CUT OFF for all samples", [](UndoEditor &e) { SetForAll(Widget<ValueBox>(e.form, "Text32")); }}},
        {"for all samples, a nibble", {"DCF SLOP for all samples", [](UndoEditor &e) { SetForAll(Widget<ValueBox>(e.form, "Text35")); }}},
    };
    return commands;
}

// Drops the mnemonic marks so that menu texts compare by wording alone, for example "&Undo VOLUME"
// as "Undo VOLUME". Works on a copy because remove() edits in place.
QString Plain(const QString &text) { return QString(text).remove(QLatin1Char('&')); }

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:

    void editMenuHoldsUndoAndRedo()
    {
        UndoEditor editor;
        // Only the first two entries are compared, in order, so the menu can grow below them.
        QCOMPARE(Widget<QMenu>(editor.form, "MnuEdit")->actions().mid(0, 2),
                 Widgets<QAction>(editor.form, {"MnuUndo", "MnuRedo"}));
        QCOMPARE(Widget<QAction>(editor.form, "MnuUndo")->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
        // The order matters: the first shortcut in the list is the primary one, which the menu
        // displays.
        QCOMPARE(Widget<QAction>(editor.form, "MnuRedo")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
        QVERIFY(!Widget<QAction>(editor.form, "MnuUndo")->isEnabled());
        QVERIFY(!Widget<QAction>(editor.form, "MnuRedo")->isEnabled());
    }

    void everyCommandIsOneStep_data()
    {
        QTest::addColumn<QString>("command");
        for (const QString &name : Commands().keys()) QTest::newRow(qPrintable(name)) << name;
    }

    void everyCommandIsOneStep()
    {
        QFETCH(QString, command);
        // On a const QHash this operator returns a copy, which the reference keeps alive. An
        // unknown name would give an empty command whose call throws, so names must come from the
        // same table.
        const Command &c = Commands()[command];
        UndoEditor editor;
        MainWindow &form = editor.form;
        const QByteArray before = testing_support::ImageBytes(form.document().record());
        const int selectedBefore = Widget<ListBox>(form, "List1")->ListIndex();

        c.run(editor);
        const QByteArray after = testing_support::ImageBytes(form.document().record());
        const int selectedAfter = Widget<ListBox>(form, "List1")->ListIndex();
        // Without a real change the undo and redo checks below would pass for nothing.
        QVERIFY(after != before);
        QCOMPARE(form.document().history().count(), 1);
        QCOMPARE(Plain(Widget<QAction>(form, "MnuUndo")->text()), QStringLiteral("Undo ") + c.undoes);
        QVERIFY(form.document().isModified());

        Widget<QAction>(form, "MnuUndo")->trigger();
        QCOMPARE(testing_support::ImageBytes(form.document().record()), before);
        QCOMPARE(Widget<ListBox>(form, "List1")->ListIndex(), selectedBefore);
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 3);
        // Shows that the display was refreshed along with the record. With list index 1 selected,
        // the box must show Volume[2].
        QCOMPARE(Widget<ValueBox>(form, "Text17")->text(), QString::number(form.document().record().Volume[selectedBefore + 1]));
        QCOMPARE(Plain(Widget<QAction>(form, "MnuRedo")->text()), QStringLiteral("Redo ") + c.undoes);
        // Undoing the only step leads back to the starting state, which counts as unmodified.
        QVERIFY(!form.document().isModified());

        Widget<QAction>(form, "MnuRedo")->trigger();
        QCOMPARE(testing_support::ImageBytes(form.document().record()), after);
        QCOMPARE(Widget<ListBox>(form, "List1")->ListIndex(), selectedAfter);
        // The expected size comes from the record because it depends on the command: 5 after the
        // Add, 2 after the Remove, otherwise 3.
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), int(form.document().record().SampleCount));
        QVERIFY(form.document().isModified());
    }

    void theModifiedMarkFollowsTheSavedState()
    {
        UndoEditor editor;
        MainWindow &form = editor.form;
        form.activateWindow();
        // Keyboard shortcuts reach only the active window, so the key presses below would be lost
        // without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(Widget<ValueBox>(form, "Text18"), Qt::LeftButton);  // PITCH
        QTest::mouseClick(Widget<ValueBox>(form, "Text24"), Qt::LeftButton);  // ROTOR
        // The record has no path yet, so Save asks for one and finds this answer.
        editor.dialogs.choices.enqueue({editor.dir.filePath("KIT.MSP")});
        QVERIFY(form.Save());
        QVERIFY(!form.document().isModified());

        // The save was made after step 2. Undo goes to step 1, which differs from the file, and
        // redo returns to step 2, which matches it. Both redo shortcuts are tried in turn.
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);  // back before the save
        QVERIFY(form.document().isModified());
        QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);  // the saved state again
        QVERIFY(!form.document().isModified());
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&form, Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(!form.document().isModified());

        // A new change after undoing drops the redo; the saved state is then out of reach.
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QTest::mouseClick(Widget<ValueBox>(form, "Text18"), Qt::LeftButton);
        QVERIFY(form.document().isModified());
        QVERIFY(!Widget<QAction>(form, "MnuRedo")->isEnabled());
        // This goes back to step 1, but the saved step 2 was dropped when the new change replaced
        // it, so no undo or redo can clear the mark.
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(form.document().isModified());
    }

    void newAndOpenStartAnEmptyHistory()
    {
        UndoEditor editor;
        MainWindow &form = editor.form;
        const QString path = editor.dir.filePath("KIT.MSP");
        testing_support::WriteFile(path, testing_support::ImageBytes(form.document().record()));

        QTest::mouseClick(Widget<ValueBox>(form, "Text18"), Qt::LeftButton);
        // The edit above leaves unsaved changes, so New asks about them first; the answer No lets
        // it go on without saving.
        editor.dialogs.answers.enqueue(MsgNo);
        form.New();
        QCOMPARE(form.document().history().count(), 0);
        QVERIFY(!Widget<QAction>(form, "MnuUndo")->isEnabled());

        // An empty choice is a cancelled file dialog and must not leave an empty step behind.
        editor.dialogs.choices.enqueue({});
        QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);  // nothing chosen: no step
        QCOMPARE(form.document().history().count(), 0);
        editor.dialogs.choices.enqueue({editor.Wav("ONE.WAV")});
        QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
        QCOMPARE(form.document().history().count(), 1);
        // Open asks about the unsaved sample before it asks for a file, so both answers are
        // queued. The file holds the record written at the top of the test.
        editor.dialogs.answers.enqueue(MsgNo);
        editor.dialogs.choices.enqueue({path});
        form.Open();
        QCOMPARE(form.document().history().count(), 0);
        QVERIFY(!form.document().isModified());
    }
};

QUORVEL_TEST(UndoTest);
#include "UndoTest.moc"
