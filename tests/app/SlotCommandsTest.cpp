/*
 * Drives the main window's add and remove buttons and checks that the record, the sample list, the
 * count label and the modified flag agree afterwards. File choices are queued in ScriptedDialogs
 * before the click, because the dialog is answered while the click is handled. Removal acts on the
 * selected row, and the record it should leave is computed with msp::RemoveSample on a copy. Rows
 * count from 0 and slots from 1, so row n is slot n + 1. Other tests preview a sample just added
 * and split file names from paths.
 */
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "msp/SampleSlots.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "support/WavFixtures.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The texts come back with their padding, so expected names must be eight characters wide.
QStringList Items(const ListBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->ItemText(i);
    return items;
}

}  // namespace

class SlotCommandsTest : public QObject {
    Q_OBJECT
private slots:

    void addsChosenFilesUnderTheirShortNames()
    {
        QTemporaryDir dir;
        // The dot in the folder name matters for "Voice", which has no extension: its path
        // contains a dot all the same, and cutting at the last one would ruin the name.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("My.Samples")));
        const QString folder = dir.path() + QStringLiteral("/My.Samples/");
        // The two long names are written and chosen with 02 before 01, yet 01 is expected to get
        // ~1. The number thus follows neither the order of choice nor that of creation.
        const QStringList files = {folder + "Grand Piano 02.wav", folder + "Grand Piano 01.wav", folder + "PIANO.WAV",
                                   folder + "piano2.wav",         folder + "ABCDEFGH.WAV",       folder + "Voice"};
        for (const QString &file : files) testing_support::WriteFile(file, {});

        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        // Read before the click, as the dialog for a document without a path is expected to open
        // in the current folder.
        const QString startFolder = QDir::currentPath();
        // Eight paths are chosen: the six files, one that does not exist and one repeated. Seven
        // samples result.
        dialogs.choices.enqueue(QStringList(files) << folder + "Vanished.wav" << folder + "Grand Piano 01.wav");
        QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);

        QCOMPARE(dialogs.requests.size(), 1);
        const FileDialogRequest &request = dialogs.requests.first();
        QCOMPARE(request.mode, FileDialogRequest::Mode::OpenMany);
        QCOMPARE(request.title, QStringLiteral("Selectionner un ou plusieurs fichier(s) WAV"));
        QCOMPARE(request.folder, startFolder);
        QCOMPARE(request.filter, QStringLiteral("Wav Files (*.WAV)"));

