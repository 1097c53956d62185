// The real file dialog, as ScreenDialogs shows it, driven as a user does.
#include "support/Files.h"
#include "support/PickerDriver.h"
#include "support/TestRegistry.h"
#include "ui/Dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace testing_support;

namespace {

// The view of the folder the dialog shows: its list or its details.
QAbstractItemView *ShownView(const QFileDialog &dialog)
{
    // QFileDialog's own widgets include both views under these names and show one at a time. The
    // names also keep out its other item views, such as the sidebar.
    for (auto *view : dialog.findChildren<QAbstractItemView *>())
        if (view->isVisible() && (view->objectName() == "listView" || view->objectName() == "treeView")) return view;
    return nullptr;
}

// Runs `act` on the file dialog once it is open and has listed its folder;
// a dialog still open after it is cancelled.
void WhenListed(std::function<void(QFileDialog &, QAbstractItemView &)> act, int listed)
{
    // Tries again every 10 ms until a file dialog is the active modal widget, so it must be armed
    // before the call that blocks. `listed` is the number of rows expected in the view: the folder
    // is read in the background, and acting sooner could meet a partial list.
    QTimer::singleShot(10, [act, listed] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) return WhenListed(act, listed);
        // On failure the QTRY macros return from the function they stand in. The inner lambda
        // confines that return, so the reject below still runs and the blocked dialog call comes
        // back.
        [&] {
            QTRY_VERIFY(ShownView(*dialog));
            QAbstractItemView &view = *ShownView(*dialog);
            QTRY_COMPARE(view.model()->rowCount(view.rootIndex()), listed);
            act(*dialog, view);
        }();
        if (dialog->isVisible()) dialog->reject();
    });
}

// Sorted so that the view's own order does not matter. QStringList sorts capitals before small
// letters, hence B.MSP, a.msp, c.Msp in the expected lists.
QStringList Listed(const QAbstractItemView &view)
{
    QStringList names;
    for (int row = 0; row < view.model()->rowCount(view.rootIndex()); ++row)
        names << view.model()->index(row, 0, view.rootIndex()).data().toString();
    names.sort();
    return names;
}

// Scrolls to the row first, since a click outside the visible part of the view would miss it. A
// name that is not listed fails the test, but QFAIL returns only from here and the caller's next
// steps still run.
void Pick(QAbstractItemView &view, const QString &name, Qt::KeyboardModifiers modifiers = {})
{
    for (int row = 0; row < view.model()->rowCount(view.rootIndex()); ++row) {
        const QModelIndex index = view.model()->index(row, 0, view.rootIndex());
        if (index.data().toString() != name) continue;
        view.scrollTo(index);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, view.visualRect(index).center());
        return;
    }
    QFAIL(qPrintable(QStringLiteral("not listed: ") + name));
}

}  // namespace

