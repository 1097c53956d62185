/*
 * Checks what the window shows for the selected sample: the fifteen value boxes, and the WAV path
 * found for the sample's stored name. A test builds a record, hands it to the document with
 * start(), selects a row in List1 and then reads the box texts or WavPath. The document's path
 * matters as much as the record, because the name is looked up in that file's folder, or in the
 * working folder when there is no path. Rows count from 0 and record slots from 1, so row 1 shows
 * slot 2.
 */
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "msp/SampleSlots.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

// The fifteen sample boxes in the order the view fills them.
QStringList SampleBoxes(const MainWindow &form)
{
    // The result is a plain list, so one comparison covers all the boxes and a mismatch is
    // reported by its position.
    QStringList texts;
    for (const ValueBox *box :
         Widgets<ValueBox>(form, {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text28", "Text29",
                                  "Text30", "Text31", "Text32", "Text33", "Text34", "Text35", "Text36"}))
        texts << box->text();
    return texts;
}

// The order follows SampleBoxes, not the layout on screen. The last two entries are Text35 and
// then Text36, so the low nibble of Dcf (4) comes before the high one (3).
const QStringList NewSlotTexts = {"C#-2", "G8", "127", "STANDARD", "C3", "0", "0", "99",
                                  "0",    "0",  "127", "1",        "4",  "4", "3"};

// Works on a copy of the record and starts the document again with its present path. A test that
// needs a folder must therefore set the path first; it is kept here.
void AddSamples(MainWindow &form, std::initializer_list<const char *> names)
{
    msp::MspRecord record = form.document().record();
    for (const char *name : names) {
        msp::SampleNameBytes bytes{};
        // At most eight characters are taken, and a shorter name leaves the remaining bytes zero
        // because the array was cleared.
        std::copy_n(name, std::min<std::size_t>(std::strlen(name), 8), bytes.begin());
        msp::AppendSample(record, bytes);
    }
    form.document().start(record, form.document().path());
}

}  // namespace

class SampleViewTest : public QObject {
    Q_OBJECT
private slots:

