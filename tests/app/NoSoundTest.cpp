// Without a sound server (this group runs with PULSE_SERVER pointing nowhere)
// the window says once, in the status bar, that nothing can be heard.
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "kit/KitFixtures.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ListBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace kitfixtures;

class NoSoundTest : public QObject {
    Q_OBJECT
private slots:
    void playingWithoutOutputIsSaidOnce()
    {
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/";
        wavfixtures::WriteFile(folder + "LOW.wav", ToneWav());
        msp::MspRecord record = msp::NewRecord();
        AddSlot(record, "LOW", {1, 127, 60});
        SaveRecord(folder + "kit.msp", record);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        dialogs.choices.enqueue({dir.filePath("kit.msp")});
        form.Open();
        form.show();
        QVERIFY(Widget<QLabel>(form, "StatusSound")->isHidden());  // nothing has played yet

        Widget<QPushButton>(form, "Command6")->click();  // no sample previewed: nothing would play
        QTest::qWait(1100);
        QVERIFY(Widget<QLabel>(form, "StatusSound")->isHidden());

        // Released on the sample with Auto Play on: its file would play.
        Widget<QCheckBox>(form, "Check1")->setChecked(true);
        const ListBox *list = Widget<ListBox>(form, "List1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTRY_VERIFY(!Widget<QLabel>(form, "StatusSound")->isHidden());
        QCOMPARE(Widget<QLabel>(form, "StatusSound")->text(),
                 QStringLiteral("No sound output (no sound server or device): nothing can be heard"));
        QCOMPARE(form.statusBar()->findChildren<QLabel *>(QStringLiteral("StatusSound")).size(), 1);
        QVERIFY(!Widget<QLabel>(form, "StatusPath")->isHidden());  // the document's fields stay
    }
};

QUORVEL_TEST(NoSoundTest);
#include "NoSoundTest.moc"