// Each test arms its action before the blocking dialog call, reads or picks inside the dialog, and
// compares the results after the call has returned.
class ScreenDialogsTest : public QObject {
    Q_OBJECT
private:
    // Shared by the tests that choose files, which must leave its contents as they are; it is
    // removed with the test object.
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // Three .msp and three .wav names in mixed case, and notes.txt, which neither filter may
        // list. Another .wav here would also change the row count of 3 that the double quote test
        // waits for.
        for (const char *name : {"a.msp", "B.MSP", "c.Msp", "d.wav", "E.WAV", "quote\"d.wav", "notes.txt"})
            WriteFile(dir.filePath(QString::fromUtf8(name)), "x");
    }

    // The patterns are in capitals and the files are not all so: matching by exact case would list
    // only B.MSP in the first row and only E.WAV in the second.
    void filtersMatchEveryLetterCaseAndShowTheirPatterns_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("MSP") << "Ketron MultiSamPle Files (*.MSP)" << QStringList{"B.MSP", "a.msp", "c.Msp"};
        QTest::newRow("WAV") << "Wav Files (*.WAV)" << QStringList{"E.WAV", "d.wav", "quote\"d.wav"};
    }

    // The action only looks, so WhenListed rejects the dialog and ChooseFiles must return an empty
    // list. If the number of rows never fits, the action does not run and `seen` stays empty,
    // which fails the comparison.
    void filtersMatchEveryLetterCaseAndShowTheirPatterns()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, listed);
        QStringList seen;
        QString shownFilter;
        WhenListed([&](QFileDialog &dialog, QAbstractItemView &view) {
            seen = Listed(view);
            shownFilter = dialog.selectedNameFilter();
        }, int(listed.size()));
        ScreenDialogs dialogs;
        const QStringList chosen = dialogs.ChooseFiles(nullptr, {FileDialogRequest::Mode::OpenMany, {}, dir.path(), filter});
        QVERIFY(chosen.isEmpty());
        QCOMPARE(seen, listed);
        QCOMPARE(shownFilter, filter);
    }

    // The quoted name is picked alone, after another and before another, because several picked
    // names share one name box, where quotes set them apart.
    void aNameWithADoubleQuoteCanBeChosen_data()
    {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("alone") << QStringList{"quote\"d.wav"} << false;
        QTest::newRow("alone, Enter") << QStringList{"quote\"d.wav"} << true;
        QTest::newRow("with another") << QStringList{"d.wav", "quote\"d.wav"} << false;
        QTest::newRow("with another, Enter") << QStringList{"quote\"d.wav", "E.WAV"} << true;
    }

    void aNameWithADoubleQuoteCanBeChosen()
    {
        QFETCH(QStringList, picked);
        QFETCH(bool, byEnter);
        WhenListed([&](QFileDialog &dialog, QAbstractItemView &view) {
            // A click in the list takes the focus there, and the name box then shows the picked names.
            QTRY_VERIFY(dialog.isActiveWindow());
            view.setFocus();
            QTRY_VERIFY(view.hasFocus());
            // The plain click starts a new selection and the Ctrl clicks add to it, so all the
            // names stay picked.
            for (const QString &name : picked) Pick(view, name, name == picked.first() ? Qt::NoModifier : Qt::ControlModifier);
            auto *open = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Open);
            if (byEnter) QTest::keyClick(&view, Qt::Key_Return);
            else QTest::mouseClick(open, Qt::LeftButton);
        }, 3);
        ScreenDialogs dialogs;
        QStringList chosen = dialogs.ChooseFiles(
            nullptr, {FileDialogRequest::Mode::OpenMany, {}, dir.path(), QStringLiteral("Wav Files (*.WAV)")});
        QStringList expected;
        for (const QString &name : picked) expected << dir.filePath(name);
        // The order in which the dialog returns the files is not part of the check.
        chosen.sort();
        expected.sort();
        QCOMPARE(chosen, expected);
    }

    // A folder typed that does not exist yet is taken as typed (the export
    // makes it), by Enter or by the dialog's button, which stays enabled; an
    // existing one as before.
    void theFolderDialogTakesATypedNewFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<bool>("withOption");
        // Two ways to accept, two kinds of dialog and two names: 2 x 2 x 2 = 8 rows.
        for (const bool byButton : {false, true})
            for (const bool withOption : {false, true}) {
                const char *how = byButton ? "button" : "Enter";
                const char *dialog = withOption ? "with a check box" : "plain";
                QTest::addRow("new, %s, %s", how, dialog) << "NEW KIT" << byButton << withOption;
                QTest::addRow("existing, %s, %s", how, dialog) << "existing" << byButton << withOption;
            }
    }

    void theFolderDialogTakesATypedNewFolder()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byButton);
        QFETCH(bool, withOption);
        // A fresh root for each row, holding one folder, so the single row that WhenListed waits
        // for is exact and no row sees what another left.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("existing")));
        WhenListed([&](QFileDialog &dialog, QAbstractItemView &) {
            auto *nameBox = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameBox);
            nameBox->setFocus();
            QTest::keyClicks(nameBox, typed);
            if (!byButton) return QTest::keyClick(nameBox, Qt::Key_Return);
            auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QVERIFY(buttons);
            // Found by its accept role and not by its label, which may differ between dialogs.
            QAbstractButton *choose = buttons->buttons().first();
            for (QAbstractButton *button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) choose = button;
            // A click on a disabled button does nothing, and the test would fail only later on the
            // path; this check shows the cause.
            QVERIFY(choose->isEnabled());
            QTest::mouseClick(choose, Qt::LeftButton);
        }, 1);
        ScreenDialogs dialogs;
        // Passed by pointer, so it must live until ChooseFolder returns; a null pointer asks for
        // the dialog without a check box.
        FolderOption option{QStringLiteral("Convert"), false};
        const QString chosen = dialogs.ChooseFolder(nullptr, QStringLiteral("Export Kit to Folder"), root.path(),
                                                    withOption ? &option : nullptr);
        QCOMPARE(chosen, root.filePath(typed));
        QCOMPARE(QFileInfo::exists(root.filePath(typed)), typed == "existing");  // nothing made by the dialog
    }

    // A short detail (which file, and why) is shown under the text; a long
    // one (a whole report) waits behind the box's Details button.
    void aLongDetailWaitsBehindADetailsButton_data()
    {
        // One line against five: the rows stand on either side of the limit without fixing where
        // it lies.
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("behindButton");
        QTest::newRow("a reason") << QStringLiteral("a.msp: Permission denied") << false;
        QTest::newRow("a report") << QStringLiteral("one\ntwo\nthree\nfour\nfive") << true;
    }

    // A filled detailedText is what gives a QMessageBox its Details button. The two comparisons
    // mirror each other, so a detail shown in both places fails just as one shown in neither does.
    void aLongDetailWaitsBehindADetailsButton()
    {
        QFETCH(QString, detail);
        QFETCH(bool, behindButton);
        QString informative, detailed;
        picker_driver::WhenOpen<QMessageBox>([&](QMessageBox &box) {
            informative = box.informativeText();
            detailed = box.detailedText();
            box.accept();
        });
        ScreenDialogs dialogs;
        dialogs.MsgBox(nullptr, QStringLiteral("Imported."), MsgStyle::Ok, ProgramTitle, detail);
        QCOMPARE(detailed, behindButton ? detail : QString());
        QCOMPARE(informative, behindButton ? QString() : detail);
    }
};
QUORVEL_TEST(ScreenDialogsTest);

#include "ScreenDialogsTest.moc"
