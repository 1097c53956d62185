// The main window as a Linux desktop user drives it: shortcuts, status bar,
// tooltips, drops, the file dialogs' requests, the keyboard and small screens.
#include "app/MainWindow.h"
#include "app/StickWindow.h"
#include "app/WindowAccess.h"
#include "kit/KitFixtures.h"
#include "msp/MspDefaults.h"
#include "pickers/NotePicker.h"
#include "pickers/SliderPicker.h"
#include "support/Files.h"
#include "support/PickerDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "support/WavFixtures.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ProgramSettings.h"
#include "ui/ValueBox.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTest>
#include <QToolTip>

using namespace testing_support;

namespace {

// A shown main window with the given samples, nothing modified.
struct Window {
    // Declared before the window, which receives it in its constructor: members are built in the
    // order of declaration and destroyed in reverse, so the dialogs outlive the window.
    ScriptedDialogs dialogs;
    MainWindow form{dialogs};

    explicit Window(int samples = 0)
    {
        form.document().start(RecordWithSamples(samples));
        form.ShowDocumentState();
        form.move(0, 0);
        form.show();
    }

    // Joins the path, modified and sample count fields in that order, for example "Untitled | No
    // unsaved changes | 0 samples", so that one comparison covers all three.
    QString Status() const
    {
        QStringList fields;
        for (const QLabel *field : Widgets<QLabel>(form, {"StatusPath", "StatusModified", "StatusSamples"}))
            fields << field->text();
        return fields.join(" | ");
    }
};

// Drags `urls` over the window and drops them; says whether the window took them.
bool Drop(MainWindow &form, const QList<QUrl> &urls)
{
    // The events below hold just a pointer to this data. That is enough because sendEvent delivers
    // them before it returns, while the data still exists.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = form.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    // The drop is sent even if the window refused the drag, so a refusal test also covers what a
    // drop does that arrives all the same.
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    // Both events have to be accepted for the drop to count as taken.
    return enter.isAccepted() && drop.isAccepted();
}

// Makes local file URLs in the order of the paths, the form in which a file manager hands over
// dragged files.
QList<QUrl> Files(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths) urls << QUrl::fromLocalFile(path);
    return urls;
}

}  // namespace

class DesktopHabitsTest : public QObject {
    Q_OBJECT
private:
    // One folder serves all tests of the class, so files written by one test are still there for
    // the next. Tests use different names or clear the folder first.
    QTemporaryDir dir;
    QString At(const QString &name) const { return dir.filePath(name); }

private slots:
    // Qt Test calls this before every test function and every data row. Opening a file can move
    // the working folder, so it is set back here; tests that look at the folder of a dialog rely
    // on it.
    void init()
    {
        QDir::setCurrent(dir.path());
    }

    void shortcutsRunTheMenuCommands()
    {
        Window window;
        // Shortcuts reach the active window, and the window system activates a window some time
        // after show(), hence the wait.
        QTRY_VERIFY(window.form.isActiveWindow());
        // Quit would end every later event loop of the test run: only its key is checked.
        QObject::disconnect(Widget<QAction>(window.form, "MnuEnd"), &QAction::triggered, &window.form, nullptr);
        const struct {
            const char *action;
            QKeySequence keys;
        } table[] = {{"MnuNew", QKeySequence("Ctrl+N")},  {"MnuOuvrir", QKeySequence("Ctrl+O")},
                     {"MnuSave", QKeySequence("Ctrl+S")}, {"MnuSaveAs", QKeySequence("Ctrl+Shift+S")},
                     {"MnuEnd", QKeySequence("Ctrl+Q")},  {"MnuManual", QKeySequence("F1")}};
        // Each row presses the keys and counts how often the action fires. Exactly one signal
        // shows that the keys belong to this action and are not ambiguous, since Qt triggers no
        // action for an ambiguous shortcut.
        for (const auto &row : table) {
            QAction *action = Widget<QAction>(window.form, row.action);
            QCOMPARE(action->shortcut(), row.keys);
            // The menu shows the keys beside the caption and its access key.
            QVERIFY(action->text().contains('&'));
            QSignalSpy triggered(action, &QAction::triggered);
            window.dialogs.choices.enqueue({});  // Open, Save and Save As are cancelled
            QTest::keySequence(&window.form, row.keys);
            QCOMPARE(triggered.size(), 1);
            // Commands that ask for no file leave the empty choice in the queue. It is dropped
            // here so that the next row starts with exactly one.
            window.dialogs.choices.clear();
        }
        QVERIFY(window.dialogs.messages.isEmpty());  // F1 opens the manual, a window of its own
        // The first half tells whether the manual window exists at all; the second is evaluated
        // only then and asks whether it is visible.
        QVERIFY(WidgetIfMade<QTextBrowser>(window.form, "Manual") && Widget<QTextBrowser>(window.form, "Manual")->isVisible());
    }

