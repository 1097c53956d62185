/*
 * Drives the key map with mouse, key and menu events on a main window and checks both sides: what
 * the map shows and what the document's record then holds. MapEditor puts a kit into the document
 * first and then opens the map from its menu, so the map starts on that kit. From there changes
 * run both ways: a drag on a bar ends in one undoable edit of the record, and edits made elsewhere
 * must show up in the map. Notes are numbered with 60 as C3, and slots count from 1, while list
 * indexes start at 0.
 */
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "keymap/KeyMapView.h"
#include "keymap/KeyMapWindow.h"
#include "keymap/KeyboardStrip.h"
#include "kit/KeyCoverage.h"
#include "pickers/NotePicker.h"
#include "support/Files.h"
#include "support/KeyMapDriver.h"
#include "support/PickerDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace keymap_driver;
using keymap::Handle;

namespace {

// The main window with a three-sample kit (C2-B2 key D2, C3-B3 key E3,
// C4-B4 key E4) and its key map open, 10 pixels a note.
struct MapEditor {
    ScriptedDialogs dialogs;
    MainWindow form{dialogs};
    KeyMapWindow *map = nullptr;
    KeyMapView *bars = nullptr;

    explicit MapEditor(int samples = 3)
    {
        msp::MspRecord record = testing_support::RecordWithSamples(samples);
        for (int slot = 1; slot <= samples; ++slot) {
            // Slot 1 gives c = 48, so START is stored as 47 for a first note of 48, END as 59 and
            // KEY as 52. The remainder repeats after eight slots: with 64 samples slot 10 has the
            // notes of slot 2, c = 60.
            const int c = 36 + 12 * (slot % 8);
            record.StartKey[slot] = std::uint8_t(c - 1);
            record.EndKey[slot] = std::uint8_t(c + 11);
            record.Pitch[slot].Key = std::uint8_t(c + 4);
        }
        form.document().start(record);
        form.show();
        Widget<QAction>(form, "MnuKeyMap")->trigger();
        map = Widget<KeyMapWindow>(form, "KeyMap");
        bars = map->Bars;
        map->resize(1280, 600);
        QVERIFY(QTest::qWaitForWindowExposed(map));
        // Draws at once rather than when events are next handled, so RowsDrawn() has settled
        // before a test counts on it.
        bars->repaint();
    }

    // The fourth note of the bar, clear of the handles at its ends and of KEY at the fifth note.
    QPointF Body(int slot) const { return {bars->Axis().Centre(ShownRange(slot).first + 3), RowY(*bars, slot)}; }
    // Refers into the view's own list, so a test that needs the old range after a change takes a
    // copy.
    const kit::SlotRange &ShownRange(int slot) const { return bars->ShownRanges()[std::size_t(slot - 1)]; }
};

QColor PixelAt(QWidget *widget, QPointF at) { return widget->grab().toImage().pixelColor(at.toPoint()); }

}  // namespace

class KeyMapWindowTest : public QObject {
    Q_OBJECT
private slots:

    void opensFromTheKitMenuAndShowsTheKit()
    {
        MapEditor editor;
        QCOMPARE(Widget<QAction>(editor.form, "MnuKeyMap")->text(), QStringLiteral("&Key Map"));
        QVERIFY(Widget<QMenu>(editor.form, "MnuKit")->actions().contains(Widget<QAction>(editor.form, "MnuKeyMap")));
        QCOMPARE(Widget<QAction>(editor.form, "MnuKeyMap")->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(editor.map->windowTitle(), QStringLiteral("Key Map"));
        QVERIFY(editor.map->isVisible());
        QVERIFY(!editor.map->isModal());
        QVERIFY(editor.map->isWindow());

        const auto expected = kit::UsedRanges(editor.form.document().record());
        QCOMPARE(editor.bars->ShownRanges().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(editor.bars->ShownRanges()[i].first, expected[i].first);
            QCOMPARE(editor.bars->ShownRanges()[i].last, expected[i].last);
            QCOMPARE(editor.bars->ShownRanges()[i].key, expected[i].key);
        }
        // Closed and opened again with F4 from the main window.
        editor.map->close();
        // The shortcut is heard only in an active window, hence the wait. The map is reached by
        // the old pointer, so closing must hide it and not delete it.
        editor.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor.form));
        QTest::keyClick(&editor.form, Qt::Key_F4);
        QVERIFY(editor.map->isVisible());
    }

    void opensOnTheSelectedSample()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(testing_support::RecordWithSamples(3));
        // List index 1 is slot 2. It is chosen while no map exists, so the new map has to ask for
        // the selection instead of being told of a change.
        Widget<ListBox>(form, "List1")->SetListIndex(1);
        QVERIFY(!WidgetIfMade<KeyMapWindow>(form, "KeyMap"));  // made on first use
        Widget<QAction>(form, "MnuKeyMap")->trigger();
        QCOMPARE(Widget<KeyMapWindow>(form, "KeyMap")->Bars->SelectedSlot(), 2);
        QCOMPARE(Widget<KeyMapWindow>(form, "KeyMap")->Bars->ShownRanges().size(), std::size_t(3));
    }

    void clickingABarSelectsItsSampleAndBack()
    {
        MapEditor editor;
        QTest::mouseClick(editor.bars, Qt::LeftButton, {}, editor.Body(3).toPoint());
        QCOMPARE(Widget<ListBox>(editor.form, "List1")->ListIndex(), 2);
        QCOMPARE(Widget<ValueBox>(editor.form, "Text15")->text(), QStringLiteral("C4"));  // the main window shows slot 3
        QCOMPARE(editor.bars->SelectedSlot(), 3);
        QVERIFY(!editor.form.document().isModified());

        const QColor before = PixelAt(editor.bars, editor.Body(1));
        Widget<ListBox>(editor.form, "List1")->SetListIndex(0);
        QCOMPARE(editor.bars->SelectedSlot(), 1);
        QVERIFY(PixelAt(editor.bars, editor.Body(1)) != before);  // its bar is highlighted

        // A click beside every bar selects nothing.
        QTest::mouseClick(editor.bars, Qt::LeftButton, {}, QPoint(5, int(RowY(*editor.bars, 2))));
        QCOMPARE(Widget<ListBox>(editor.form, "List1")->ListIndex(), 0);
    }

    void aDragChangesOneValueAsOneStep_data()
    {
        // `stored` is the byte in the record: one below the note for START, the note itself for
        // END and KEY. START on C1 is note 36 and stores 35.
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("note");
        QTest::addColumn<QString>("shownWhileDragging");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("boxShows");
        QTest::newRow("START to C1") << int(Handle::Start) << 36 << "START C1" << 35 << "Text15" << "C1";
        // Note 0 would need a stored -1, so START stops at 0 and both label and box name note 1,
        // C#-2.
        QTest::newRow("START to C-2 stores 0") << int(Handle::Start) << 0 << "START C#-2" << 0 << "Text15" << "C#-2";
        // START may pass END: slot 2 ends at 71, yet 80 is taken and stored as 79.
        QTest::newRow("START above END") << int(Handle::Start) << 80 << "START G#4" << 79 << "Text15" << "G#4";
        QTest::newRow("END to F3") << int(Handle::End) << 65 << "END F3" << 65 << "Text16" << "F3";
        QTest::newRow("END to G8") << int(Handle::End) << 127 << "END G8" << 127 << "Text16" << "G8";
        QTest::newRow("KEY to G2") << int(Handle::Key) << 55 << "KEY G2" << 55 << "Text19" << "G2";
    }

    void aDragChangesOneValueAsOneStep()
    {
        QFETCH(int, handle);
        QFETCH(int, note);
        QFETCH(QString, shownWhileDragging);
        QFETCH(int, stored);
        QFETCH(QString, box);
        QFETCH(QString, boxShows);
        MapEditor editor;
        const msp::MspRecord before = editor.form.document().record();
        constexpr int slot = 2;

        QString labelWhileDragging;
        // The label is read from inside the drag, since letting go empties DragNote.
        DragHandle(*editor.bars, slot, Handle(handle), note,
                   [&] { labelWhileDragging = editor.map->DragNote->text(); });

        QCOMPARE(labelWhileDragging, shownWhileDragging);
        QVERIFY(editor.map->DragNote->text().isEmpty());
        msp::MspRecord expected = before;
        // Only the dragged field is changed in the copy, then whole records are compared, so a
        // change to a neighbouring field or slot fails too.
        std::uint8_t &field = Handle(handle) == Handle::Start ? expected.StartKey[slot]
                              : Handle(handle) == Handle::End ? expected.EndKey[slot]
                                                              : expected.Pitch[slot].Key;
        field = std::uint8_t(stored);
        QVERIFY(editor.form.document().record() == expected);
        QCOMPARE(Widget<ListBox>(editor.form, "List1")->ListIndex(), slot - 1);
        QCOMPARE(editor.form.findChild<ValueBox *>(box)->text(), boxShows);
        QVERIFY(editor.form.document().isModified());
        // However many notes the pointer crossed, the drag leaves one entry in the history, which
        // the single undo below takes back.
        QCOMPARE(editor.form.document().history().count(), 1);
        QCOMPARE(Widget<QAction>(editor.form, "MnuUndo")->text(), QStringLiteral("&Undo ") + shownWhileDragging.section(' ', 0, 0));
        // The map shows the record as stored.
        QCOMPARE(editor.bars->ShownRanges()[1].first, editor.form.document().record().StartKey[slot] + 1);
        QCOMPARE(editor.bars->ShownRanges()[1].last, int(editor.form.document().record().EndKey[slot]));

        Widget<QAction>(editor.form, "MnuUndo")->trigger();
        QVERIFY(editor.form.document().record() == before);
        QCOMPARE(editor.ShownRange(slot).first, before.StartKey[slot] + 1);
        QCOMPARE(editor.ShownRange(slot).key, int(before.Pitch[slot].Key));
        // Undoing the only step brings the document back to its unmodified state, not just to
        // equal values.
        QVERIFY(!editor.form.document().isModified());
    }

    void aDragBackToWhereItStartedChangesNothing()
    {
        MapEditor editor;
        const msp::MspRecord before = editor.form.document().record();
        const keymap::NoteAxis axis = editor.bars->Axis();
        // One pixel inside the right edge of note 71, the last of slot 2, where END is gripped.
        const QPointF grip(axis.Right(71) - 1, RowY(*editor.bars, 2));
        Send(editor.bars, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
        Send(editor.bars, QEvent::MouseMove, {axis.Centre(90), grip.y()}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(editor.ShownRange(2).last, 90);  // follows the pointer
        Send(editor.bars, QEvent::MouseMove, grip, Qt::NoButton, Qt::LeftButton);
        Send(editor.bars, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
        QVERIFY(editor.form.document().record() == before);
        // An END that finishes on its old 71 adds no history entry, so no empty undo step is left
        // behind.
        QCOMPARE(editor.form.document().history().count(), 0);
        QVERIFY(!editor.form.document().isModified());
        QCOMPARE(editor.ShownRange(2).last, 71);
    }

    void followsEveryChangeMadeElsewhere()
    {
        MapEditor editor;
        Widget<ListBox>(editor.form, "List1")->SetListIndex(0);
        // END of the first sample picked on the keyboard popup: C3.
        picker_driver::WhenOpen<NotePicker>([](NotePicker &keyboard) { picker_driver::PressKeyboard(keyboard, 7100, 1000); });
        QTest::mouseClick(Widget<ValueBox>(editor.form, "Text16"), Qt::LeftButton);
        QCOMPARE(editor.ShownRange(1).last, 60);

        QTest::mouseClick(Widget<QPushButton>(editor.form, "Command10"), Qt::LeftButton);  // Remove
        QCOMPARE(editor.bars->ShownRanges().size(), std::size_t(2));
        Widget<QAction>(editor.form, "MnuUndo")->trigger();
        QCOMPARE(editor.bars->ShownRanges().size(), std::size_t(3));
        QCOMPARE(editor.bars->SelectedSlot(), 1);

        // Only the removal was undone, so the edited END still counts as unsaved; the answer No
        // has to be queued before New() asks.
        editor.dialogs.answers.enqueue(MsgNo);
        editor.form.New();
        QVERIFY(editor.bars->ShownRanges().empty());
    }

    void aDragRedrawsOnlyWhatItChanges()
    {
        MapEditor editor(64);
        QCOMPARE(editor.bars->RowsDrawn(), 64);  // the first paint draws every row once
        // END of slot 10 (a bar alone on its notes) over three notes.
        const kit::SlotRange range = editor.ShownRange(10);
        // `range` is a copy: the drag changes the view's list, and the last check needs the old
        // end.
        DragHandle(*editor.bars, 10, Handle::End, range.last - 3);
        // Paints what is still pending now, so that its rows are counted. Drawing the whole map
        // again even once would add 64.
        editor.bars->repaint();
        // Selecting it, three steps, and the selection shown again after the refresh.
        QVERIFY2(editor.bars->RowsDrawn() - 64 <= 8, qPrintable(QString::number(editor.bars->RowsDrawn())));
        QCOMPARE(int(editor.form.document().record().EndKey[10]), range.last - 3);
    }

    void marksOverlapsGapsAndReversedRanges()
    {
        MapEditor editor;
        // Slot 2 reaches down into slot 1 (overlap on A2-B2); slot 3 starts
        // at D4, leaving C4-C#4 to no slot; then slot 2 is turned around.
        msp::MspRecord record = editor.form.document().record();
        // Stored 56 makes slot 2 start at note 57 while slot 1 runs to 59, so 57 to 59 overlap.
        // Stored 73 starts slot 3 at 74 and slot 2 ends at 71, so 72 and 73 have no slot.
        record.StartKey[2] = 56;
        record.StartKey[3] = 73;
        editor.form.document().start(record);
        KeyMapView *bars = editor.bars;
        const keymap::NoteAxis axis = bars->Axis();
        const QImage image = bars->grab().toImage();
        auto columnHas = [&](int note, auto &&test) {
            for (int x = int(axis.Left(note)); x < int(axis.Right(note)); ++x)
                for (int y = bars->CoverageRect().top() + 2; y < bars->CoverageRect().bottom() - 1; ++y)
                    if (test(image.pixelColor(x, y))) return true;
            return false;
        };
        auto red = [](const QColor &c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
        auto yellow = [](const QColor &c) { return c.red() > 200 && c.green() > 180 && c.blue() < 80; };
        QVERIFY(columnHas(58, red));
        QVERIFY(!columnHas(60, red));
        QVERIFY(columnHas(72, yellow));
        // The notes on both sides are covered, 71 by slot 2 and 74 by slot 3, so the mark must end
        // exactly at the gap.
        QVERIFY(!columnHas(71, yellow) && !columnHas(74, yellow));

        record.StartKey[2] = 90;  // START G#5 above END B3
        editor.form.document().start(record);
        QVERIFY(editor.ShownRange(2).Reversed());
        // Note 80 lies between END 71 and START 91, where the reversed bar is looked for; which
        // channel is stronger is checked, not the exact colour.
        const QColor warning = PixelAt(bars, {axis.Centre(80), RowY(*bars, 2, 0.1)});
        QVERIFY2(warning.red() > warning.blue(), qPrintable(warning.name()));
        const QColor normal = PixelAt(bars, {axis.Centre(40), RowY(*bars, 1, 0.1)});
        QVERIFY2(normal.blue() > normal.red(), qPrintable(normal.name()));
        // Its notes are no longer covered: the gap now runs from C3 to C#4.
        const QImage after = bars->grab().toImage();
        const QColor gap = after.pixelColor(int(axis.Left(66)), bars->CoverageRect().top() + 3);
        QVERIFY2(gap != bars->palette().color(QPalette::Window), qPrintable(gap.name()));
    }

    void theKeyboardPressesAndReleasesNotes()
    {
        MapEditor editor;
        KeyboardStrip *keyboard = editor.map->Keyboard;
        QSignalSpy pressed(editor.map, &KeyMapWindow::NotePressed);
        QSignalSpy released(editor.map, &KeyMapWindow::NoteReleased);
        QList<QString> order;
        connect(editor.map, &KeyMapWindow::NotePressed, [&](int n) { order << QStringLiteral("+%1").arg(n); });
        connect(editor.map, &KeyMapWindow::NoteReleased, [&](int n) { order << QStringLiteral("-%1").arg(n); });

        const keymap::NoteAxis axis = keyboard->Axis();
        // Black keys reach only the upper part, so a drag along the bottom passes 61 and 63
        // without sounding them.
        const double low = keyboard->height() - 5;  // the white keys' lower part
        // From C3 across D3 to E3 along the white keys, then one black key alone.
        Drag(keyboard, {axis.Left(60) + 2, low}, {axis.Left(64) + 8, low});
        QTest::mouseClick(keyboard, Qt::LeftButton, {}, QPoint(int(axis.Centre(61)), 5));
        // Each key is let go before the next is pressed, so one pointer holds at most one note.
        QCOMPARE(order, (QList<QString>{"+60", "-60", "+62", "-62", "+64", "-64", "+61", "-61"}));
        QCOMPARE(keyboard->HeldNote(), -1);
        QVERIFY(!editor.form.document().isModified());
    }

    // The computer's keys play while the window has the focus: a repeated
    // key starts nothing, an octave change leaves held keys their notes, and
    // losing the focus lets go of every key.
    void theComputerKeysPlayNotes()
    {
        MapEditor editor;
        KeyMapWindow *map = editor.map;
        QVERIFY(map->PlayNote->text().contains(QStringLiteral("not imitated")));
        QVERIFY(map->PlayNote->text().contains(QStringLiteral("C3")));
        QList<QString> order;
        connect(map, &KeyMapWindow::NotePressed, [&](int n) { order << QStringLiteral("+%1").arg(n); });
        connect(map, &KeyMapWindow::NoteReleased, [&](int n) { order << QStringLiteral("-%1").arg(n); });
        // Builds events by hand because the auto-repeat flag has to be set; the call returns when
        // the window has handled the event.
        const auto send = [map](QEvent::Type type, int key, bool repeat) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(QChar(key)).toLower(), repeat);
            QApplication::sendEvent(map, &event);
        };

        send(QEvent::KeyPress, Qt::Key_Z, false);
        send(QEvent::KeyRelease, Qt::Key_Z, true);
        send(QEvent::KeyPress, Qt::Key_Z, true);
        QTest::keyClick(map, Qt::Key_PageUp);
        QVERIFY(map->PlayNote->text().contains(QStringLiteral("C4")));
        // Z is the C of the current octave and 2 lies 13 notes above it: 72 + 13 = 85.
        send(QEvent::KeyPress, Qt::Key_2, false);
        // A repeat whose release came unmarked: the press that follows at once cancels it.
        send(QEvent::KeyRelease, Qt::Key_2, false);
        // Comes within the grace time, so the release before it is dropped and 85 sounds on
        // unbroken.
        send(QEvent::KeyPress, Qt::Key_2, false);
        // Z was pressed as 60 and must be released as 60, though after the octave change it would
        // play 72.
        send(QEvent::KeyRelease, Qt::Key_Z, false);
        // Twice the grace time lets Z's release take effect, and would also bring out a -85 that
        // had not been cancelled.
        QTest::qWait(KeyMapWindow::ReleaseGraceMilliseconds * 2);
        QTest::keyClick(map, Qt::Key_PageDown);
        QTest::keyClick(map, Qt::Key_PageDown);
        // Two octaves down from C4 put Z at 48, and U is 23 above it: 71.
        send(QEvent::KeyPress, Qt::Key_U, false);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(map, &focusOut);
        // 85 and 71 end only through the lost focus: neither key was let go for good.
        QCOMPARE(order, (QList<QString>{"+60", "+85", "-60", "+71", "-85", "-71"}));
    }
};

QUORVEL_TEST(KeyMapWindowTest);
#include "KeyMapWindowTest.moc"
