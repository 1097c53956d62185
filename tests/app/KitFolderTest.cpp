// WAV files from another folder than a saved kit's are offered to be copied
// beside it (Add, drops and Save As); a copy never replaces another file.
#include "app/KitPlayback.h"
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "support/Files.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "support/WavFixtures.h"
#include "ui/ListBox.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace testing_support;

namespace {

QByteArray Tone(double hertz) { return QByteArray::fromStdString(wavfixtures::Wav({}, wavfixtures::Tone(hertz, 0.05, 44100, 9000))); }

// A kit saved in kit/, with WAV files waiting in elsewhere/.
struct Setup {
    QTemporaryDir root;
    ScriptedDialogs dialogs;
    MainWindow form{dialogs};
    QString kit, elsewhere;

    Setup()
    {
        QDir(root.path()).mkpath("kit");
        QDir(root.path()).mkpath("elsewhere");
        kit = root.filePath("kit");
        elsewhere = root.filePath("elsewhere");
        WriteFile(kit + "/KIT.MSP", ImageBytes(RecordWithSamples(0)));
        form.OpenFile(kit + "/KIT.MSP");
        WriteFile(elsewhere + "/PIANO.WAV", Tone(440));
        WriteFile(elsewhere + "/BASS.WAV", Tone(110));
        WriteFile(kit + "/OWN.WAV", Tone(220));
    }
    QStringList Names() const
    {
        QStringList names;
        const ListBox *list = Widget<ListBox>(form, "List1");
        for (int i = 0; i < list->count(); ++i) names << list->ItemText(i).trimmed();
        return names;
    }
};

// Add changes the working folder: it is the test's own again afterwards.
struct WorkingFolderKept {
    const QString folder = QDir::currentPath();
    ~WorkingFolderKept() { QDir::setCurrent(folder); }
};

// What Kit Check lists for the open kit, one "slot severity text" line a finding.
QStringList KitCheckLines(MainWindow &form)
{
    Widget<QAction>(form, "MnuCheckKit")->trigger();
    const QTreeWidget *findings = Widget<KitCheckWindow>(form, "KitCheck")->Findings;
    QStringList lines;
    for (int i = 0; i < findings->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = findings->topLevelItem(i);
        lines << item->text(0) + ' ' + item->text(1) + ' ' + item->text(2);
    }
    return lines;
}

}  // namespace

class KitFolderTest : public QObject {
    Q_OBJECT
private slots:

    void cancelAddsNothingAndCopiesNothing()
    {
        Setup s;
        s.dialogs.answers.enqueue(MsgCancel);
        s.form.AddSamples({s.elsewhere + "/PIANO.WAV"});
        QCOMPARE(s.dialogs.messages.size(), 1);
        QVERIFY(s.dialogs.messages[0].text.contains("another folder than the kit's"));
        QCOMPARE(Widget<ListBox>(s.form, "List1")->count(), 0);
        QVERIFY(!QFile::exists(s.kit + "/PIANO.WAV"));
        QVERIFY(!s.form.document().isModified());
    }

    void yesCopiesEachFileAndSelectsTheFirstAdded()
    {
        Setup s;
        s.form.AddSamples({s.kit + "/OWN.WAV"});
        QVERIFY(s.dialogs.messages.isEmpty());  // from the kit's own folder: nothing to ask
        s.dialogs.answers.enqueue(MsgYes);
        s.form.AddSamples({s.elsewhere + "/PIANO.WAV", s.elsewhere + "/BASS.WAV"});
        QCOMPARE(s.dialogs.messages.size(), 1);
        QVERIFY(s.dialogs.messages[0].text.startsWith("2 of these WAV files"));
        QCOMPARE(ReadFile(s.kit + "/PIANO.WAV"), Tone(440));
        QCOMPARE(ReadFile(s.kit + "/BASS.WAV"), Tone(110));
        QCOMPARE(s.Names(), (QStringList{"OWN", "PIANO", "BASS"}));
        QCOMPARE(Widget<ListBox>(s.form, "List1")->ListIndex(), 1);
        QCOMPARE(s.form.FindSelectedWav(), s.kit + "/PIANO.WAV");
    }