    void theStatusBarFollowsTheDocument()
    {
        WriteFile(At("kit.msp"), ImageBytes(RecordWithSamples(3)));
        // Four bytes are enough here: adding a sample in this test needs a file with a usable
        // name, not one that can be decoded.
        WriteFile(At("one.wav"), "RIFF");
        Window window;
        // The count goes 0, then 3 after opening the kit, 4 after adding one WAV file and 3 again
        // after the removal at the end.
        QCOMPARE(window.Status(), QString("Untitled | No unsaved changes | 0 samples"));

        window.dialogs.choices.enqueue({At("kit.msp")});
        Widget<QAction>(window.form, "MnuOuvrir")->trigger();
        QCOMPARE(window.Status(), QDir::toNativeSeparators(At("kit.msp")) + " | No unsaved changes | 3 samples");

        window.dialogs.choices.enqueue({At("one.wav")});
        QTest::mouseClick(Widget<QPushButton>(window.form, "Command9"), Qt::LeftButton);
        QCOMPARE(Widget<QLabel>(window.form, "StatusModified")->text(), QString("Unsaved changes"));
        QCOMPARE(Widget<QLabel>(window.form, "StatusSamples")->text(), QString("4 samples"));

        // The kit has a path by now, so Save asks for no name and no choice is queued for it.
        Widget<QAction>(window.form, "MnuSave")->trigger();
        QCOMPARE(Widget<QLabel>(window.form, "StatusModified")->text(), QString("No unsaved changes"));

        // A sample is selected first, because the box clicked next edits the selected sample.
        Widget<ListBox>(window.form, "List1")->SetListIndex(0);
        QTest::mouseClick(Widget<ValueBox>(window.form, "Text18"), Qt::LeftButton);  // PITCH toggles
        QCOMPARE(Widget<QLabel>(window.form, "StatusModified")->text(), QString("Unsaved changes"));

        QTest::mouseClick(Widget<QPushButton>(window.form, "Command10"), Qt::LeftButton);
        QCOMPARE(Widget<QLabel>(window.form, "StatusSamples")->text(), QString("3 samples"));
        // The title stays the same whatever document is open; the file and its state show in the
        // status bar alone.
        QVERIFY(window.form.windowTitle() == QStringLiteral("   Quorvel for KETRON SD1   By Velmora"));
    }

    void eachSampleTellsItsWavFile()
    {
        QDir(dir.path()).mkdir("kit");
        // The sample is called S1 while the file on disk is S1.WAV in capitals, so the first tip
        // below can come only from a search that ignores case. S2 has no file yet.
        WriteFile(At("kit/S1.WAV"), "RIFF");
        WriteFile(At("kit/two.msp"), ImageBytes(RecordWithSamples(2)));
        Window window;
        window.dialogs.choices.enqueue({At("kit/two.msp")});
        Widget<QAction>(window.form, "MnuOuvrir")->trigger();

        // Gives the tooltip of one row. The help event goes to the viewport, not to the list,
        // since item positions are viewport coordinates, and the text is then read back from
        // QToolTip.
        const auto tipOver = [&](int row) {
            const ListBox *list = Widget<ListBox>(window.form, "List1");
            QWidget *viewport = list->viewport();
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
            QApplication::sendEvent(viewport, &help);
            return QToolTip::text();
        };
        QCOMPARE(tipOver(0), QDir::toNativeSeparators(At("kit/S1.WAV")));
        QCOMPARE(tipOver(1), QString("No WAV file found for \"S2.wav\" in %1").arg(QDir::toNativeSeparators(At("kit"))));
        // Found when asked, not when listed.
        WriteFile(At("kit/s2.wav"), "RIFF");
        QCOMPARE(tipOver(1), QDir::toNativeSeparators(At("kit/s2.wav")));
    }

