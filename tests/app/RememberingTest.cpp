// What the program remembers between runs (recent files, the places of its
// windows) and Edit > Set for All Samples, reached without a right-click.
#include "app/KitCheckWindow.h"
#include "app/MainWindow.h"
#include "app/RecentFiles.h"
#include "app/WindowAccess.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ListBox.h"
#include "ui/ProgramSettings.h"
#include "ui/ValueBox.h"

#include <QDir>
#include <QPushButton>
#include <functional>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace testing_support;

namespace {

// Emitting aboutToShow runs whatever the window does to bring the menu up to date, without opening
// a popup that would wait for input. Reading the actions without it could give stale entries.
QStringList MenuTexts(QMenu *menu)
{
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction *action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    return texts;
}

// Returns the first action whose text begins with the given prefix, or null if there is none. The
// recent files are found by their number, such as "&2", so a test need not repeat the whole
// caption.
QAction *MenuItem(QMenu *menu, const QString &startingWith)
{
    emit menu->aboutToShow();
    for (QAction *action : menu->actions())
        if (action->text().startsWith(startingWith)) return action;
    return nullptr;
}

}  // namespace

// Each test plays the user through a MainWindow with scripted dialog answers, then looks at the
// menus, the document or the stored settings. A restart is played by building a second window: the
// settings are what carries over from the first.
class RememberingTest : public QObject {
    Q_OBJECT
private:
    // Kits are written to one temporary folder and settings to another; both are deleted along
    // with the test object.
    QTemporaryDir dir;
    QTemporaryDir settings;
    QString At(const QString &name) const { return dir.filePath(name); }
    // Writes a real kit file with the given number of samples and returns its full path. Tests
    // that must tell two kits apart give them different counts.
    QString Kit(const QString &name, int samples = 1) const
    {
        WriteFile(At(name), ImageBytes(RecordWithSamples(samples)));
        return At(name);
    }

private slots:
    // The settings this test clears are its own, whoever runs it.
    void initTestCase() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()); }

    // Qt Test calls this before each test function and each data row, so no list or window place
    // leaks from one into the next.
    void init()
    {
        ProgramSettings().clear();
    }

    // Covers the list rule on its own, without files or windows: the added path goes to the front,
    // an earlier entry for it is dropped, and whatever passes eight falls off the end.
    void theListPutsAFileFirstOnceAndKeepsEight_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("empty") << QStringList{} << "/k/A.MSP" << QStringList{"/k/A.MSP"};
        QTest::newRow("new goes first") << QStringList{"/k/A.MSP"} << "/k/B.MSP" << QStringList{"/k/B.MSP", "/k/A.MSP"};
        QTest::newRow("known moves first")
            << QStringList{"/k/A.MSP", "/k/B.MSP", "/k/C.MSP"} << "/k/B.MSP"
            << QStringList{"/k/B.MSP", "/k/A.MSP", "/k/C.MSP"};
        QTest::newRow("ninth drops the oldest")
            << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"} << "/9"
            << QStringList{"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"};
        // The path is cleaned before it is compared: /k/sub/../A.MSP becomes /k/A.MSP, which is
        // already listed, so the list keeps one entry and not two spellings of the same file.
        QTest::newRow("path made plain") << QStringList{"/k/A.MSP"} << "/k/sub/../A.MSP" << QStringList{"/k/A.MSP"};
    }
    void theListPutsAFileFirstOnceAndKeepsEight()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);
        QCOMPARE(recent::WithFile(before, added), after);
    }

    void openedAndSavedFilesAreListedNewestFirst()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        // An empty list still shows a placeholder line, so the menu does not open with the clear
        // command alone.
        QCOMPARE(MenuTexts(Widget<QMenu>(form, "MnuRecent")), (QStringList{"No recent files", "&Clear List"}));
        form.OpenFile(Kit("One.MSP"));
        form.OpenFile(Kit("Two & Three.MSP"));
        // Scripted answers are queued before the command that asks for them; this is the name that
        // SaveAs will receive.
        dialogs.choices.enqueue({At("Saved.MSP")});
        QVERIFY(form.SaveAs());
        // A single ampersand in a menu text marks the shortcut key, so the one in the file name
        // must be doubled to be shown. The stored path checked below keeps it single.
        QCOMPARE(MenuTexts(Widget<QMenu>(form, "MnuRecent")),
                 (QStringList{"&1  Saved.MSP", "&2  Two && Three.MSP", "&3  One.MSP", "&Clear List"}));
        // Kept in the user's settings for the next run.
        QCOMPARE(ProgramSettings().value("recentFiles").toStringList(),
                 (QStringList{At("Saved.MSP"), At("Two & Three.MSP"), At("One.MSP")}));
        // A file that failed to open is not listed.
        dialogs.answers.enqueue(MsgOk);
        form.OpenFile(At("Missing.MSP"));
        QCOMPARE(recent::Load().size(), 3);
    }

    void choosingAListedFileOpensIt()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        const QString three = Kit("Three.MSP", 3);
        form.OpenFile(three);
        form.OpenFile(Kit("One.MSP", 1));
        // One.MSP was opened last and is item 1, which makes Three.MSP item 2. The sample count
        // below shows that its contents were loaded and not just its path.
        MenuItem(Widget<QMenu>(form, "MnuRecent"), "&2")->trigger();
        QCOMPARE(form.document().path(), three);
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 3);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void aMissingFileIsRemovedWithAMessage()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        const QString gone = Kit("Gone.MSP");
        form.OpenFile(gone);
        const QString kept = Kit("Kept.MSP", 2);
        form.OpenFile(kept);
        // Deleted only after both kits have been opened, so the menu still lists a file that is no
        // longer on disk.
        QFile::remove(gone);
        dialogs.answers.enqueue(MsgOk);
        MenuItem(Widget<QMenu>(form, "MnuRecent"), "&2")->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].text.contains("Gone.MSP is no longer there"));
        // The failed choice leaves the open document alone and takes just the missing entry off
        // the list.
        QCOMPARE(form.document().path(), kept);
        QCOMPARE(recent::Load(), QStringList{kept});
    }

    void unsavedChangesAreAskedAboutFirst()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.OpenFile(Kit("Other.MSP"));
        // Opening Other.MSP puts it in the list; New then gives a document without a path. The
        // empty path checked at the end therefore proves that Other.MSP was not opened again.
        form.New();
        form.document().change(QStringLiteral("Remove"), [](msp::MspRecord &record) { record.SampleCount = 0; });
        form.document().markModified();
        // Cancel at the question about unsaved changes must stop the whole command, keeping both
        // the document and its modified state.
        dialogs.answers.enqueue(MsgCancel);
        MenuItem(Widget<QMenu>(form, "MnuRecent"), "&1")->trigger();
        QVERIFY(form.document().path().isEmpty());
        QVERIFY(form.document().isModified());
    }

    // Open, Add, Import and Export start where they were last left, after a
    // restart too, while that folder is there; else in the working folder.
    void eachDialogStartsWhereItWasLastLeft_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"Open", "Add", "Import", "Export"}) QTest::newRow(command) << command;
    }

    void eachDialogStartsWhereItWasLastLeft()
    {
        QFETCH(QString, command);
        QTemporaryDir used;
        // What the command's dialog picks there; Export picks the folder itself.
        const QString file =
            QDir(used.path()).filePath(command == "Open" ? "Kit.MSP" : command == "Add" ? "Piano.wav" : "Piano.sf2");
        // Only Open reads its file as a kit, so the WAV and SF2 files can be empty; for them the
        // folder is what counts.
        WriteFile(file, command == "Open" ? ImageBytes(RecordWithSamples(1)) : QByteArray());
        const QString working = QDir::currentPath();
        // The folder the command's dialog starts in, in a program just started.
        const auto startFolder = [&](const std::function<void(ScriptedDialogs &)> &answer) {
            ScriptedDialogs dialogs;
            MainWindow form(dialogs);
            // This kit lies in a different folder from the one the dialogs pick. Opening it by
            // path must not change where the Open dialog starts, or the later checks would fail
            // for that command.
            form.OpenFile(Kit("Saved.MSP"));  // a kit to export, saved
            answer(dialogs);
            if (command == "Open") Widget<QAction>(form, "MnuOuvrir")->trigger();
            if (command == "Add") QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
            if (command == "Import") Widget<QAction>(form, "MnuImport")->trigger();
            if (command == "Export") Widget<QAction>(form, "MnuExportKit")->trigger();
            // Puts the working folder back in case the command moved it, so that each run begins
            // from the same place.
            QDir::setCurrent(working);
            // Export asks for a folder and the other commands for a file, which the scripted
            // dialogs record in separate lists. value(0) gives an empty result if no dialog came
            // up, so the comparison fails instead of reading past the end.
            return command == "Export" ? dialogs.folderStarts.value(0) : dialogs.requests.value(0).folder;
        };
        // Queues an answer for each kind of dialog, whichever the command uses; leftovers vanish
        // with the dialogs object at the end of the run.
        const auto choose = [&](ScriptedDialogs &dialogs) {
            dialogs.choices.enqueue({file});
            dialogs.folders.enqueue(used.path());
            dialogs.answers.enqueue(MsgNo);  // a WAV file from another folder: not copied
        };
        const auto cancel = [](ScriptedDialogs &dialogs) {
            dialogs.choices.enqueue({});
            dialogs.folders.enqueue({});
        };
        const QString first = startFolder(choose);
        QVERIFY(first != used.path());
        QCOMPARE(startFolder(cancel), used.path());
        // The third run shows that the cancel in the second did not overwrite the remembered
        // folder.
        QCOMPARE(startFolder(cancel), used.path());  // a cancel forgets nothing
    }

    void kitCheckRemembersItsSizeAndPlace()
    {
        ScriptedDialogs dialogs;
        {
            // The inner block destroys the first window before the second is built, so the size
            // and place have to travel through the settings.
            MainWindow form(dialogs);
            form.CheckKit();
            // Within the test platform's own 800 x 600 screen, which restoring checks against.
            Widget<KitCheckWindow>(form, "KitCheck")->resize(520, 310);
            Widget<KitCheckWindow>(form, "KitCheck")->move(60, 70);
            Widget<KitCheckWindow>(form, "KitCheck")->close();
        }
        MainWindow form(dialogs);
        form.CheckKit();
        QCOMPARE(Widget<KitCheckWindow>(form, "KitCheck")->size(), QSize(520, 310));
        QCOMPARE(Widget<KitCheckWindow>(form, "KitCheck")->pos(), QPoint(60, 70));
    }

    void setForAllSamplesIsInTheEditMenuForTheFocusedBox()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(RecordWithSamples(3));
        form.show();
        // Focus can only be relied on once the window is exposed, and the menu item depends on
        // which widget has it.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Widget<ListBox>(form, "List1")->SetListIndex(1);
        const std::uint8_t volume = form.document().record().Volume[2];
        // Slot 1 has to differ from the selected slot 2 at the outset, or the final loop could
        // pass without anything being copied.
        QVERIFY(form.document().record().Volume[1] != volume);

        Widget<ListBox>(form, "List1")->setFocus();
        // The item is brought up to date when the menu is about to open, so the signal is sent
        // again after each change of focus. With the list focused there is no box to copy from and
        // the item is disabled.
        emit Widget<QMenu>(form, "MnuEdit")->aboutToShow();
        QVERIFY(!Widget<QAction>(form, "MnuSetForAll")->isEnabled());

        Widget<ValueBox>(form, "Text17")->setFocus();
        emit Widget<QMenu>(form, "MnuEdit")->aboutToShow();
        QVERIFY(Widget<QAction>(form, "MnuSetForAll")->isEnabled());
        QCOMPARE(Widget<QAction>(form, "MnuSetForAll")->text(), QStringLiteral("Set VOLUME for &All Samples"));
        Widget<QAction>(form, "MnuSetForAll")->trigger();
        for (int slot = 1; slot <= 3; ++slot) QCOMPARE(form.document().record().Volume[slot], volume);
        QVERIFY(form.document().isModified());
    }
};

QUORVEL_TEST(RememberingTest);
#include "RememberingTest.moc"
