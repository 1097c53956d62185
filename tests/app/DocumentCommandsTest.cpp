/*
 * Drives the File commands of the main window, and the ways of opening, adding and closing that
 * touch the document, against real files in temporary folders. A test queues its answers and
 * chosen paths first and then triggers the command, which takes them while it runs. Afterwards it
 * compares the recorded messages and requests, the path and modified mark of the document, and the
 * bytes on disk. Records are compared as images of 2644 bytes, so a change in a reserved byte is
 * caught as well.
 */
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "msp/MspDefaults.h"
#include "pickers/NotePicker.h"
#include "support/Files.h"
#include "support/PickerDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QLabel>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QDropEvent>
#include <QUrl>
#include <QPushButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// Takes the bytes by value, so the caller's array stays as it was and one valid image can serve
// several table rows. The offset must lie inside the array.
QByteArray WithByte(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

}  // namespace

class DocumentCommandsTest : public QObject {
    Q_OBJECT
private:
    // Shared by all tests and data rows of the class. Tests that create links or depend on fresh
    // files make a folder of their own.
    QTemporaryDir dir;
    QString At(const QString &name) const { return dir.filePath(name); }

    // Runs Quit inside an event loop; true when Quit ended that loop.
    static bool QuitWasRun(MainWindow &form)
    {
        // Ends the loop with code 1 if Quit has not ended it within 200 ms. As a local object the
        // timer is gone when the function returns, so it cannot stop a later loop.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        // A timer of 0 ms fires only once the loop below runs. Triggered before exec(), Quit would
        // have no loop to end.
        QTimer::singleShot(0, Widget<QAction>(form, "MnuEnd"), &QAction::trigger);
        giveUp.start(200);
        // Code 0 stands for Quit and 1 for the timer, for example when the user cancelled at the
        // prompt.
        return QCoreApplication::exec() == 0;
    }