    void aFileOpenedByNameFailsAsOpenDoes()
    {
        Window window;
        // Called directly, without a file dialog, which is the route of a file that is named from
        // outside the window.
        window.form.OpenFile(At("missing.msp"));
        QCOMPARE(window.dialogs.messages.size(), 1);
        QVERIFY(window.dialogs.messages.first().text.startsWith("Could not open " + At("missing.msp")));
        // The path stays empty, so a later Save cannot write to the name that failed to open.
        QCOMPARE(window.form.document().path(), QString());
        QCOMPARE(Widget<ListBox>(window.form, "List1")->count(), 0);
        QCOMPARE(Widget<QLabel>(window.form, "StatusPath")->text(), QString("Untitled"));
    }

    void droppedWavFilesAreAddedAsChosenOnes()
    {
        WriteFile(At("Grand Piano 01.wav"), "RIFF");
        WriteFile(At("quote\"d.WAV"), "RIFF");
        // With 63 samples there is room for one more: the first dropped file becomes sample 64 and
        // the second is refused with the message. The second name holds a double quote, which the
        // drop has to carry like any other character.
        Window window(63);
        QVERIFY(Drop(window.form, Files({At("Grand Piano 01.wav"), At("quote\"d.WAV")})));
        // The drop is answered before the message about the 64 samples.
        QCOMPARE(window.dialogs.messages.size(), 0);
        // The files are added from the event loop after the drop has returned, so the count has to
        // be waited for.
        QTRY_COMPARE(Widget<ListBox>(window.form, "List1")->count(), 64);
        // Row 63 is the 64th sample, counted from 0. "Grand Piano 01" is too long for eight
        // characters: its first six letters without the blank, in capitals, and "~1" make
        // GRANDP~1.
        QCOMPARE(Widget<ListBox>(window.form, "List1")->ItemText(63), QString("GRANDP~1"));
        QCOMPARE(window.dialogs.messages.size(), 1);
        QCOMPARE(window.dialogs.messages.first().text, QString("You can use only 64 Wav files in a Msp!"));
        QVERIFY(window.form.document().isModified());
    }

    // A kit not saved yet finds dropped WAV files where they lie, as it finds those added through the dialog.
    void droppedWavFilesOfANewKitAreFoundByMapKeys()
    {
        // A second folder that is not the working folder, so the files can be found only through
        // the places they were dropped from.
        QTemporaryDir elsewhere;
        // The tones are real because the mapping compares names with sounds. With A4 at 440 Hz, C4
        // is 261.63 Hz, and each octave doubles the frequency: 130.81, 261.63, 523.25.
        const std::pair<const char *, double> files[] = {{"Piano C3.wav", 130.81}, {"Piano C4.wav", 261.63}, {"Piano C5.wav", 523.25}};
        QStringList paths;
        for (const auto &[name, hertz] : files) {
            paths << elsewhere.filePath(name);
            wavfixtures::WriteFile(QFile::encodeName(paths.last()).toStdString(),
                                   wavfixtures::Wav({}, wavfixtures::Tone(hertz, 0.5, 44100, 12000)));
        }
        Window window;
        QVERIFY(Drop(window.form, Files(paths)));
        QTRY_COMPARE(Widget<ListBox>(window.form, "List1")->count(), 3);

        window.dialogs.picks.enqueue(0);  // middle C as the sounds say
        Widget<QAction>(window.form, "MnuMapKeys")->trigger();
        QCOMPARE(window.dialogs.messages.size(), 1);
        const QString summary = window.dialogs.messages.first().text;
        // The word would appear if a dropped file had not been found again.
        QVERIFY2(!summary.contains(QStringLiteral("missing")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("names read with C4 as middle C, as their sounds say")), qPrintable(summary));
        // Slots count from 1 in file order: slot 1 gives 36 + 12 = 48 for C3, slot 2 gives 60 for
        // C4 and slot 3 gives 72 for C5.
        for (int slot = 1; slot <= 3; ++slot)
            QCOMPARE(int(window.form.document().record().Pitch[slot].Key), 36 + 12 * slot);
    }