    void newSlotShowsItsDefaults()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        AddSamples(form, {"PIANO   "});
        Widget<ListBox>(form, "List1")->SetListIndex(0);
        QCOMPARE(SampleBoxes(form), NewSlotTexts);
    }

    // Puts values into slot 2 that the program's own defaults do not hold, and expects each to be
    // shown in some form. Nothing may fail or be clamped merely because a file came from
    // elsewhere.
    void foreignBytesShowWithoutFailing()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        AddSamples(form, {"A", "B"});
        msp::MspRecord r = form.document().record();
        r.StartKey[2] = 255;
        r.EndKey[2] = 255;
        r.Volume[2] = 200;
        r.Pitch[2] = {2, 42, 0};
        r.Attack[2] = 200;
        r.Decay[2] = 0;
        r.Sustain[2] = 5;
        r.Release[2] = 100;
        r.CutOff[2] = 1;
        r.Dca[2] = 0x57;
        r.Dcf[2] = 0x21;
        form.document().start(r);
        // Kept to show that selecting a sample with odd bytes leaves a box of the whole kit alone.
        const QString reverb = Widget<ValueBox>(form, "Text21")->text();

        Widget<ListBox>(form, "List1")->SetListIndex(1);

        // An end key of 255 is 21 octaves and 3 semitones above C-2, hence D#19, while the same
        // byte as start key reads INVALID. Attack 200 and release 100 come out as -73 and -4, not
        // held at 0. Dca 0x57 splits into 5 and 7; Dcf 0x21 gives 1 and then 2, as its low nibble
        // is listed first.
        QCOMPARE(SampleBoxes(form), (QStringList{"INVALID", "D#19", "200", "2", "C-2", "16", "-73", "99", "5", "-4",
                                                 "1", "5", "7", "1", "2"}));
        QCOMPARE(Widget<ValueBox>(form, "Text21")->text(), reverb);
    }

    void losingTheSelectionShowsNothing()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        AddSamples(form, {"PIANO"});
        Widget<ListBox>(form, "List1")->SetListIndex(0);
        // A marker no lookup could produce: if dropping the selection searched for a file again or
        // cleared the path, it would be gone.
        form.WavPath = QStringLiteral("kept");
        Widget<ListBox>(form, "List1")->SetListIndex(-1);
        QCOMPARE(SampleBoxes(form), NewSlotTexts);
        QCOMPARE(form.WavPath, QStringLiteral("kept"));
    }

    void arrowKeysRefreshTheBoxesAndWavPath()
    {
        QTemporaryDir dir;
        // The files are empty because the lookup goes by name; nothing here reads their contents.
        testing_support::WriteFile(dir.filePath(QStringLiteral("Grand Piano 01.wav")), {});
        testing_support::WriteFile(dir.filePath(QStringLiteral("Piano.WAV")), {});
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(form.document().record(), dir.filePath(QStringLiteral("song.msp")));
        // Three cases of lookup: a short name with ~1 that stands for a longer file name, a padded
        // name that matches despite different case, and a name with no file.
        AddSamples(form, {"GRANDP~1", "PIANO   ", "MISSING "});
        msp::MspRecord record = form.document().record();
        // Volumes 1, 2 and 3 make the VOLUME box tell which slot is shown.
        for (int slot = 1; slot <= 3; ++slot) record.Volume[slot] = static_cast<std::uint8_t>(slot);
        form.document().start(record, form.document().path());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Widget<ListBox>(form, "List1")->setFocus();

        Widget<ListBox>(form, "List1")->SetListIndex(0);
        QCOMPARE(form.WavPath, dir.filePath(QStringLiteral("Grand Piano 01.wav")));

        QTest::keyClick(Widget<ListBox>(form, "List1"), Qt::Key_Down);
        QCOMPARE(Widget<ListBox>(form, "List1")->ListIndex(), 1);
        QCOMPARE(Widget<ValueBox>(form, "Text17")->text(), QStringLiteral("2"));
        QCOMPARE(form.WavPath, dir.filePath(QStringLiteral("Piano.WAV")));

        QTest::keyClick(Widget<ListBox>(form, "List1"), Qt::Key_Down);
        QCOMPARE(Widget<ValueBox>(form, "Text17")->text(), QStringLiteral("3"));
        // MISSING has no file, so the path of the sample selected before it stays. The boxes still
        // move on to slot 3.
        QCOMPARE(form.WavPath, dir.filePath(QStringLiteral("Piano.WAV")));

        QTest::keyClick(Widget<ListBox>(form, "List1"), Qt::Key_Home);
        QCOMPARE(Widget<ValueBox>(form, "Text17")->text(), QStringLiteral("1"));
        QCOMPARE(form.WavPath, dir.filePath(QStringLiteral("Grand Piano 01.wav")));
    }

    void namesAreLookedUpInTheMspFolderOnly()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("songs")));
        testing_support::WriteFile(dir.filePath(QStringLiteral("songs/PIANO.wav")), {});
        testing_support::WriteFile(dir.filePath(QStringLiteral("OUTSIDE.wav")), {});
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.document().start(form.document().record(), dir.filePath(QStringLiteral("songs/song.msp")));
        // The first name tries to climb out of the songs folder with "../", where a WAV file does
        // exist, and must find nothing. The second is the counterpart that lies beside the kit and
        // is found.
        AddSamples(form, {"../OUTSI", "PIANO"});
        msp::MspRecord record = form.document().record();
        // Fills the rest of the name with zero bytes, where other tests pad with spaces; both must
        // lead to the same file.
        record.SampleName[2].fill('\0');
        std::copy_n("PIANO", 5, record.SampleName[2].begin());
        form.document().start(record, form.document().path());

        Widget<ListBox>(form, "List1")->SetListIndex(0);
        QCOMPARE(form.WavPath, QString());
        Widget<ListBox>(form, "List1")->SetListIndex(1);
        QCOMPARE(form.WavPath, dir.filePath(QStringLiteral("songs/PIANO.wav")));
    }

    void unsavedDocumentLooksInTheWorkingFolder()
    {
        QTemporaryDir dir;
        testing_support::WriteFile(dir.filePath(QStringLiteral("PIANO.wav")), {});
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        AddSamples(form, {"PIANO   "});
        Widget<ListBox>(form, "List1")->SetListIndex(0);
        // Restored before the comparison, because a failed QCOMPARE returns at once and would
        // leave later tests in a folder that is about to be deleted.
        QDir::setCurrent(previous);
        // With no document path there is no folder to put in front, so the result is the bare file
        // name.
        QCOMPARE(form.WavPath, QStringLiteral("PIANO.wav"));
    }

    // Goes through the whole round: add WAV files with the button, save, clear, open again. The
    // two Grand Piano files differ only at the end, beyond eight characters, so their stored names
    // must still lead back to the right one each.
    void savedDocumentFindsItsSamplesAgain()
    {
        QTemporaryDir dir;
        const QStringList files = {dir.filePath("Grand Piano 01.wav"), dir.filePath("Grand Piano 02.wav"),
                                   dir.filePath("Strings.wav"), dir.filePath("bass.WAV")};
        for (const QString &file : files) testing_support::WriteFile(file, {});
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        dialogs.choices.enqueue(files);
        QTest::mouseClick(Widget<QPushButton>(form, "Command9"), Qt::LeftButton);
        dialogs.choices.enqueue({dir.filePath("song.msp")});
        form.SaveAs();
        form.New();
        dialogs.choices.enqueue({dir.filePath("song.msp")});
        form.Open();

        QCOMPARE(Widget<ListBox>(form, "List1")->count(), files.size());
        for (int i = 0; i < files.size(); ++i) {
            Widget<ListBox>(form, "List1")->SetListIndex(i);
            QCOMPARE(SampleBoxes(form), NewSlotTexts);
            QCOMPARE(form.WavPath, files[i]);
        }
        QVERIFY(dialogs.messages.isEmpty());
        // Loading the kit and stepping through its samples must not count as a change.
        QVERIFY(!form.document().isModified());
    }

    // The folder keeps its closing slash, so a file name can be appended directly. A dot in a
    // folder name does no harm, and a name without a folder, or an empty one, gives an empty
    // string.
    void folderOf()
    {
        QCOMPARE(MainWindow::FolderOf(QStringLiteral("/a/b.c/B.WAV")), QStringLiteral("/a/b.c/"));
        QCOMPARE(MainWindow::FolderOf(QStringLiteral("B.WAV")), QString());
        QCOMPARE(MainWindow::FolderOf(QString()), QString());
    }
};
QUORVEL_TEST(SampleViewTest);

#include "SampleViewTest.moc"