    void noAddsThemWhereTheyAre()
    {
        Setup s;
        s.dialogs.answers.enqueue(MsgNo);
        s.form.AddSamples({s.elsewhere + "/PIANO.WAV"});
        QCOMPARE(s.Names(), QStringList{"PIANO"});
        QVERIFY(!QFile::exists(s.kit + "/PIANO.WAV"));
        QCOMPARE(Widget<ListBox>(s.form, "List1")->ListIndex(), 0);
    }

    void aNameClashIsAskedAboutAndNeverOverwritten()
    {
        Setup s;
        WriteFile(s.kit + "/PIANO.WAV", Tone(880));
        WriteFile(s.kit + "/BASS.WAV", Tone(110));  // the same bytes: taken as the copy, no question
        // Copy? Yes. PIANO is taken: No leaves it out.
        s.dialogs.answers << MsgYes << MsgNo;
        s.form.AddSamples({s.elsewhere + "/PIANO.WAV", s.elsewhere + "/BASS.WAV"});
        QCOMPARE(s.dialogs.messages.size(), 2);
        QVERIFY(s.dialogs.messages[1].text.contains("already holds another file named PIANO.WAV"));
        QCOMPARE(ReadFile(s.kit + "/PIANO.WAV"), Tone(880));
        QCOMPARE(s.Names(), QStringList{"BASS"});

        // Yes takes the file already there.
        s.dialogs.answers << MsgYes << MsgYes;
        s.form.AddSamples({s.elsewhere + "/PIANO.WAV"});
        QCOMPARE(ReadFile(s.kit + "/PIANO.WAV"), Tone(880));
        QCOMPARE(s.Names(), (QStringList{"BASS", "PIANO"}));

        // Cancel at the clash adds nothing.
        s.dialogs.answers << MsgYes << MsgCancel;
        s.form.AddSamples({s.elsewhere + "/PIANO.WAV", s.elsewhere + "/BASS.WAV"});
        QCOMPARE(s.Names(), (QStringList{"BASS", "PIANO"}));
    }

    // On a FAT stick pianc5.wav and PIANC5.WAV are one file: the other spelling is asked about, never copied.
    void aNameDifferingOnlyInLetterCaseIsAskedAbout()
    {
        Setup s;
        WriteFile(s.kit + "/PIANC5.WAV", Tone(880));
        WriteFile(s.elsewhere + "/pianc5.wav", Tone(440));
        s.dialogs.answers << MsgYes << MsgNo;
        s.form.AddSamples({s.elsewhere + "/pianc5.wav"});
        QCOMPARE(s.dialogs.messages.size(), 2);
        QVERIFY2(s.dialogs.messages[1].text.contains("already holds PIANC5.WAV, whose name differs from pianc5.wav "
                                                     "only in letter case"),
                 qPrintable(s.dialogs.messages[1].text));
        QVERIFY(!QFile::exists(s.kit + "/pianc5.wav"));
        QCOMPARE(s.Names(), QStringList());

        // Yes takes the file already there, under its own name.
        s.dialogs.answers << MsgYes << MsgYes;
        s.form.AddSamples({s.elsewhere + "/pianc5.wav"});
        QVERIFY(!QFile::exists(s.kit + "/pianc5.wav"));
        QCOMPARE(ReadFile(s.kit + "/PIANC5.WAV"), Tone(880));
        QCOMPARE(s.Names(), QStringList{"PIANC5"});
    }

    // Files that already lie in the kit's folder, whose names differ only in
    // letter case from a sample the kit holds or from one added with them.
    void aSampleNameDifferingOnlyInLetterCaseIsAskedAbout()
    {
        Setup s;
        for (const char *name : {"/PIANO.WAV", "/piano.wav", "/Piano.wav"}) WriteFile(s.kit + name, Tone(440));
        s.form.AddSamples({s.kit + "/PIANO.WAV"});
        QVERIFY(s.dialogs.messages.isEmpty());

        s.dialogs.answers << MsgNo << MsgYes;
        s.form.AddSamples({s.kit + "/piano.wav", s.kit + "/Piano.wav"});
        QCOMPARE(s.dialogs.messages.size(), 2);
        QVERIFY2(s.dialogs.messages[0].text.startsWith("piano differs from PIANO, a sample of the kit, only in letter case"),
                 qPrintable(s.dialogs.messages[0].text));
        QCOMPARE(s.dialogs.messages[0].style, MsgStyle::YesNoCancelNoFirst);
        QCOMPARE(s.Names(), (QStringList{"PIANO", "Piano"}));

        // A clash between two files added together; Cancel adds neither.
        WriteFile(s.kit + "/OWN2.WAV", Tone(220));
        WriteFile(s.kit + "/own2.wav", Tone(220));
        s.dialogs.answers << MsgCancel;
        s.form.AddSamples({s.kit + "/OWN2.WAV", s.kit + "/own2.wav"});
        QCOMPARE(s.dialogs.messages.size(), 3);
        QVERIFY2(s.dialogs.messages[2].text.startsWith("own2 differs from OWN2"), qPrintable(s.dialogs.messages[2].text));
        QCOMPARE(s.Names(), (QStringList{"PIANO", "Piano"}));
    }