    void oneDroppedMspFileOpensThroughTheSavePrompt()
    {
        WriteFile(At("dropped.msp"), ImageBytes(RecordWithSamples(5)));
        Window window(1);
        // Marks the document as modified so that opening another file has something to ask about.
        window.form.document().markModified();
        // Queued before the drop, because the question comes up later from the event loop and
        // takes its answer at that moment.
        window.dialogs.answers.enqueue(MsgNo);
        QVERIFY(Drop(window.form, Files({At("dropped.msp")})));
        QCOMPARE(window.dialogs.messages.size(), 0);  // asked once the drop is answered
        QTRY_COMPARE(window.dialogs.messages.size(), 1);
        QCOMPARE(window.dialogs.messages.first().style, MsgStyle::YesNoCancelQuestion);
        QCOMPARE(window.form.document().path(), At("dropped.msp"));
        // Five samples and not six: the dropped kit replaces the document with its one sample and
        // is not merged into it.
        QCOMPARE(Widget<ListBox>(window.form, "List1")->count(), 5);
        QVERIFY(!window.form.document().isModified());
    }

    // A stick dropped on the window: its kits shown as File > Open Folder shows them.
    void aDroppedFolderShowsItsKits()
    {
        // Holds the folder on disk that the test drops, so it has to live until the end of the
        // test.
        const kitfixtures::ThreeKitStick stick;
        Window window;
        QVERIFY(Drop(window.form, Files({QString::fromStdString(stick.folder.Path())})));
        StickWindow *kits = nullptr;
        // The expression is evaluated again and again until the window exists and is visible. The
        // assignment inside it leaves the pointer ready for the lines below.
        QTRY_VERIFY((kits = window.form.findChild<StickWindow *>(QStringLiteral("StickWindow"))) && kits->isVisible());
        // Waited for separately, so the window may appear before its list of kits is complete.
        QTRY_COMPARE(kits->Kits->topLevelItemCount(), 3);
        QVERIFY(window.dialogs.messages.isEmpty());
    }

    void otherDropsAreRefused_data()
    {
        QTest::addColumn<QList<QUrl>>("urls");
        WriteFile(At("a.wav"), "RIFF");
        WriteFile(At("a.msp"), "KMSP00");
        WriteFile(At("b.msp"), "KMSP00");
        WriteFile(At("notes.txt"), "x");
        // A folder with the name of a WAV file: a check of the extension alone would take it for a
        // sample.
        QDir(dir.path()).mkdir("folder.wav");
        QTest::newRow("text file") << Files({At("notes.txt")});
        QTest::newRow("WAV and MSP together") << Files({At("a.wav"), At("a.msp")});
        QTest::newRow("two MSP files") << Files({At("a.msp"), At("b.msp")});
        QTest::newRow("a folder and a file") << Files({At("folder.wav"), At("a.wav")});
        QTest::newRow("two folders") << Files({At("folder.wav"), dir.path()});
        // The address ends in .wav but names no local file, so it must not pass for one.
        QTest::newRow("a web address") << QList<QUrl>{QUrl("https://example.org/a.wav")};
        QTest::newRow("nothing") << QList<QUrl>{};
    }

    void otherDropsAreRefused()
    {
        QFETCH(QList<QUrl>, urls);
        Window window(2);
        // A copy taken before the drop; comparing whole records catches any change, not just one
        // in the number of samples.
        const msp::MspRecord before = window.form.document().record();
        QVERIFY(!Drop(window.form, urls));
        QVERIFY(window.form.document().record() == before);
        QVERIFY(!window.form.document().isModified());
        QVERIFY(window.dialogs.messages.isEmpty());
    }