    // Opens the keyboard from START and double-clicks its bare right edge.
    static void DoubleClickKeyboardEdge(MainWindow &form)
    {
        // Set up before the click, since the picker is worked while the click that opened it is
        // still being handled.
        picker_driver::WhenOpen<NotePicker>([](NotePicker &keyboard) {
            // The last column of pixels is width - 1, as they count from 0; half the height keeps
            // the point clear of the corners.
            const QPoint onEdge(keyboard.width() - 1, keyboard.height() / 2);
            QTest::mouseDClick(&keyboard, Qt::LeftButton, {}, onEdge);
        });
        QTest::mouseClick(Widget<ValueBox>(form, "Text15"), Qt::LeftButton);
        // The picker must be closed by now, or it would go on blocking the main window.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Queues the path and triggers Open. If the document is modified, the caller has to queue an
    // answer to the save question before this, because that question comes first.
    void Open(MainWindow &form, ScriptedDialogs &dialogs, const QString &path)
    {
        dialogs.choices.enqueue({path});
        Widget<QAction>(form, "MnuOuvrir")->trigger();
    }

private slots:

    void openShowsTheDocumentAndSavesItBackByteForByte()
    {
        msp::MspRecord record = RecordWithSamples(3);
        // Bytes that the editor gives no meaning to, and a name padded with zeros instead of
        // blanks. Any tidying on load or save would make the written file differ from the
        // original.
        record.Reserved06 = 0x5A;
        record.Reserved15 = {1, 2, 3, 4};
        record.SampleName[2] = {'A', 'B', '\0', '\0', '\0', '\0', '\0', '\0'};
        const QByteArray original = ImageBytes(record);
        WriteFile(At("in.msp"), original);

        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        // Read before opening, because choosing a file moves the working folder.
        const QString startFolder = QDir::currentPath();
        Open(form, dialogs, At("in.msp"));

        QCOMPARE(form.document().path(), At("in.msp"));
        QCOMPARE(Widget<ClickLabel>(form, "Label25")->text(), QStringLiteral("3 SAMPLES"));
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 3);
        // The list shows the name with its padding, eight characters in all.
        QCOMPARE(Widget<ListBox>(form, "List1")->ItemText(0), QStringLiteral("S1      "));
        QVERIFY(!form.document().isModified());
        QCOMPARE(dialogs.requests.first().mode, FileDialogRequest::Mode::Open);
        QCOMPARE(dialogs.requests.first().folder, startFolder);

        dialogs.choices.enqueue({At("out.msp")});
        Widget<QAction>(form, "MnuSaveAs")->trigger();
        QCOMPARE(ReadFile(At("out.msp")), original);
        QCOMPARE(form.document().path(), At("out.msp"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void openAnyFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("label");
        // The number of rows in the list, which can be lower than the count shown by the label.
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("warned");

        const QByteArray valid = ImageBytes(RecordWithSamples(2));
        QTest::newRow("empty") << QByteArray() << "0 SAMPLES" << 0 << true;
        QTest::newRow("1 byte") << QByteArray("K") << "0 SAMPLES" << 0 << true;
        // One byte short of a full record: the file still opens, and the missing last byte is read
        // as zero.
        QTest::newRow("2643 bytes") << valid.left(2643) << "2 SAMPLES" << 2 << false;
        QTest::newRow("2644 bytes") << valid << "2 SAMPLES" << 2 << false;
        // 2644 + 356 = 3000 bytes; what follows the record does not disturb the opening.
        QTest::newRow("3000 bytes") << valid + QByteArray(356, 'x') << "2 SAMPLES" << 2 << false;
        // Offset 5 is the last character of "KMSP00", so the file starts with "KMSP01".
        QTest::newRow("wrong magic") << WithByte(valid, 5, '1') << "0 SAMPLES" << 0 << true;
        QTest::newRow("magic in lower case") << WithByte(valid, 0, 'k') << "0 SAMPLES" << 0 << true;
        // Byte 7 holds the number of samples. The label shows it as it stands in the file, while
        // the list stops at the 64 samples there is room for.
        QTest::newRow("count 65") << WithByte(valid, 7, 65) << "65 SAMPLES" << 64 << false;
        // The highest value of the byte. The label must read 255, so the byte has to be taken as
        // unsigned.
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
        MainWindow form(dialogs);
        // The mark tells the two outcomes apart: a file that opens clears it, a refused one leaves
        // it. It also brings up the save question, which is answered with No.
        form.document().markModified();
        dialogs.answers.enqueue(MsgNo);
        Open(form, dialogs, At("any.msp"));

        QCOMPARE(Widget<ClickLabel>(form, "Label25")->text(), label);
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), listed);
        // A file that is no MSP file leaves the new document as it was.
        QCOMPARE(form.document().isModified(), warned);
        QCOMPARE(form.document().path(), warned ? QString() : At("any.msp"));
        // The save question is the first message, so a warning makes two. A file that opens leaves
        // just the question, and the size check keeps the other comparisons from being tried.
        const bool sawWarning = dialogs.messages.size() == 2
            && dialogs.messages.last().text == QStringLiteral("This is not a valid Ketron MSP file !")
            && dialogs.messages.last().style == MsgStyle::OkExclamation
            && dialogs.messages.last().title == QStringLiteral("Quorvel");
        QCOMPARE(sawWarning, warned);
        // The record holds the file's bytes, zero where the file stops short.
        const QByteArray expected = warned ? ImageBytes(msp::NewRecord()) : (bytes + QByteArray(2644, '\0')).left(2644);
        QCOMPARE(ImageBytes(form.document().record()), expected);
    }

