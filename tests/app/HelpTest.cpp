// Help: F1 opens the manual made from the README; About Quorvel names the
// version, the licence and the libraries; the original About box stays.
#include "app/MainWindow.h"
#include "app/Manual.h"
#include "app/WindowAccess.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QImage>
#include <QTest>
#include <QTextBrowser>

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void theManualLeavesOutTheSectionsForDevelopers()
    {
        // A dropped heading takes along everything up to the next heading of its own level or a
        // higher one. Getting it running ends at Your first kit, while Installing also takes its
        // subsection Package and ends at Playing a kit. Set-up and Layout leave nothing at the
        // end.
        const QString readme = "# Quorvel\nintro\n## Quick start\n### Getting it running\n    scripts/start\n"
                               "### Your first kit\n1. Add\n## Working with it\nkeys\n## Installing\ncmake\n"
                               "### Package\ncpack\n## Playing a kit\nnotes\n## Set-up\napt\n## Layout\nfolders\n";
        QCOMPARE(ManualText(readme),
                 QStringLiteral("# Quorvel\nintro\n## Quick start\n### Your first kit\n1. Add\n## Working with it\nkeys\n"
                                "## Playing a kit\nnotes\n"));
    }

    void f1OpensTheManualInTheProgram()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!WidgetIfMade<QTextBrowser>(form, "Manual"));  // nothing of it is made at start
        // The shortcut is checked here and the action triggered below, so the test needs no active
        // window for a key press.
        QCOMPARE(Widget<QAction>(form, "MnuManual")->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(Widget<QAction>(form, "MnuAbout")->shortcut().isEmpty());
        Widget<QAction>(form, "MnuManual")->trigger();
        QVERIFY(WidgetIfMade<QTextBrowser>(form, "Manual") && Widget<QTextBrowser>(form, "Manual")->isVisible());
        const QString text = Widget<QTextBrowser>(form, "Manual")->toPlainText();
        QVERIFY(text.contains("Playing a kit"));
        QVERIFY(text.contains("Recent Files"));
        QVERIFY(!text.contains("scripts/test"));
        QVERIFY(!text.contains("scripts/start"));
        // The quick start first, as in the README, the reference after it.
        QVERIFY(text.indexOf("Your first kit") > 0);
        // indexOf gives -1 for missing text, which would pass as the smaller side here, so the
        // check above against 0 has to come first. The chain then proves that the other two
        // headings are there as well.
        QVERIFY(text.indexOf("Your first kit") < text.indexOf("An instrument in"));
        QVERIFY(text.indexOf("An instrument in") < text.indexOf("What it does"));
        // The pictures come along with the text.
        const QVariant picture =
            Widget<QTextBrowser>(form, "Manual")->document()->resource(QTextDocument::ImageResource, QUrl("docs/keymap.png"));
        // The resource may be held as an image or a pixmap, and value gives a null object for a
        // type it can't supply, so one of the two is enough.
        QVERIFY(!picture.value<QImage>().isNull() || !picture.value<QPixmap>().isNull());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void aboutQuorvelNamesVersionLicenceAndLibraries()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        dialogs.answers.enqueue(MsgOk);
        Widget<QAction>(form, "MnuAboutQuorvel")->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        const QString text = dialogs.messages[0].text;
        // "Qt 6." matches any release of Qt 6; the second argument of QVERIFY2 names the missing
        // part.
        for (const char *part : {"Quorvel 1.0", "GPL-3.0-or-later", "Qt 6.", "libsndfile", "libsoxr", "libgig", "libebur128", "RtMidi"})
            QVERIFY2(text.contains(part), part);
    }
};

QUORVEL_TEST(HelpTest);
#include "HelpTest.moc"