    void dialogsStartInTheCurrentFolderWithTheirFilters()
    {
        ProgramSettings().remove(QStringLiteral("lastFolder"));  // no folder remembered from an earlier Open
        Window window;
        // An empty choice cancels the dialog. The test needs just the request that was recorded:
        // its folder and its filter.
        window.dialogs.choices.enqueue({});
        Widget<QAction>(window.form, "MnuOuvrir")->trigger();
        window.dialogs.choices.enqueue({});
        Widget<QAction>(window.form, "MnuSaveAs")->trigger();
        // The requests are kept in the order of the commands, first Open, then Save As.
        QCOMPARE(window.dialogs.requests.size(), 2);
        QCOMPARE(window.dialogs.requests[0].folder, dir.path());
        // Open offers all files as well, while Save As below offers MSP files alone.
        QCOMPARE(window.dialogs.requests[0].filter, QString("Ketron MultiSamPle Files (*.MSP);;All files (*)"));
        QCOMPARE(window.dialogs.requests[1].folder, dir.path());
        QCOMPARE(window.dialogs.requests[1].filter, QString("Ketron MultiSamPle Files (*.MSP)"));
    }

    void saveAsAddsTheExtensionAndAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("typed");
        // The file expected on disk, or an empty text when the document must not be saved at all.
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("answer");  // to the question about replacing, 0 when none is asked
        QTest::newRow("no extension") << "Piano" << "Piano.MSP" << 0;
        QTest::newRow("trailing dot") << "Piano." << "Piano.MSP" << 0;
        QTest::newRow("own extension kept") << "Piano.msp" << "Piano.msp" << 0;
        // "Old" is typed but Old.MSP exists, so the question can come only if the extension is
        // added before the program looks for an existing file.
        QTest::newRow("replace: yes") << "Old" << "Old.MSP" << MsgYes;
        QTest::newRow("replace: no") << "Old.MSP" << "" << MsgNo;
    }

    void saveAsAddsTheExtensionAndAsksBeforeReplacing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(int, answer);
        // The folder is shared by all rows. Without this, the Piano.MSP saved by the first row
        // would make the second row ask about replacing it. Removing takes the folder itself away
        // too, so it is made again.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        WriteFile(At("Old.MSP"), "old");
        Window window(2);
        // Marked as modified so that a refused replacement can be seen to leave the mark, and a
        // save has a reason to happen.
        window.form.document().markModified();
        window.dialogs.choices.enqueue({At(typed)});
        // An answer is queued just for the rows that expect the question, where it is not 0.
        if (answer) window.dialogs.answers.enqueue(answer);
        Widget<QAction>(window.form, "MnuSaveAs")->trigger();

        QCOMPARE(window.dialogs.messages.size(), answer ? 1 : 0);
        if (answer) QCOMPARE(window.dialogs.messages.first().text,
                             QDir::toNativeSeparators(At("Old.MSP")) + " already exists.\r\n\r\nDo you want to replace it ?");
        if (saved.isEmpty()) {
            // After No, the old file keeps its three bytes and the document has neither a path nor
            // a clean state.
            QCOMPARE(ReadFile(At("Old.MSP")), QByteArray("old"));
            QCOMPARE(window.form.document().path(), QString());
            QVERIFY(window.form.document().isModified());
        } else {
            QCOMPARE(ReadFile(At(saved)), ImageBytes(window.form.document().record()));
            QCOMPARE(window.form.document().path(), At(saved));
        }
    }

    void tabReachesEveryControlAndEnterClicks()
    {
        Window window(3);
        QTRY_VERIFY(window.form.isActiveWindow());
        Widget<ListBox>(window.form, "List1")->setFocus();
        QSet<QWidget *> reached;
        // Tab moves the focus round in a ring, so pressing it more often than there are stops
        // visits each of them, some twice. The set ignores repeats, and the order of the stops
        // does not matter here.
        for (int i = 0; i < 80; ++i) {
            reached << QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QList<QWidget *> wanted =
            Widgets<QWidget>(window.form, {"List1", "Command9", "Command10", "Check1", "Label33", "Command6"});
        // Boxes that are hidden cannot take the focus, so they are left out of the wanted list.
        for (ValueBox *box : window.form.ValueBoxes())
            if (box->isVisible()) wanted << box;
        for (QWidget *control : wanted) QVERIFY2(reached.contains(control), qPrintable(control->objectName()));

        // Space toggles ROTOR; Enter opens the slider of LEVEL, which Esc closes unchanged.
        Widget<ValueBox>(window.form, "Text24")->setFocus();
        QTest::keyClick(Widget<ValueBox>(window.form, "Text24"), Qt::Key_Space);
        QCOMPARE(Widget<ValueBox>(window.form, "Text24")->text(), QString("ON"));
        window.form.document().undo();  // nothing unsaved when the slider opens
        const msp::MspRecord before = window.form.document().record();
        bool opened = false;
        // The handler is set up before the key that opens the slider: the next lines expect it to
        // have run by the time keyClick returns.
        picker_driver::WhenOpen<SliderPicker>([&opened](SliderPicker &slider) {
            opened = true;
            // Moves the slider first, so that Esc has a changed value to discard.
            QTest::keyClick(&slider, Qt::Key_Up);
            QTest::keyClick(&slider, Qt::Key_Escape);
        });
        Widget<ValueBox>(window.form, "Text22")->setFocus();
        QTest::keyClick(Widget<ValueBox>(window.form, "Text22"), Qt::Key_Return);
        QVERIFY(opened);
        // Neither the record nor the modified mark may keep a trace of the move that was
        // cancelled.
        QVERIFY(window.form.document().record() == before);
        QVERIFY(!window.form.document().isModified());
        QCOMPARE(Widget<QLabel>(window.form, "StatusModified")->text(), QString("No unsaved changes"));
    }

    void theKeyboardPopupsEscapeLeavesTheNote()
    {
        Window window(3);
        // Row 1 of the list is the second sample, which the record keeps in slot 2: list rows
        // count from 0, the slots of the record from 1.
        Widget<ListBox>(window.form, "List1")->SetListIndex(1);
        const msp::MspRecord before = window.form.document().record();
        picker_driver::WhenOpen<NotePicker>([](NotePicker &keyboard) {
            // Moves to another note before Esc, so the unchanged record below proves that the move
            // was dropped.
            QTest::keyClick(&keyboard, Qt::Key_Left);
            QTest::keyClick(&keyboard, Qt::Key_Escape);
        });
        QTest::mouseClick(Widget<ValueBox>(window.form, "Text15"), Qt::LeftButton);  // START
        QVERIFY(window.form.document().record() == before);
        QVERIFY(!window.form.document().isModified());

        picker_driver::WhenOpen<NotePicker>([](NotePicker &keyboard) {
            QTest::keyClick(&keyboard, Qt::Key_Right);
            QTest::keyClick(&keyboard, Qt::Key_Return);
        });
        // Read before the click, because Right and Return then raise the key by one: a key of 60
        // would become 61.
        const int key = window.form.document().record().Pitch[2].Key;
        QTest::mouseClick(Widget<ValueBox>(window.form, "Text19"), Qt::LeftButton);  // KEY
        QCOMPARE(int(window.form.document().record().Pitch[2].Key), key + 1);
        QVERIFY(window.form.document().isModified());
    }

    void everyControlIsReachableOnASmallWindow()
    {
        Window window(3);
        window.form.resize(window.form.minimumSize());
        // Even at its smallest the window must fit a screen of 640 by 480, and scrolling has to
        // reach the rest.
        QVERIFY(window.form.minimumWidth() <= 640 && window.form.minimumHeight() <= 480);
        auto *scroller = qobject_cast<QScrollArea *>(window.form.centralWidget());
        QVERIFY(scroller);
        // DCF SLOP, the lowest box, scrolls into view and takes a click there.
        ValueBox *dcfSlop = Widget<ValueBox>(window.form, "Text35");
        scroller->ensureWidgetVisible(dcfSlop);
        const QRect shown = scroller->viewport()->rect();
        // The box lies inside the scrolled content, so its corner is mapped to the viewport; only
        // then can the two rectangles be compared. The whole box must be inside, not just a part.
        const QRect box(dcfSlop->mapTo(scroller->viewport(), QPoint(0, 0)), dcfSlop->size());
        QVERIFY(shown.contains(box));
        // A sample has to be selected before the box is clicked, as it is the sample's value that
        // the slider edits.
        Widget<ListBox>(window.form, "List1")->SetListIndex(0);
        bool opened = false;
        picker_driver::WhenOpen<SliderPicker>([&opened](SliderPicker &slider) {
            opened = true;
            // Closes the slider without a choice, so that the click which opened it can return.
            slider.reject();
        });
        QTest::mouseClick(dcfSlop, Qt::LeftButton);
        QVERIFY(opened);
    }
};
QUORVEL_TEST(DesktopHabitsTest);

#include "DesktopHabitsTest.moc"
