// File > Open Folder…: a stick's kits in a window, opened and removed there.

#include "app/MainWindow.h"
#include "app/StickWindow.h"
#include "app/WindowAccess.h"
#include "kit/KitFixtures.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

namespace {

// The point is in the coordinates of the list's viewport, so clicks have to be sent to viewport()
// and not to the list itself. Rows count from 0, and the row must exist.
QPoint RowCentre(QTreeWidget *list, int row) { return list->visualItemRect(list->topLevelItem(row)).center(); }

}  // namespace

// The window is reached in two ways. Tests that need the open document trigger the main window's
// menu item and look the window up as its child; the others build a StickWindow without a parent
// and call ShowFolder. On the three-kit stick the rows are ORGAN, PIANO and STRINGS, so row 1 is
// PIANO throughout.
class StickWindowTest : public QObject {
    Q_OBJECT
private slots:

    void theMenuItemSitsBeforeImport()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        QCOMPARE(Widget<QAction>(form, "MnuOpenFolder")->text(), QStringLiteral("Open &Folder…"));
        const QList<QAction *> actions = Widget<QMenu>(form, "MnuFichier")->actions();
        // The two must be direct neighbours: a separator is an action too and would shift the
        // index by one.
        QCOMPARE(actions.indexOf(Widget<QAction>(form, "MnuOpenFolder")) + 1, actions.indexOf(Widget<QAction>(form, "MnuImport")));
    }

    // The kits are listed with their check; a double-click opens one; Remove
    // Kit asks, naming what goes and what stays, and keeps every WAV file
    // another kit plays.
    void listsOpensAndRemovesKits()
    {
        const kitfixtures::ThreeKitStick stick;
        // Path() ends with a separator, which is why file names are appended to the folder without
        // one.
        const QString folder = QString::fromStdString(stick.folder.Path());
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Queued first, because the folder is asked for while the action is being triggered.
        dialogs.folders.enqueue(folder);
        Widget<QAction>(form, "MnuOpenFolder")->trigger();
        auto *window = form.findChild<StickWindow *>(QStringLiteral("StickWindow"));
        QVERIFY(window && window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTreeWidget *kits = window->Kits;
        QCOMPARE(kits->topLevelItemCount(), 3);
        // Column 3 counts the errors found by the check and column 5 names the WAV files that
        // another kit plays as well. PIANO has no errors and shares C3.WAV with STRINGS.
        const QStringList row1{kits->topLevelItem(1)->text(0), kits->topLevelItem(1)->text(1), kits->topLevelItem(1)->text(3),
                               kits->topLevelItem(1)->text(5)};
        QCOMPARE(row1, (QStringList{QStringLiteral("PIANO.MSP"), QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("C3.WAV")}));
        QVERIFY(kits->topLevelItem(0)->text(3).toInt() >= 1);  // ORGAN's WAV file is missing
        QVERIFY2(window->Summary->text().startsWith(QStringLiteral("3 kit(s), ")), qPrintable(window->Summary->text()));
        // No row is selected yet, so there is no kit to remove.
        QVERIFY(!window->RemoveKit->isEnabled());

        // A real double-click: the first click presses the row, the second doubles it.
        QTest::mouseClick(kits->viewport(), Qt::LeftButton, {}, RowCentre(kits, 2));
        QTest::mouseDClick(kits->viewport(), Qt::LeftButton, {}, RowCentre(kits, 2));
        // The double-click opens the kit in the main window, which makes STRINGS the document.
        // PIANO, removed next, is therefore not the open kit and can go.
        QCOMPARE(form.document().path(), folder + QStringLiteral("STRINGS.MSP"));

        QTest::mouseClick(kits->viewport(), Qt::LeftButton, {}, RowCentre(kits, 1));
        QVERIFY(window->RemoveKit->isEnabled());
        // The answer has to wait in the queue, as the question is asked during the click.
        dialogs.answers.enqueue(MsgYes);
        QTest::mouseClick(window->RemoveKit, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        const QString question = dialogs.messages[0].text;
        // The line break and the indent tie each file to its heading, so a name listed under the
        // wrong one fails.
        QVERIFY2(question.contains(QStringLiteral("deleted with it:\n  C2.WAV")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("other kits play them:\n  C3.WAV")), qPrintable(question));
        // C2.WAV is played by PIANO alone and goes with it. C3.WAV stays for STRINGS, and D3.WAV
        // was not PIANO's to begin with.
        for (const auto &[name, there] : std::vector<std::pair<const char *, bool>>{
                 {"PIANO.MSP", false}, {"C2.WAV", false}, {"C3.WAV", true}, {"D3.WAV", true}})
            QVERIFY2(std::filesystem::exists(stick.folder.Path(name)) == there, name);
        // The list is read again after the removal: STRINGS moves up to row 1, and its shared
        // column is empty because no other kit plays C3.WAV any more.
        QCOMPARE(kits->topLevelItemCount(), 2);
        QCOMPARE(kits->topLevelItem(1)->text(5), QString());
    }

    // No, and nothing is deleted.
    void removeKitAnsweredNoDeletesNothing()
    {
        const kitfixtures::ThreeKitStick stick;
        ScriptedDialogs dialogs;
        StickWindow window(dialogs, nullptr);
        window.show();
        window.ShowFolder(QString::fromStdString(stick.folder.Path()));
        // Making the row current also selects it, which enables the button; a click on a disabled
        // one would do nothing and no question would come.
        window.Kits->setCurrentItem(window.Kits->topLevelItem(1));
        dialogs.answers.enqueue(MsgNo);
        QTest::mouseClick(window.RemoveKit, Qt::LeftButton);
        // The question must have been asked, or the files would still be there for the wrong
        // reason.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(std::filesystem::exists(stick.folder.Path("PIANO.MSP")));
        QVERIFY(std::filesystem::exists(stick.folder.Path("C2.WAV")));
        QCOMPARE(window.Kits->topLevelItemCount(), 3);
    }

    // Delete Unused WAVs lists what no kit plays and deletes it on Yes only.
    void deleteUnusedWavsAsksFirst()
    {
        const kitfixtures::ThreeKitStick stick;
        // Written before ShowFolder, so that the file is there when the folder is read.
        wavfixtures::WriteFile(stick.folder.Path("SPARE.WAV"), kitfixtures::ToneWav());
        ScriptedDialogs dialogs;
        StickWindow window(dialogs, nullptr);
        window.show();
        window.ShowFolder(QString::fromStdString(stick.folder.Path()));
        // The answers are used in this order: No for the first click, Yes for the second.
        dialogs.answers << MsgNo << MsgYes;
        QTest::mouseClick(window.DeleteUnused, Qt::LeftButton);
        QVERIFY(std::filesystem::exists(stick.folder.Path("SPARE.WAV")));
        QTest::mouseClick(window.DeleteUnused, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 2);
        // Matching the end of the text shows that SPARE.WAV is the whole list, with no file after
        // it and none between it and the heading.
        QVERIFY2(dialogs.messages[1].text.endsWith(QStringLiteral("No kit there plays them.\n  SPARE.WAV")), qPrintable(dialogs.messages[1].text));
        QCOMPARE(dialogs.messages[1].style, MsgStyle::YesNoCancelNoFirst);
        for (const auto &[name, there] : std::vector<std::pair<const char *, bool>>{{"SPARE.WAV", false}, {"C2.WAV", true}, {"C3.WAV", true}})
            QVERIFY2(std::filesystem::exists(stick.folder.Path(name)) == there, name);
    }

    // Two kits chosen with Ctrl+click go to another folder, the WAV file
    // they share copied once, each kit whole there.
    void selectedKitsAreExportedTogether()
    {
        const kitfixtures::ThreeKitStick stick;
        const TempFolder other;
        ScriptedDialogs dialogs;
        StickWindow window(dialogs, nullptr);
        window.show();
        window.ShowFolder(QString::fromStdString(stick.folder.Path()));
        // Export needs at least one selected kit, and nothing is selected at first.
        QVERIFY(!window.ExportKits->isEnabled());
        QTest::mouseClick(window.Kits->viewport(), Qt::LeftButton, {}, RowCentre(window.Kits, 1));
        // Without Ctrl this click would replace the selection, and PIANO would not be exported.
        QTest::mouseClick(window.Kits->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(window.Kits, 2));
        // Removal takes a single kit, so it is disabled while two are selected, whereas export
        // stays available.
        QVERIFY(!window.RemoveKit->isEnabled());
        dialogs.folders.enqueue(QString::fromStdString(other.Path()));
        QTest::mouseClick(window.ExportKits, Qt::LeftButton);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].style, MsgStyle::Ok);
        // The report has an entry for each kit, in the order of the rows.
        QVERIFY2(dialogs.messages[0].text.startsWith(QStringLiteral("PIANO.MSP:")), qPrintable(dialogs.messages[0].text));
        QVERIFY2(dialogs.messages[0].text.contains(QStringLiteral("STRINGS.MSP:")), qPrintable(dialogs.messages[0].text));
        // C2.WAV comes from PIANO, D3.WAV from STRINGS and C3.WAV from both. ORGAN was not
        // selected and must not follow.
        for (const char *name : {"PIANO.MSP", "STRINGS.MSP", "C2.WAV", "C3.WAV", "D3.WAV"})
            QVERIFY2(std::filesystem::exists(other.Path(name)), name);
        QVERIFY(!std::filesystem::exists(other.Path("ORGAN.MSP")));
        // Reading the target folder as a stick of its own checks that the kits are complete there:
        // a WAV file left behind would count as an error, as it does for ORGAN.
        const std::vector<kit::StickKit> exported = kit::ReadStickKits(other.Path());
        QCOMPARE(exported.size(), std::size_t{2});
        for (const kit::StickKit &k : exported) QVERIFY2(k.errors == 0, k.name.c_str());
    }

    // The kit open as the document is not removed from under it.
    void theOpenKitIsNotRemoved()
    {
        const kitfixtures::ThreeKitStick stick;
        const QString folder = QString::fromStdString(stick.folder.Path());
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        // Opened from the same folder that the window lists, so that row 1 and the document are
        // the same file.
        form.OpenFile(folder + QStringLiteral("PIANO.MSP"));
        dialogs.folders.enqueue(folder);
        Widget<QAction>(form, "MnuOpenFolder")->trigger();
        auto *window = form.findChild<StickWindow *>(QStringLiteral("StickWindow"));
        QVERIFY(window);
        window->Kits->setCurrentItem(window->Kits->topLevelItem(1));
        QTest::mouseClick(window->RemoveKit, Qt::LeftButton);
        // No answer is queued: the single message is a refusal, not the question that removal
        // otherwise asks.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].text.startsWith(QStringLiteral("PIANO.MSP is the kit open in the window.")),
                 qPrintable(dialogs.messages[0].text));
        QVERIFY(std::filesystem::exists(stick.folder.Path("PIANO.MSP")));
        // C2.WAV is the file that removing PIANO would delete, so its survival shows that the
        // removal stopped before any file was touched.
        QVERIFY(std::filesystem::exists(stick.folder.Path("C2.WAV")));
    }
};
QUORVEL_TEST(StickWindowTest);
#include "StickWindowTest.moc"