        // The vanished file gives no sample; the same file chosen twice gives two.
        QCOMPARE(Items(Widget<ListBox>(form, "List1")), (QStringList{"GRANDP~2", "GRANDP~1", "PIANO   ", "piano2  ", "ABCDEFGH",
                                                 "Voice   ", "GRANDP~1"}));
        QCOMPARE(form.document().record().SampleCount, 7);
        QCOMPARE(Widget<ClickLabel>(form, "Label25")->text(), QStringLiteral("7 SAMPLES"));
        // The first sample added is selected.
        QCOMPARE(Widget<ListBox>(form, "List1")->ListIndex(), 0);
        QVERIFY(form.document().isModified());
        QVERIFY(dialogs.messages.isEmpty());
        // The click must not leave an override cursor behind, which would stay over the whole
        // application.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void cancelChangesNothing()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        const msp::MspRecord before = form.document().record();
        // An empty list of files is what a cancelled dialog returns.
        dialogs.choices.enqueue({});
        QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
        QVERIFY(form.document().record() == before);
        QVERIFY(!form.document().isModified());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The names start at row 61, which is slot 62. With 62 samples and 3 files, two fit and the
    // third is refused; with 64 samples the one file is refused and the last slots stay as they
    // were.
    void limitStopsAt64_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("lastNames");
        QTest::newRow("62 + 3") << 62 << 3 << QStringList{"S62     ", "ADD1    ", "ADD2    "};
        QTest::newRow("64 + 1") << 64 << 1 << QStringList{"S62     ", "S63     ", "S64     "};
    }

    void limitStopsAt64()
    {
        QFETCH(int, samples);
        QFETCH(int, chosen);
        QFETCH(QStringList, lastNames);
        QTemporaryDir dir;
        QStringList files;
        for (int i = 1; i <= chosen; ++i) {
            files << dir.filePath(QStringLiteral("ADD%1.wav").arg(i));
            testing_support::WriteFile(files.last(), {});
        }

        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(testing_support::RecordWithSamples(samples));
        dialogs.choices.enqueue(files);
        QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);

        // One warning is expected, and the samples that fitted before it are kept, not rolled
        // back.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().text, QStringLiteral("You can use only 64 Wav files in a Msp!"));
        QCOMPARE(dialogs.messages.first().style, MsgStyle::OkExclamation);
        QCOMPARE(form.document().record().SampleCount, 64);
        QCOMPARE(Items(Widget<ListBox>(form, "List1")).mid(61), lastNames);
        // This holds for the full kit as well, where no sample was added.
        QVERIFY(form.document().isModified());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The rows cover both ends: the first slot, where the later samples have to move up, and slot
    // 64 of a full kit, where none follows.
    void removeTakesTheSelectedSample_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("selected");
        QTest::newRow("slot 1 of 3") << 3 << 0;
        QTest::newRow("slot 64 of 64") << 64 << 63;
    }

    void removeTakesTheSelectedSample()
    {
        QFETCH(int, samples);
        QFETCH(int, selected);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(testing_support::RecordWithSamples(samples));
        msp::MspRecord expected = form.document().record();
        // RemoveSample takes a slot, hence the + 1: row 63 is slot 64. Comparing whole records
        // also covers the fields that belong to a sample besides its name.
        msp::RemoveSample(expected, selected + 1);

        Widget<ListBox>(form, "List1")->SetListIndex(selected);
        QTest::mouseClick(Widget<QPushButton>(form, "Command10"), Qt::LeftButton);

        QVERIFY(form.document().record() == expected);
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), samples - 1);
        // The selection is dropped, not passed to the sample that moves into the row, so a second
        // click on the button would not remove that one too.
        QCOMPARE(Widget<ListBox>(form, "List1")->ListIndex(), -1);
        QCOMPARE(Widget<ClickLabel>(form, "Label25")->text(), QStringLiteral("%1 SAMPLES").arg(samples - 1));
        QVERIFY(form.document().isModified());
    }

    void aNewKitPreviewsTheSampleJustAdded()
    {
        QTemporaryDir dir;
        wavfixtures::WriteFile(QFile::encodeName(dir.filePath("PIANO.wav")).toStdString(),
                               wavfixtures::Wav({}, wavfixtures::Constant(8192, 2000)));
        const QString previous = QDir::currentPath();
        // The document has no path and the current folder is not the WAV file's, so the preview
        // can find the file only by the place it was added from.
        QVERIFY(QDir::setCurrent(QDir::rootPath()));  // as a desktop launcher starts it
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        // The window is shown so that the list is laid out and visualItemRect() gives a usable
        // point to click.
        form.show();
        dialogs.choices.enqueue({dir.filePath("PIANO.wav")});
        QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
        const ListBox *list = Widget<ListBox>(form, "List1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        // The texts are kept and the current folder restored before any comparison, because a
        // failing QCOMPARE returns at once and would leave later tests in the root folder.
        const QString riff = Widget<QLineEdit>(form, "Text1")->text(), dataSize = Widget<QLineEdit>(form, "Text13")->text();
        QDir::setCurrent(previous);

        QCOMPARE(form.document().path(), QString());
        QCOMPARE(riff, QStringLiteral("RIFF"));
        // The 2000 given to Constant comes back as 4000 bytes of data, two for each sample.
        QCOMPARE(dataSize, QStringLiteral("4000"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void aClickBelowTheSamplesKeepsTheSelection()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        form.document().start(testing_support::RecordWithSamples(3));
        msp::MspRecord expected = form.document().record();
        // Slot 2 is row 1, the row clicked below.
        msp::RemoveSample(expected, 2);
        const ListBox *list = Widget<ListBox>(form, "List1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        const QString volumeShown = Widget<ValueBox>(form, "Text17")->text();

        const QPoint below(10, Widget<ListBox>(form, "List1")->viewport()->height() - 5);
        // Guards the test itself: if the list were short enough for a row to reach this point, the
        // click would select it and prove nothing.
        QVERIFY(!Widget<ListBox>(form, "List1")->itemAt(below));
        QTest::mouseClick(Widget<ListBox>(form, "List1")->viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(Widget<ListBox>(form, "List1")->ListIndex(), 1);
        QCOMPARE(Widget<ValueBox>(form, "Text17")->text(), volumeShown);

        // Removing now shows that the kept selection is a working one, not just a highlighted row.
        QTest::mouseClick(Widget<QPushButton>(form, "Command10"), Qt::LeftButton);
        QVERIFY(form.document().record() == expected);
    }

    void removeWithoutSelectionOnlyMarksModified()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(testing_support::RecordWithSamples(3));
        const msp::MspRecord before = form.document().record();

        QTest::mouseClick(Widget<QPushButton>(form, "Command10"), Qt::LeftButton);

        QVERIFY(form.document().record() == before);
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 3);
        // The flag is set although the record is equal to the one before.
        QVERIFY(form.document().isModified());
    }

    // The name is what follows the last slash, so dots in folders do not matter. A path ending in
    // a slash and an empty path both give an empty name.
    void fileNameOf()
    {
        QCOMPARE(MainWindow::FileNameOf(QStringLiteral("/a/b.c/B.WAV")), QStringLiteral("B.WAV"));
        QCOMPARE(MainWindow::FileNameOf(QStringLiteral("B.WAV")), QStringLiteral("B.WAV"));
        QCOMPARE(MainWindow::FileNameOf(QStringLiteral("/a/")), QString());
        QCOMPARE(MainWindow::FileNameOf(QString()), QString());
    }
};
QUORVEL_TEST(SlotCommandsTest);

#include "SlotCommandsTest.moc"
