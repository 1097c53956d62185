#include "app/Form1.h"
#include "msp/MspDefaults.h"
#include "pickers/Form2.h"
#include "support/Files.h"
#include "support/PickerDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ProgramState.h"
#include "ui/ValueBox.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

using namespace testing_support;

namespace {

QByteArray WithByte(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

}  // namespace

class DocumentCommandsTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;
    QString At(const QString &name) const { return dir.filePath(name); }

    // Runs Quit inside an event loop; true when Quit ended that loop.
    static bool QuitWasRun(Form1 &form)
    {
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        QTimer::singleShot(0, form.MnuEnd, &QAction::trigger);
        giveUp.start(200);
        return QCoreApplication::exec() == 0;
    }

    // Opens the keyboard from START and double-clicks its bare right edge.
    static void DoubleClickKeyboardEdge(Form1 &form)
    {
        picker_driver::WhenOpen<Form2>([](Form2 &keyboard) {
            const QPoint onEdge(keyboard.width() - 1, keyboard.height() / 2);
            QTest::mouseDClick(&keyboard, Qt::LeftButton, {}, onEdge);
        });
        QTest::mouseClick(form.Text15, Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void Open(Form1 &form, ScriptedDialogs &dialogs, const QString &path)
    {
        dialogs.choices.enqueue({path});
        form.MnuOuvrir->trigger();
    }

private slots:
    void init() { IsModified = 0; }

    void openShowsTheDocumentAndSavesItBackByteForByte()
    {
        msp::MspRecord record = RecordWithSamples(3);
        record.Reserved06 = 0x5A;
        record.Reserved15 = {1, 2, 3, 4};
        record.SampleName[2] = {'A', 'B', '\0', '\0', '\0', '\0', '\0', '\0'};
        const QByteArray original = ImageBytes(record);
        WriteFile(At("in.msp"), original);

        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        const QString startFolder = QDir::currentPath();
        Open(form, dialogs, At("in.msp"));

        QCOMPARE(form.MspPath, At("in.msp"));
        QCOMPARE(form.Label25->text(), QStringLiteral("3 SAMPLES"));
        QCOMPARE(form.List1->count(), 3);
        QCOMPARE(form.List1->ItemText(0), QStringLiteral("S1      "));
        QCOMPARE(IsModified, std::int16_t{0});
        QCOMPARE(dialogs.requests.first().mode, FileDialogRequest::Mode::Open);
        QCOMPARE(dialogs.requests.first().folder, startFolder);

        dialogs.choices.enqueue({At("out.msp")});
        form.MnuSaveAs->trigger();
        QCOMPARE(ReadFile(At("out.msp")), original);
        QCOMPARE(form.MspPath, At("out.msp"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void openAnyFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("warned");

        const QByteArray valid = ImageBytes(RecordWithSamples(2));
        QTest::newRow("empty") << QByteArray() << "0 SAMPLES" << 0 << true;
        QTest::newRow("1 byte") << QByteArray("K") << "0 SAMPLES" << 0 << true;
        QTest::newRow("2643 bytes") << valid.left(2643) << "2 SAMPLES" << 2 << false;
        QTest::newRow("2644 bytes") << valid << "2 SAMPLES" << 2 << false;
        QTest::newRow("3000 bytes") << valid + QByteArray(356, 'x') << "2 SAMPLES" << 2 << false;
        QTest::newRow("wrong magic") << WithByte(valid, 5, '1') << "0 SAMPLES" << 0 << true;
        QTest::newRow("magic in lower case") << WithByte(valid, 0, 'k') << "0 SAMPLES" << 0 << true;
        QTest::newRow("count 65") << WithByte(valid, 7, 65) << "65 SAMPLES" << 64 << false;
        QTest::newRow("count 255") << WithByte(valid, 7, char(255)) << "255 SAMPLES" << 64 << false;
    }

    void openAnyFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, label);
        QFETCH(int, listed);
        QFETCH(bool, warned);
        WriteFile(At("any.msp"), bytes);

        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        IsModified = -1;
        dialogs.answers.enqueue(MsgNo);
        Open(form, dialogs, At("any.msp"));

        QCOMPARE(form.Label25->text(), label);
        QCOMPARE(form.List1->count(), listed);
        QCOMPARE(IsModified, std::int16_t{0});
        QCOMPARE(form.MspPath, At("any.msp"));
        const bool sawWarning = dialogs.messages.size() == 2
            && dialogs.messages.last().text == QStringLiteral("This is not a valid Ketron MSP file !")
            && dialogs.messages.last().style == MsgStyle::OkExclamation
            && dialogs.messages.last().title == QStringLiteral("Quorvel");
        QCOMPARE(sawWarning, warned);
        // The record holds the file's bytes, zero where the file stops short.
        QCOMPARE(ImageBytes(form.Record), (bytes + QByteArray(2644, '\0')).left(2644));
    }

    void openFailureKeepsTheDocumentAndItsPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.msp";
        QTest::newRow("directory") << "folder.msp";
    }

    void openFailureKeepsTheDocumentAndItsPath()
    {
        QFETCH(QString, name);
        QDir(dir.path()).mkdir(QStringLiteral("folder.msp"));
        WriteFile(At("first.msp"), ImageBytes(RecordWithSamples(1)));
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        Open(form, dialogs, At("first.msp"));
        const QByteArray before = ImageBytes(form.Record);

        Open(form, dialogs, At(name));

        QCOMPARE(form.MspPath, At("first.msp"));
        QCOMPARE(ImageBytes(form.Record), before);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().text.contains(At(name)), qPrintable(dialogs.messages.first().text));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void saveWithoutAPathAsksForOne()
    {
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        IsModified = -1;
        dialogs.choices.enqueue({At("named")});
        form.MnuSave->trigger();

        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests.first().mode, FileDialogRequest::Mode::Save);
        QCOMPARE(ReadFile(At("named.MSP")), ImageBytes(msp::NewRecord()));
        QCOMPARE(form.MspPath, At("named.MSP"));
        QCOMPARE(IsModified, std::int16_t{0});

        IsModified = -1;
        dialogs.choices.enqueue({});  // cancel
        form.MnuSaveAs->trigger();
        QCOMPARE(form.MspPath, At("named.MSP"));
        QCOMPARE(IsModified, std::int16_t{-1});
    }