    // However it is opened, a file that is no MSP file is warned about and
    // never becomes the document: the open kit stays as it was, and a later
    // Save writes the kit, not the file.
    void aFileThatIsNoMspFileNeverBecomesTheDocument_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("bytes");
        // The length 16 is given because the text contains zero bytes, at which a plain C string
        // would end. With the 28 bytes added the file has 44.
        const QByteArray wav = QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16) + QByteArray(28, '\x01');
        // Three ways of opening with three contents each make nine rows; the way is part of the
        // row name, so the names stay distinct.
        for (const char *how : {"Open", "command line", "drop"}) {
            QTest::addRow("%s, a WAV file", how) << how << wav;
            QTest::addRow("%s, 9 bytes of text", how) << how << QByteArray("notes.txt");
            QTest::addRow("%s, empty", how) << how << QByteArray();
        }
    }

    void aFileThatIsNoMspFileNeverBecomesTheDocument()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, bytes);
        WriteFile(At("kit.msp"), ImageBytes(RecordWithSamples(3)));
        WriteFile(At("wrong.msp"), bytes);
        WriteFile(At("added.wav"), {});
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        Open(form, dialogs, At("kit.msp"));
        // A selection and an added sample give the document a state that a half-done opening would
        // disturb: a selected row, four samples in place of three, and an undo step.
        Widget<ListBox>(form, "List1")->SetListIndex(1);
        dialogs.choices.enqueue({At("added.wav")});
        QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
        // Taken after the sample was added; this is what the document must still hold after the
        // refusal, and what Save must write.
        const QByteArray edited = ImageBytes(form.document().record());
        const int selected = Widget<ListBox>(form, "List1")->ListIndex();
        QVERIFY(form.document().isModified());

        // The menu and a drop ask to save first (No keeps the changes unsaved for now).
        const bool asks = how != "command line";
        // Opening by name from the command line asks nothing, so an answer queued for it would be
        // left over.
        if (asks) dialogs.answers.enqueue(MsgNo);
        if (how == "Open") Open(form, dialogs, At("wrong.msp"));
        if (how == "command line") form.OpenFile(At("wrong.msp"));
        if (how == "drop") {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(At("wrong.msp"))});
            QDragEnterEvent enter(form.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&form, &enter);
            QDropEvent drop(form.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&form, &drop);
        }

        // A drop is answered first; what it opens, and any message, comes right after.
        QTRY_COMPARE(dialogs.messages.size(), asks ? 2 : 1);
        QCOMPARE(dialogs.messages.last().text, QStringLiteral("This is not a valid Ketron MSP file !"));
        QCOMPARE(dialogs.messages.last().style, MsgStyle::OkExclamation);
        // Which file, and why, as the command line says it.
        QCOMPARE(dialogs.messages.last().detail,
                 QStringLiteral("The file %1 is not an MSP file: it does not start with \"KMSP00\".")
                     .arg(QDir::toNativeSeparators(At("wrong.msp"))));
        QCOMPARE(form.document().path(), At("kit.msp"));
        QCOMPARE(ImageBytes(form.document().record()), edited);
        QCOMPARE(Widget<ListBox>(form, "List1")->ListIndex(), selected);
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 4);
        QVERIFY(form.document().isModified());
        // The undo step of the added sample must survive, so the refused file may not have reset
        // the history.
        QVERIFY(Widget<QAction>(form, "MnuUndo")->isEnabled());

        Widget<QAction>(form, "MnuSave")->trigger();
        // Save went to the kit: the refused file still has its own bytes.
        QCOMPARE(ReadFile(At("wrong.msp")), bytes);
        QCOMPARE(ReadFile(At("kit.msp")), edited);
        Widget<QAction>(form, "MnuUndo")->trigger();  // the history is the kit's own
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 3);
    }

    // Started with such a file, the program starts with a new document.
    void startedWithAFileThatIsNoMspFile()
    {
        const QByteArray text("notes.txt");
        WriteFile(At("notes.msp"), text);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.OpenFile(At("notes.msp"));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().text, QStringLiteral("This is not a valid Ketron MSP file !"));
        QCOMPARE(form.document().path(), QString());
        // The document equals a new one byte for byte, so nothing of the text was taken over.
        QCOMPARE(ImageBytes(form.document().record()), ImageBytes(msp::NewRecord()));
        QVERIFY(!form.document().isModified());

        // Sets the mark without changing the record, which is why the saved file below equals a
        // new record.
        form.document().markModified();
        dialogs.choices.enqueue({At("new.msp")});
        Widget<QAction>(form, "MnuSave")->trigger();  // asks for a name, as for any new document
        QCOMPARE(dialogs.requests.last().mode, FileDialogRequest::Mode::Save);
        QCOMPARE(ReadFile(At("notes.msp")), text);
        QCOMPARE(ReadFile(At("new.msp")), ImageBytes(msp::NewRecord()));
    }

    void openFailureKeepsTheDocumentAndItsPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.msp";
        // A folder whose name ends like a kit, so the failure has to come from reading it and not
        // from its name.
        QTest::newRow("directory") << "folder.msp";
    }

    void openFailureKeepsTheDocumentAndItsPath()
    {
        QFETCH(QString, name);
        // The folder is shared by both rows. On the second one it exists already, and mkdir just
        // returns false.
        QDir(dir.path()).mkdir(QStringLiteral("folder.msp"));
        WriteFile(At("first.msp"), ImageBytes(RecordWithSamples(1)));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        Open(form, dialogs, At("first.msp"));
        const QByteArray before = ImageBytes(form.document().record());

        Open(form, dialogs, At(name));

        QCOMPARE(form.document().path(), At("first.msp"));
        QCOMPARE(ImageBytes(form.document().record()), before);
        // The first kit is unmodified, so no save question comes and the one message is the report
        // of the failure.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().text.contains(At(name)), qPrintable(dialogs.messages.first().text));
        // Null means that no override cursor is set, so a wait cursor must have been taken back on
        // the failing path too.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void saveWithoutAPathAsksForOne()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().markModified();
        // Typed without an extension; the file and the path of the document both get ".MSP".
        dialogs.choices.enqueue({At("named")});
        Widget<QAction>(form, "MnuSave")->trigger();

        QCOMPARE(dialogs.requests.size(), 1);
        QCOMPARE(dialogs.requests.first().mode, FileDialogRequest::Mode::Save);
        QCOMPARE(ReadFile(At("named.MSP")), ImageBytes(msp::NewRecord()));
        QCOMPARE(form.document().path(), At("named.MSP"));
        QVERIFY(!form.document().isModified());

        form.document().markModified();
        dialogs.choices.enqueue({});  // cancel
        Widget<QAction>(form, "MnuSaveAs")->trigger();
        // Cancelling the dialog leaves the old path and the modified mark as they were.
        QCOMPARE(form.document().path(), At("named.MSP"));
        QVERIFY(form.document().isModified());
    }

    void saveOverALongerFileKeepsItsTail()
    {
        // 2644 bytes of record and 356 more make 3000. Save has to overwrite the front part and
        // leave the rest.
        const QByteArray original = ImageBytes(RecordWithSamples(4)) + QByteArray(356, '\x7f');
        WriteFile(At("long.msp"), original);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        Open(form, dialogs, At("long.msp"));
        form.document().change(QStringLiteral("VOLUME"), [](msp::MspRecord &record) { record.Volume[1] = 1; });
        Widget<QAction>(form, "MnuSave")->trigger();

        const QByteArray saved = ReadFile(At("long.msp"));
        QCOMPARE(saved.size(), 3000);
        QCOMPARE(saved.mid(2644), original.mid(2644));
        // Byte 660 is where Volume[1] lies in the image; it holds the 1 set above, so the edit did
        // reach the file.
        QCOMPARE(saved.at(660), '\x01');
    }

    void saveWritesTheOpenedFileInPlace()
    {
        WriteFile(At("linked.msp"), ImageBytes(RecordWithSamples(2)));
        QVERIFY(QFile::link(At("linked.msp"), At("shortcut.msp")));
        // A hard link is a second name for the same file. It shows the new bytes only if Save
        // writes into the existing file; writing a new file and renaming it over the old one would
        // leave this name with the old bytes.
        QVERIFY(::link(QFile::encodeName(At("linked.msp")).constData(),
                       QFile::encodeName(At("second-name.msp")).constData()) == 0);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        // Opened through the symbolic link, which must still be a link after the save and not be
        // replaced by a plain file.
        Open(form, dialogs, At("shortcut.msp"));
        form.document().change(QStringLiteral("VOLUME"), [](msp::MspRecord &record) { record.Volume[1] = 1; });
        Widget<QAction>(form, "MnuSave")->trigger();

        const QByteArray saved = ImageBytes(form.document().record());
        QCOMPARE(ReadFile(At("second-name.msp")), saved);
        QVERIFY(QFileInfo(At("shortcut.msp")).isSymLink());
        QVERIFY(dialogs.messages.isEmpty());
    }

    void saveFailureIsReportedAndChangesNothing()
    {
        WriteFile(At("good.msp"), ImageBytes(RecordWithSamples(1)));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        Open(form, dialogs, At("good.msp"));
        form.document().markModified();

        // The folder does not exist, so the file cannot be created and the system's reason has to
        // appear in the message.
        dialogs.choices.enqueue({At("no/such/folder.msp")});
        Widget<QAction>(form, "MnuSaveAs")->trigger();

        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().text.contains(At("no/such/folder.msp")));
        QVERIFY(dialogs.messages.first().text.contains(QStringLiteral("No such file or directory")));
        // The document takes the new name although nothing was written there, and therefore has to
        // stay modified.
        QCOMPARE(form.document().path(), At("no/such/folder.msp"));
        QVERIFY(form.document().isModified());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Save As over another file replaces it whole, in place; over the
    // document's own file it keeps what follows the record, as Save does.
    void saveAsOverAnExistingFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("size");
        QTest::newRow("another file") << "other.msp" << 2644;
        QTest::newRow("another file through a link") << "to-other.msp" << 2644;
        // At its own file the tail survives: 2644 + 100000 = 102644 bytes. Another file is cut
        // down to the record's 2644.
        QTest::newRow("its own file") << "kit.msp" << 102644;
        QTest::newRow("its own file through a link") << "to-kit.msp" << 102644;
    }

    void saveAsOverAnExistingFile()
    {
        QFETCH(QString, target);
        QFETCH(int, size);
        QTemporaryDir own;
        // Hides the member of the same name, so every path in this test lies in the row's own
        // folder. Creating the links would fail on the second row if the first row's were still
        // there.
        const auto At = [&own](const QString &name) { return own.filePath(name); };
        const QByteArray tail(100000, '\x5a');
        WriteFile(At("kit.msp"), ImageBytes(RecordWithSamples(2)) + tail);
        WriteFile(At("other.msp"), ImageBytes(RecordWithSamples(5)) + tail);
        // Rights that differ from the usual ones for a new file, so that a file made anew would
        // give itself away below.
        QVERIFY(QFile::setPermissions(At("other.msp"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(::link(QFile::encodeName(At("other.msp")).constData(),
                       QFile::encodeName(At("other-too.msp")).constData()) == 0);
        QVERIFY(QFile::link(At("other.msp"), At("to-other.msp")));
        QVERIFY(QFile::link(At("kit.msp"), At("to-kit.msp")));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        Open(form, dialogs, At("kit.msp"));
        form.document().change(QStringLiteral("VOLUME"), [](msp::MspRecord &record) { record.Volume[1] = 1; });
        const QByteArray image = ImageBytes(form.document().record());

        dialogs.choices.enqueue({At(target)});
        dialogs.answers.enqueue(MsgYes);  // replace it
        Widget<QAction>(form, "MnuSaveAs")->trigger();

        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.first().text.contains(QStringLiteral("Do you want to replace it ?")));
        const QByteArray saved = ReadFile(At(target));
        QCOMPARE(saved.size(), size);
        QCOMPARE(saved.left(2644), image);
        // For another file left(0) is empty, so nothing may follow the record; for its own file
        // the whole tail of 100000 bytes is compared.
        QCOMPARE(saved.mid(2644), tail.left(size - 2644));
        QVERIFY(QFileInfo(At("to-other.msp")).isSymLink());
        if (target.contains(QStringLiteral("other"))) {
            QCOMPARE(ReadFile(At("other-too.msp")), saved);  // the same file, written in place
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(At("other.msp")).constData(), &st), 0);
            // The mask drops the file type and keeps the permission bits. 0640 is what was set
            // above: the owner reads and writes, the group reads.
            QCOMPARE(st.st_mode & 07777, 0640u);
        }
    }

    // A name that does not hold the document leaves it modified until a save
    // succeeds: undoing back to the last saved state does not make it clean.
    void aFailedSaveAsLeavesTheDocumentModified_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("after an edit, undone") << true;
        QTest::newRow("unedited") << false;
    }

    void aFailedSaveAsLeavesTheDocumentModified()
    {
        QFETCH(bool, edited);
        QTemporaryDir own;
        const auto At = [&own](const QString &name) { return own.filePath(name); };
        WriteFile(At("kit.msp"), ImageBytes(RecordWithSamples(2)));
        WriteFile(At("added.wav"), {});
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        Open(form, dialogs, At("kit.msp"));
        if (edited) {
            // Adds a third sample, so that the undo below has a step to take back to the two
            // samples of the opened kit.
            dialogs.choices.enqueue({At("added.wav")});
            QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
        }

        dialogs.choices.enqueue({At("no/such/folder.msp")});
        Widget<QAction>(form, "MnuSaveAs")->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        if (edited) Widget<QAction>(form, "MnuUndo")->trigger();

        // Two samples in both rows: the edit was undone, or there was none. The record equals the
        // opened kit, yet the document has to count as modified.
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 2);
        QVERIFY(form.document().isModified());
        QCOMPARE(Widget<QLabel>(form, "StatusModified")->text(), QStringLiteral("Unsaved changes"));
        // Cancel keeps the window open, so the test can go on with it.
        dialogs.answers.enqueue(MsgCancel);
        QVERIFY(!form.close());  // closing asks
        // The report of the failed save and the question at closing.
        QCOMPARE(dialogs.messages.size(), 2);

        // A save that succeeds makes it clean again.
        dialogs.choices.enqueue({At("saved.msp")});
        Widget<QAction>(form, "MnuSaveAs")->trigger();
        QVERIFY(!form.document().isModified());
        QCOMPARE(Widget<QLabel>(form, "StatusModified")->text(), QStringLiteral("No unsaved changes"));
    }

    // Saving changes nothing shown: the selected sample and its boxes stay.
    void saveKeepsTheSelectedSampleShown_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Save") << "Save";
        QTest::newRow("Save As") << "Save As";
    }

    void saveKeepsTheSelectedSampleShown()
    {
        QFETCH(QString, command);
        WriteFile(At("shown.msp"), ImageBytes(RecordWithSamples(3)));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        Open(form, dialogs, At("shown.msp"));
        Widget<ListBox>(form, "List1")->SetListIndex(1);
        // A snapshot of every value box, taken before the command and compared as a whole
        // afterwards.
        QStringList shown;
        for (ValueBox *box : form.ValueBoxes()) shown << box->text();
        // Makes sure that the boxes show a sample; two lists of empty texts would be equal as
        // well.
        QVERIFY(!Widget<ValueBox>(form, "Text17")->text().isEmpty());

        if (command == "Save") Widget<QAction>(form, "MnuSave")->trigger();
        if (command == "Save As") {
            dialogs.choices.enqueue({At("shown-too.msp")});
            Widget<QAction>(form, "MnuSaveAs")->trigger();
        }

        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(Widget<ListBox>(form, "List1")->ListIndex(), 1);
        QStringList after;
        for (ValueBox *box : form.ValueBoxes()) after << box->text();
        QCOMPARE(after, shown);
    }

    // A name that is no UTF-8 text (Latin-1 "caf\xe9") reaches the program
    // with U+FFFD in its place: such a file is named and left alone.
    void aFileNameThatIsNoUtf8TextIsReported_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Open") << "Open";
        QTest::newRow("command line") << "command line";
        QTest::newRow("Add Wav Sample") << "Add";
    }

    void aFileNameThatIsNoUtf8TextIsReported()
    {
        QFETCH(QString, command);
        // Put together from raw bytes, because the byte 0xE9 followed by a dot is not valid UTF-8.
        const QByteArray raw = QFile::encodeName(dir.path()) + (command == "Add" ? "/caf\xe9.wav" : "/caf\xe9.msp");
        // Created with the system call, which takes the bytes as they are, while QFile would
        // encode a name given as text.
        const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        // The content is a valid kit, so for the two ways of opening nothing but the name can be
        // the reason for a refusal.
        const QByteArray image = ImageBytes(RecordWithSamples(1));
        QCOMPARE(::write(fd, image.constData(), std::size_t(image.size())), ssize_t(image.size()));
        ::close(fd);
        const QString path = QFile::decodeName(raw);
        WriteFile(At("kit.msp"), ImageBytes(RecordWithSamples(2)));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        Open(form, dialogs, At("kit.msp"));
        const QByteArray before = ImageBytes(form.document().record());

        if (command == "Open") Open(form, dialogs, path);
        if (command == "command line") form.OpenFile(path);
        if (command == "Add") {
            dialogs.choices.enqueue({path});
            QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
        }

        QCOMPARE(dialogs.messages.size(), 1);
        const QString text = dialogs.messages.first().text;
        QVERIFY2(text.contains(path) && text.contains(QStringLiteral("not UTF-8")), qPrintable(text));
        QCOMPARE(dialogs.messages.first().style, MsgStyle::OkExclamation);
        QCOMPARE(ImageBytes(form.document().record()), before);
        QCOMPARE(form.document().path(), At("kit.msp"));
        QVERIFY(!form.document().isModified());
        // No undo step means that the refused file was not recorded as an edit either.
        QVERIFY(!Widget<QAction>(form, "MnuUndo")->isEnabled());
        ::unlink(raw.constData());
    }

    void aSaveAfterAFailedSaveAsLeavesTheOpenedFileAlone()
    {
        const QByteArray templateBytes = ImageBytes(RecordWithSamples(2));
        WriteFile(At("template.msp"), templateBytes);
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        Open(form, dialogs, At("template.msp"));
        form.document().change(QStringLiteral("VOLUME"), [](msp::MspRecord &record) { record.Volume[1] = 1; });
        form.document().markModified();

        // The folder "refused" does not exist, so this save fails, and the Save that follows goes
        // to the same name and fails too.
        dialogs.choices.enqueue({At("refused/copy.msp")});
        Widget<QAction>(form, "MnuSaveAs")->trigger();
        Widget<QAction>(form, "MnuSave")->trigger();

        // The opened template must not be the fallback: its bytes are still those from before the
        // edit.
        QCOMPARE(ReadFile(At("template.msp")), templateBytes);
        QCOMPARE(form.document().path(), At("refused/copy.msp"));
        // One failure for Save As and one for Save. The second must name the new path, which shows
        // where Save was heading.
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages.last().text.contains(At("refused/copy.msp")));
        QVERIFY(form.document().isModified());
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
            // Without a path, Yes leads to the Save As dialog, which is then cancelled. With a
            // path, Yes would simply save, so the two cases need different documents.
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
        MainWindow form(dialogs);
        form.show();
        Open(form, dialogs, At("kept.msp"));
        // Starting again with the same record keeps the content but drops the path.
        if (!hasPath) form.document().start(form.document().record());
        // A sample is selected because the row for the keyboard edge opens the keyboard from that
        // sample's START box.
        Widget<ListBox>(form, "List1")->SetListIndex(0);
        form.document().change(QStringLiteral("VOLUME"), [](msp::MspRecord &record) { record.Volume[1] = 1; });
        form.document().markModified();
        const QByteArray edited = ImageBytes(form.document().record());
        // Opening the kit above has already made a request, so only the difference counts.
        const qsizetype dialogsBefore = dialogs.requests.size();
        for (int answer : answers) dialogs.answers.enqueue(answer);
        if (!hasPath) dialogs.choices.enqueue({});  // the Save As dialog is cancelled

        bool exited = false;
        if (command == "New") Widget<QAction>(form, "MnuNew")->trigger();
        if (command == "Open") Widget<QAction>(form, "MnuOuvrir")->trigger();
        if (command == "close") QVERIFY(!form.close());
        if (command == "Quit") exited = QuitWasRun(form);
        if (command == "keyboard edge") DoubleClickKeyboardEdge(form);

        QVERIFY(!exited);
        QVERIFY(form.isVisible());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().style, MsgStyle::YesNoCancelQuestion);
        // Cancel opens no further dialog; Yes without a path opens the Save As dialog. One more
        // than that would mean the command went on.
        QCOMPARE(dialogs.requests.size(), dialogsBefore + (hasPath ? 0 : 1));  // no Open dialog
        QCOMPARE(ImageBytes(form.document().record()), edited);
        QCOMPARE(form.document().path(), hasPath ? At("kept.msp") : QString());
        QVERIFY(form.document().isModified());
        QCOMPARE(ReadFile(At("kept.msp")), onDisk);
    }

    void closingGoesOnAfterNoOrACompletedSave_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        // Only commands that close the window or end the program; New and Open would leave it
        // open.
        for (const char *command : {"close", "Quit", "keyboard edge"}) {
            QTest::addRow("%s, No", command) << command << MsgNo;
            QTest::addRow("%s, Yes", command) << command << MsgYes;
        }
    }

    void closingGoesOnAfterNoOrACompletedSave()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        // Written again for each row, since a row that answers Yes saves its edit over it.
        WriteFile(At("ends.msp"), ImageBytes(RecordWithSamples(2)));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        Open(form, dialogs, At("ends.msp"));
        Widget<ListBox>(form, "List1")->SetListIndex(0);
        form.document().change(QStringLiteral("VOLUME"), [](msp::MspRecord &record) { record.Volume[1] = 1; });
        form.document().markModified();
        const QByteArray edited = ImageBytes(form.document().record());
        dialogs.answers.enqueue(answer);

        bool ended = false;
        if (command == "close") ended = form.close();
        if (command == "Quit") ended = QuitWasRun(form);
        if (command == "keyboard edge") {
            DoubleClickKeyboardEdge(form);
            // This route has no return value to ask, so the window no longer being visible shows
            // that it was closed.
            ended = !form.isVisible();
        }

        QVERIFY(ended);
        QCOMPARE(dialogs.messages.size(), 1);
        // True on both sides after Yes, false on both after No: the edit reaches the file exactly
        // when it was to be saved.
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
        // Starts from the root folder, which differs from the chosen one, so a change and the lack
        // of one can be told apart.
        QVERIFY(QDir::setCurrent(QDir::rootPath()));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        // An empty list stands for a cancelled dialog.
        dialogs.choices.enqueue(chosen.isEmpty() ? QStringList() : QStringList{At(chosen)});
        if (command == "Open") Widget<QAction>(form, "MnuOuvrir")->trigger();
        if (command == "Save As") Widget<QAction>(form, "MnuSaveAs")->trigger();
        if (command == "Add") QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
        const QString now = QDir::currentPath();
        // Put back before the checks: a failing check returns at once and would leave the later
        // tests in the wrong folder.
        QDir::setCurrent(previous);

        const QString expected = follows ? QFileInfo(At("chosen")).canonicalFilePath() : QDir::rootPath();
        // Both sides are resolved first, since the temporary folder may be reached through a
        // symbolic link while the system reports the real path.
        QCOMPARE(QFileInfo(now).canonicalFilePath(), expected);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void newClearsThePathAndAsksFirst()
    {
        WriteFile(At("doc.msp"), ImageBytes(RecordWithSamples(2)));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        Open(form, dialogs, At("doc.msp"));
        // The mark alone brings up the question; the record still equals the file.
        form.document().markModified();

        // No lets New go on without saving: the document becomes empty and loses its path, and the
        // file is left as it was.
        dialogs.answers.enqueue(MsgNo);
        Widget<QAction>(form, "MnuNew")->trigger();

        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.first().text,
                 QStringLiteral("The file was modified.\r\n\r\nDo you want to save the modifications ?"));
        QCOMPARE(dialogs.messages.first().style, MsgStyle::YesNoCancelQuestion);
        QCOMPARE(dialogs.messages.first().title, QStringLiteral("Quorvel"));
        QCOMPARE(form.document().path(), QString());
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 0);
        QVERIFY(!form.document().isModified());
        QCOMPARE(ReadFile(At("doc.msp")), ImageBytes(RecordWithSamples(2)));
    }

    void closingAsksToSave()
    {
        ScriptedDialogs dialogs;
        auto *form = new MainWindow(dialogs);
        // The same window is closed three times, so closing must not delete it; the test does that
        // at the end.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        QVERIFY(form->close());  // nothing to save: no question
        QVERIFY(dialogs.messages.isEmpty());

        form->show();
        form->document().markModified();
        dialogs.answers.enqueue(MsgYes);
        // The document has no path, so Yes needs a name from the Save As dialog.
        dialogs.choices.enqueue({At("closing.msp")});
        QVERIFY(form->close());
        QCOMPARE(ReadFile(At("closing.msp")).size(), 2644);

        form->show();
        form->document().markModified();
        // The document now has the path from the save before, but No closes the window without
        // writing.
        dialogs.answers.enqueue(MsgNo);
        QVERIFY(form->close());
        delete form;
    }

    void aFailedSaveAtClosingKeepsTheWindowOpen()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        form.document().markModified();
        dialogs.answers.enqueue(MsgYes);
        // Yes alone is not enough to close: the folder is missing, the save fails, and closing has
        // to stop so that the changes are not lost.
        dialogs.choices.enqueue({At("missing-folder/x.msp")});
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QVERIFY(form.document().isModified());
    }

    void quitWithNothingToSaveEndsWithoutAsking()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        QVERIFY(QuitWasRun(form));
        // A new document is unmodified, so Quit goes through without a question.
        QVERIFY(dialogs.messages.isEmpty());
    }

    void aboutShowsTheVersion()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        Widget<QAction>(form, "MnuAbout")->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        // The text is compared in full, including its line breaks, so a change of the version text
        // needs a change here.
        QCOMPARE(dialogs.messages.first().text,
                 QStringLiteral("Quorvel for Ketron SD1\r\n\r\nV1.00    Uncompleted Version !!!"));
        QCOMPARE(dialogs.messages.first().style, MsgStyle::Ok);
        QCOMPARE(dialogs.messages.first().title, QStringLiteral("Quorvel"));
    }

    void windowLooksAsDesigned()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        QCOMPARE(form.windowTitle(), QStringLiteral("   Quorvel for KETRON SD1   By Velmora"));
        // The icon comes once the window has been drawn.
        form.show();
        QTRY_VERIFY(!form.windowIcon().isNull());
        QCOMPARE(Widget<QMenu>(form, "MnuFichier")->title(), QStringLiteral("&File"));
        QCOMPARE(Widget<QAction>(form, "MnuSaveAs")->text(), QStringLiteral("Save &As..."));
        QCOMPARE(Widget<QAction>(form, "MnuAbout")->text(), QStringLiteral("A&bout"));
        // Looks the widgets up by object name. The tests find them by these names, so renaming one
        // breaks more than this check.
        for (const char *name : {"List1", "Text17", "Label33", "Command9", "Picture2", "Frame1", "Text14"})
            QVERIFY2(form.findChild<QWidget *>(QLatin1String(name)), name);
        QVERIFY(Widget<ListBox>(form, "List2")->isHidden());
        QVERIFY(Widget<ListBox>(form, "List3")->isHidden());
    }
};
// The moc output of the class is included after it, as the class is declared in a source file.
QUORVEL_TEST(DocumentCommandsTest);

#include "DocumentCommandsTest.moc"