    void anUnsavedKitAsksNothing()
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        QTemporaryDir dir;
        WriteFile(dir.filePath("PIANO.WAV"), Tone(440));
        form.AddSamples({dir.filePath("PIANO.WAV")});
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 1);
    }

    // "Piano C3.wav" here and "Piano C5.wav" there are both PIANOC~1: a kit
    // finds one file by one name, so the second is asked about.
    void aNewKitAsksAboutASampleNameTakenFromAnotherFolder()
    {
        const WorkingFolderKept kept;
        QTemporaryDir root;
        QDir(root.path()).mkpath("first");
        QDir(root.path()).mkpath("second");
        const QString first = root.filePath("first/Piano C3.wav"), second = root.filePath("second/Piano C5.wav");
        WriteFile(first, Tone(130.81));
        WriteFile(second, Tone(523.25));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.AddSamples({first});
        form.AddSamples({first});  // the same file again: nothing to ask
        QVERIFY(dialogs.messages.isEmpty());

        dialogs.answers << MsgNo;
        form.AddSamples({second});
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].text.startsWith("PIANOC~1 is the name of a sample of the kit already, taken from " +
                                                     QDir::toNativeSeparators(root.filePath("first"))),
                 qPrintable(dialogs.messages[0].text));
        QCOMPARE(dialogs.messages[0].style, MsgStyle::YesNoCancelNoFirst);
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 2);
        QCOMPARE(form.FindSampleWav(0), first);

        // Yes adds it: the name finds the file added last.
        dialogs.answers << MsgYes;
        form.AddSamples({second});
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 3);
        QCOMPARE(form.FindSampleWav(2), second);
    }

    void saveAsIntoAnotherFolderOffersToCopyTheWavFiles()
    {
        Setup s;
        s.form.AddSamples({s.kit + "/OWN.WAV"});
        QDir(s.root.path()).mkpath("moved");
        const QString moved = s.root.filePath("moved");
        WriteFile(moved + "/OWN.WAV", Tone(1000));  // another file by that name: kept, and asked about

        s.dialogs.choices.enqueue({moved + "/KIT.MSP"});
        s.dialogs.answers << MsgYes << MsgYes;
        QVERIFY(s.form.SaveAs());
        QCOMPARE(s.dialogs.messages.size(), 2);
        QVERIFY(s.dialogs.messages[0].text.contains("Copy them into"));
        QCOMPARE(ReadFile(moved + "/OWN.WAV"), Tone(1000));

        // Into a third folder, the answer Yes copies.
        QDir(s.root.path()).mkpath("third");
        const QString third = s.root.filePath("third");
        s.dialogs.choices.enqueue({third + "/KIT.MSP"});
        s.dialogs.answers << MsgYes;
        QVERIFY(s.form.SaveAs());
        QCOMPARE(ReadFile(third + "/OWN.WAV"), Tone(1000));

        // No leaves the files where they are.
        QDir(s.root.path()).mkpath("fourth");
        s.dialogs.choices.enqueue({s.root.filePath("fourth/KIT.MSP")});
        s.dialogs.answers << MsgNo;
        QVERIFY(s.form.SaveAs());
        QVERIFY(!QFile::exists(s.root.filePath("fourth/OWN.WAV")));
        QVERIFY(s.dialogs.answers.isEmpty());
    }

    // A kit not saved yet finds the samples added to it from two folders
    // where they lie, in every tool, until Save As puts copies beside it.
    void aNewKitFindsItsSamplesInEveryFolderTheyCameFrom()
    {
        const WorkingFolderKept kept;
        QTemporaryDir root;
        for (const char *folder : {"first", "second", "saved"}) QDir(root.path()).mkpath(folder);
        const QString first = root.filePath("first"), second = root.filePath("second"), saved = root.filePath("saved");
        const auto clearTone = [](double hertz) {
            return QByteArray::fromStdString(wavfixtures::Wav({}, wavfixtures::Tone(hertz, 0.5, 44100, 12000)));
        };
        WriteFile(first + "/Piano C3.wav", clearTone(130.81));
        WriteFile(first + "/Piano C4.wav", clearTone(261.63));
        WriteFile(second + "/Organ C5.wav", clearTone(523.25));
        const QStringList sources{first + "/Piano C3.wav", first + "/Piano C4.wav", second + "/Organ C5.wav"};

        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        dialogs.choices << QStringList{sources[0], sources[1]} << QStringList{sources[2]};
        Widget<QPushButton>(form, "Command9")->click();
        Widget<QPushButton>(form, "Command9")->click();
        QVERIFY(dialogs.messages.isEmpty());
        // Undone and redone, the second Add still finds its file.
        Widget<QAction>(form, "MnuUndo")->trigger();
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 2);
        Widget<QAction>(form, "MnuRedo")->trigger();
        QCOMPARE(Widget<ListBox>(form, "List1")->count(), 3);

        dialogs.picks.enqueue(0);  // middle C as the sounds say
        Widget<QAction>(form, "MnuMapKeys")->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(!dialogs.messages.first().text.contains("missing"), qPrintable(dialogs.messages.first().text));
        for (int slot = 1; slot <= 3; ++slot) QCOMPARE(int(form.document().record().Pitch[slot].Key), 36 + 12 * slot);

        const QString noFile = "kit warning the kit has no file yet: its WAV files were looked for where they were added from";
        const QStringList unsaved = KitCheckLines(form);
        QCOMPARE(unsaved.first(), noFile);
        QVERIFY2(unsaved.filter(" error ").isEmpty(), qPrintable(unsaved.join('\n')));

        Widget<QAction>(form, "MnuKeyMap")->trigger();
        const auto playerFiles = [&] {
            QStringList files;
            for (const std::string &file : form.Playback->Files()) files << QString::fromStdString(file);
            return files;
        };
        QCOMPARE(playerFiles(), (QStringList{QString()} + sources));

        Widget<ListBox>(form, "List1")->SetListIndex(2);
        QCOMPARE(form.WavPath, sources[2]);

        // Saved into a third folder: the copies are offered as Save As offers
        // them, and a file by that name already there is asked about, never replaced.
        WriteFile(saved + "/Piano C4.wav", clearTone(261.63) + "tail");
        dialogs.choices << QStringList{saved + "/KIT.MSP"};
        dialogs.answers << MsgYes << MsgYes;  // copy them; take the file already there
        QVERIFY(form.SaveAs());
        QCOMPARE(dialogs.messages.size(), 3);
        QVERIFY2(dialogs.messages[1].text.contains(QDir::toNativeSeparators(first) + ", " + QDir::toNativeSeparators(second)),
                 qPrintable(dialogs.messages[1].text));
        QVERIFY(dialogs.messages[2].text.contains("already holds another file named Piano C4.wav"));
        QCOMPARE(ReadFile(saved + "/Piano C3.wav"), clearTone(130.81));
        QCOMPARE(ReadFile(saved + "/Piano C4.wav"), clearTone(261.63) + "tail");
        QCOMPARE(ReadFile(saved + "/Organ C5.wav"), clearTone(523.25));

        // Saved, the kit finds its WAV files beside it, and there alone.
        const QStringList beside{saved + "/Piano C3.wav", saved + "/Piano C4.wav", saved + "/Organ C5.wav"};
        QCOMPARE(playerFiles(), (QStringList{QString()} + beside));
        for (int index = 0; index < 3; ++index) QCOMPARE(form.FindSampleWav(index), beside[index]);
        const QStringList savedCheck = KitCheckLines(form);
        QVERIFY2(!savedCheck.contains(noFile) && savedCheck.filter(" error ").isEmpty(), qPrintable(savedCheck.join('\n')));
        QVERIFY(dialogs.answers.isEmpty());
    }
};

QUORVEL_TEST(KitFolderTest);
#include "KitFolderTest.moc"