    void saveOverALongerFileKeepsItsTail()
    {
        const QByteArray original = ImageBytes(RecordWithSamples(4)) + QByteArray(356, '\x7f');
        WriteFile(At("long.msp"), original);
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        Open(form, dialogs, At("long.msp"));
        form.Record.Volume[1] = 1;
        form.MnuSave->trigger();

        const QByteArray saved = ReadFile(At("long.msp"));
        QCOMPARE(saved.size(), 3000);
        QCOMPARE(saved.mid(2644), original.mid(2644));
        QCOMPARE(saved.at(660), '\x01');
    }

    void saveWritesTheOpenedFileInPlace()
    {
        WriteFile(At("linked.msp"), ImageBytes(RecordWithSamples(2)));
        QVERIFY(QFile::link(At("linked.msp"), At("shortcut.msp")));
        QVERIFY(::link(QFile::encodeName(At("linked.msp")).constData(),
                       QFile::encodeName(At("second-name.msp")).constData()) == 0);
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        Open(form, dialogs, At("shortcut.msp"));
        form.Record.Volume[1] = 1;
        form.MnuSave->trigger();

        const QByteArray saved = ImageBytes(form.Record);
        QCOMPARE(ReadFile(At("second-name.msp")), saved);
        QVERIFY(QFileInfo(At("shortcut.msp")).isSymLink());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void saveFailureIsReportedAndChangesNothing()
    {
        WriteFile(At("good.msp"), ImageBytes(RecordWithSamples(1)));
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        Open(form, dialogs, At("good.msp"));
        IsModified = -1;

        dialogs.choices.enqueue({At("no/such/folder.msp")});
        form.MnuSaveAs->trigger();

        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().text.contains(At("no/such/folder.msp")));
        QVERIFY(dialogs.messages.first().text.contains(QStringLiteral("No such file or directory")));
        QCOMPARE(form.MspPath, At("no/such/folder.msp"));
        QCOMPARE(IsModified, std::int16_t{-1});
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void aSaveAfterAFailedSaveAsLeavesTheOpenedFileAlone()
    {
        const QByteArray templateBytes = ImageBytes(RecordWithSamples(2));
        WriteFile(At("template.msp"), templateBytes);
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        Open(form, dialogs, At("template.msp"));
        form.Record.Volume[1] = 1;
        IsModified = -1;

        dialogs.choices.enqueue({At("refused/copy.msp")});
        form.MnuSaveAs->trigger();
        form.MnuSave->trigger();

        QCOMPARE(ReadFile(At("template.msp")), templateBytes);
        QCOMPARE(form.MspPath, At("refused/copy.msp"));
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages.last().text.contains(At("refused/copy.msp")));
        QCOMPARE(IsModified, std::int16_t{-1});
    }

