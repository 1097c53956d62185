#include "app/WindowAccess.h"
#include "player/ComputerKeys.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QTest>

namespace {

// The action of the main window that opens each of its tool windows.
const char *OpenerOf(const QString &window)
{
    if (window == "KeyMap") return "MnuKeyMap";
    if (window == "KitCheck") return "MnuCheckKit";
    return "MnuManual";
}

}  // namespace

// The Key Map, Kit Check and the manual are tool windows of the main window:
// they stay above it, and its commands work from them.
class ToolWindowsTest : public QObject {
    Q_OBJECT
private slots:

    void theMainWindowsCommandsWorkFromItsToolWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        for (const char *window : {"KeyMap", "KitCheck", "Manual"})
            for (const char *command : {"MnuNew", "MnuOuvrir", "MnuSave", "MnuUndo", "MnuRedo", "MnuCheckKit",
                                        "MnuMapKeys", "MnuExportKit", "MnuKeyMap"})
                QTest::addRow("%s, %s", window, command) << window << command;
    }

    void theMainWindowsCommandsWorkFromItsToolWindows()
    {
        QFETCH(QString, window);
        QFETCH(QString, command);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(testing_support::RecordWithSamples(2));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Widget<QAction>(form, OpenerOf(window))->trigger();
        auto *tool = Widget<QWidget>(form, qPrintable(window));
        QCOMPARE(tool->windowType(), Qt::Tool);
        QCOMPARE(tool->parentWidget(), &form);
        tool->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tool));

        // Undo and Redo have a step to take.
        form.document().change(QStringLiteral("Level"), [](msp::MspRecord &record) { record.Level = 10; });
        if (command == "MnuRedo") form.document().undo();
        // Whatever the command asks is cancelled.
        dialogs.choices.enqueue({});
        dialogs.answers.enqueue(MsgNo);
        dialogs.folders.enqueue({});
        auto *action = Widget<QAction>(form, qPrintable(command));
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(tool, action->shortcut());
        QCOMPARE(triggered.count(), 1);
    }

    // No key of the main window's commands is one the Key Map plays or
    // moves the octave with: those keys play wherever its shortcuts work.
    void noCommandTakesAKeyThatPlaysANote()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        for (const QAction *action : form.findChildren<QAction *>())
            for (const QKeySequence &keys : action->shortcuts())
                for (int i = 0; i < keys.count(); ++i) {
                    const QKeyCombination combination = keys[i];
                    if (combination.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                        continue;
                    const int key = combination.key();
                    QVERIFY2(!player::NoteOfKey(key, 0) && key != Qt::Key_PageUp && key != Qt::Key_PageDown &&
                                 key != Qt::Key_Escape,
                             qPrintable(action->objectName() + ": " + keys.toString()));
                }
    }
};
QUORVEL_TEST(ToolWindowsTest);

#include "ToolWindowsTest.moc"