    // Each command that asks to save stops on Cancel, and on a Save As
    // dialog cancelled after Yes: nothing saved, nothing discarded.
    void cancelAtThePromptStopsTheCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("hasPath");
        QTest::addColumn<QList<int>>("answers");
        for (const char *command : {"New", "Open", "close", "Quit", "keyboard edge"}) {
            QTest::addRow("%s, Cancel", command) << command << true << QList<int>{MsgCancel};
            QTest::addRow("%s, Yes, Save As cancelled", command) << command << false << QList<int>{MsgYes};
        }
    }

    void cancelAtThePromptStopsTheCommand()
    {
        QFETCH(QString, command);
        QFETCH(bool, hasPath);
        QFETCH(QList<int>, answers);
        const QByteArray onDisk = ImageBytes(RecordWithSamples(2));
        WriteFile(At("kept.msp"), onDisk);
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        form.show();
        Open(form, dialogs, At("kept.msp"));
        if (!hasPath) form.MspPath.clear();
        form.List1->SetListIndex(0);
        form.Record.Volume[1] = 1;
        IsModified = -1;
        const QByteArray edited = ImageBytes(form.Record);
        const qsizetype dialogsBefore = dialogs.requests.size();
        for (int answer : answers) dialogs.answers.enqueue(answer);
        if (!hasPath) dialogs.choices.enqueue({});  // the Save As dialog is cancelled

        bool exited = false;
        if (command == "New") form.MnuNew->trigger();
        if (command == "Open") form.MnuOuvrir->trigger();
        if (command == "close") QVERIFY(!form.close());
        if (command == "Quit") exited = QuitWasRun(form);
        if (command == "keyboard edge") DoubleClickKeyboardEdge(form);

        QVERIFY(!exited);
        QVERIFY(form.isVisible());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().style, MsgStyle::YesNoCancelQuestion);
        QCOMPARE(dialogs.requests.size(), dialogsBefore + (hasPath ? 0 : 1));  // no Open dialog
        QCOMPARE(ImageBytes(form.Record), edited);
        QCOMPARE(form.MspPath, hasPath ? At("kept.msp") : QString());
        QCOMPARE(IsModified, std::int16_t{-1});
        QCOMPARE(ReadFile(At("kept.msp")), onDisk);
    }

    void closingGoesOnAfterNoOrACompletedSave_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        for (const char *command : {"close", "Quit", "keyboard edge"}) {
            QTest::addRow("%s, No", command) << command << MsgNo;
            QTest::addRow("%s, Yes", command) << command << MsgYes;
        }
    }

    void closingGoesOnAfterNoOrACompletedSave()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        WriteFile(At("ends.msp"), ImageBytes(RecordWithSamples(2)));
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        form.show();
        Open(form, dialogs, At("ends.msp"));
        form.List1->SetListIndex(0);
        form.Record.Volume[1] = 1;
        IsModified = -1;
        const QByteArray edited = ImageBytes(form.Record);
        dialogs.answers.enqueue(answer);

        bool ended = false;
        if (command == "close") ended = form.close();
        if (command == "Quit") ended = QuitWasRun(form);
        if (command == "keyboard edge") {
            DoubleClickKeyboardEdge(form);
            ended = !form.isVisible();
        }

        QVERIFY(ended);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(ReadFile(At("ends.msp")) == edited, answer == MsgYes);
    }

    // As with Windows' file dialogs, the chosen files' folder becomes the
    // working folder, where a document without a path finds its samples.
    void theChosenFolderBecomesTheWorkingFolder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("follows");
        QTest::newRow("Open") << "Open" << "chosen/a.msp" << true;
        QTest::newRow("Save As") << "Save As" << "chosen/b.msp" << true;
        QTest::newRow("Add Wav Sample") << "Add" << "chosen/a.wav" << true;
        QTest::newRow("Open cancelled") << "Open" << "" << false;
        QTest::newRow("Add cancelled") << "Add" << "" << false;
    }

    void theChosenFolderBecomesTheWorkingFolder()
    {
        QFETCH(QString, command);
        QFETCH(QString, chosen);
        QFETCH(bool, follows);
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("chosen")));
        WriteFile(At("chosen/a.msp"), ImageBytes(RecordWithSamples(1)));
        WriteFile(At("chosen/a.wav"), {});
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir::rootPath()));
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        dialogs.choices.enqueue(chosen.isEmpty() ? QStringList() : QStringList{At(chosen)});
        if (command == "Open") form.MnuOuvrir->trigger();
        if (command == "Save As") form.MnuSaveAs->trigger();
        if (command == "Add") QTest::mouseClick(form.Command9, Qt::LeftButton);
        const QString now = QDir::currentPath();
        QDir::setCurrent(previous);

        const QString expected = follows ? QFileInfo(At("chosen")).canonicalFilePath() : QDir::rootPath();
        QCOMPARE(QFileInfo(now).canonicalFilePath(), expected);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void newClearsThePathAndAsksFirst()
    {
        WriteFile(At("doc.msp"), ImageBytes(RecordWithSamples(2)));
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        Open(form, dialogs, At("doc.msp"));
        IsModified = -1;

        dialogs.answers.enqueue(MsgNo);
        form.MnuNew->trigger();

        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().text,
                 QStringLiteral("The file was modified.\r\n\r\nDo you want to save the modifications ?"));
        QCOMPARE(dialogs.messages.first().style, MsgStyle::YesNoCancelQuestion);
        QCOMPARE(dialogs.messages.first().title, QStringLiteral("Quorvel"));
        QCOMPARE(form.MspPath, QString());
        QCOMPARE(form.List1->count(), 0);
        QCOMPARE(IsModified, std::int16_t{0});
        QCOMPARE(ReadFile(At("doc.msp")), ImageBytes(RecordWithSamples(2)));
    }

    void closingAsksToSave()
    {
        ScriptedDialogs dialogs;
        auto *form = new Form1(dialogs);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        QVERIFY(form->close());  // nothing to save: no question
        QVERIFY(dialogs.messages.isEmpty());

        form->show();
        IsModified = -1;
        dialogs.answers.enqueue(MsgYes);
        dialogs.choices.enqueue({At("closing.msp")});
        QVERIFY(form->close());
        QCOMPARE(ReadFile(At("closing.msp")).size(), 2644);

        form->show();
        IsModified = -1;
        dialogs.answers.enqueue(MsgNo);
        QVERIFY(form->close());
        delete form;
    }

    void aFailedSaveAtClosingKeepsTheWindowOpen()
    {
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        form.show();
        IsModified = -1;
        dialogs.answers.enqueue(MsgYes);
        dialogs.choices.enqueue({At("missing-folder/x.msp")});
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(IsModified, std::int16_t{-1});
    }

    void quitWithNothingToSaveEndsWithoutAsking()
    {
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        form.show();
        QVERIFY(QuitWasRun(form));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void aboutShowsTheVersion()
    {
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        form.MnuAbout->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().text,
                 QStringLiteral("Quorvel for Ketron SD1\r\n\r\nV1.00    Uncompleted Version !!!"));
        QCOMPARE(dialogs.messages.first().style, MsgStyle::Ok);
        QCOMPARE(dialogs.messages.first().title, QStringLiteral("Quorvel"));
    }

    void windowLooksAsDesigned()
    {
        ScriptedDialogs dialogs;
        Form1 form(dialogs);
        QCOMPARE(form.windowTitle(), QStringLiteral("   Quorvel for KETRON SD1   By Velmora"));
        QVERIFY(!form.windowIcon().isNull());
        QCOMPARE(form.MnuFichier->title(), QStringLiteral("&File"));
        QCOMPARE(form.MnuSaveAs->text(), QStringLiteral("Save &As..."));
        QCOMPARE(form.MnuAbout->text(), QStringLiteral("A&bout"));
        for (const char *name : {"List1", "Text17", "Label33", "Command9", "Picture2", "Frame1", "Text14"})
            QVERIFY2(form.findChild<QWidget *>(QLatin1String(name)), name);
        QVERIFY(form.List2->isHidden());
        QVERIFY(form.List3->isHidden());
    }
};
QUORVEL_TEST(DocumentCommandsTest);

#include "DocumentCommandsTest.moc"
