/*
 * Drives the commands of the Kit menu through a shown main window and checks what they do to the
 * open document. A test adds samples to a KitWindow, opens the kit, queues the dialog answers,
 * triggers the action and then reads the document's record, the messages and the undo action.
 * Answers go into the queue before the trigger, because the command asks while it runs. Messages
 * pile up over a test, so a second command's messages are found at later indexes. kit.record stays
 * as it was when opened and is the yardstick for "nothing changed" and "undone".
 */
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "kit/KitCheck.h"
#include "kit/KitFile.h"
#include "kit/KitFixtures.h"
#include "kit/WavConversion.h"
#include "msp/MspImage.h"
#include "support/Files.h"
#include "support/KitWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kitfixtures;

namespace {

// The mnemonic's ampersand is taken out, so the comparison holds whichever letter carries it.
QString UndoText(const KitWindow &kit) { return Widget<QAction>(*kit.form, "MnuUndo")->text().remove(QLatin1Char('&')); }

// 24-bit 48 kHz stereo, as recorders write it.
std::string DeepWav()
{
    // Both rate and depth differ from 16-bit 44.1 kHz, so an export that converts has to rewrite
    // this file.
    wavfixtures::Format format;
    format.rate = 48000;
    format.bits = 24;
    format.channels = 2;
    return wavfixtures::Wav(format, wavfixtures::Encode(format, wavfixtures::Sine(440, 24000, 48000, 2, 0.5)));
}

// A clear pitch among the noise samples: 440 Hz is key 69, which the tests expect when keys are
// mapped as notes.
std::string Bell() { return wavfixtures::Wav({}, wavfixtures::Tone(440, 1.0, 44100, 12000)); }
// The amplitude is a fraction of 16-bit full scale: 0.05 gives a peak of about 1638.
std::string Sine(double amplitude) { return wavfixtures::Wav({}, wavfixtures::Tone(1000, 1.0, 44100, amplitude * 32767)); }

}  // namespace

class KitToolCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The remembered export option goes to a folder of the test's own, not the user's settings.
        static QTemporaryDir settings;
        // QTemporaryDir deletes its folder when destroyed. The object is static so that the folder
        // outlives this function and is still there for the tests that follow.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }


    // Three of the four samples are noise, so the command asks about drums before it maps
    // anything.
    void mapKeysOffersDrumModeForUnpitchedSamples()
    {
        KitWindow kit;
        kit.Add("Kick", NoiseWav());
        kit.Add("Snare", NoiseWav());
        kit.Add("HiHat", NoiseWav());
        kit.Add("Bell", Bell());
        QVERIFY(kit.OpenShown());
        // Selects the first sample, whose KEY box is read after the mapping to see that the form
        // was refreshed too.
        Widget<ListBox>(*kit.form, "List1")->SetListIndex(0);
        kit.dialogs.answers.enqueue(MsgYes);
        QTest::keyClick(kit.form.get(), Qt::Key_M, Qt::ControlModifier);

        // The question comes first, then the summary of what was mapped.
        QCOMPARE(kit.dialogs.messages.size(), 2);
        QVERIFY(kit.dialogs.messages[0].text.startsWith(QStringLiteral("Most samples have no clear pitch.")));
        QCOMPARE(kit.dialogs.messages[0].style, MsgStyle::YesNoCancelNoFirst);  // Enter maps no drum kit
        const QString summary = kit.dialogs.messages[1].text;
        QVERIFY2(summary.contains(QStringLiteral("3 HiHat: KEY F#1 (42) Closed Hi-Hat from the name HiHat.wav")),
                 qPrintable(summary));
        // Kick, Snare and HiHat get the drum keys of their names; Bell gets 37, a key that none of
        // those three took. The record holds START one below the lowest key, so HiHat's START 41
        // with END 42 is a zone of the single key 42.
        const int keys[] = {36, 38, 42, 37};
        for (int slot = 1; slot <= 4; ++slot) {
            QCOMPARE(int(kit.form->document().record().Pitch[slot].Key), keys[slot - 1]);
            QCOMPARE(int(kit.form->document().record().StartKey[slot]), keys[slot - 1] - 1);
            QCOMPARE(int(kit.form->document().record().EndKey[slot]), keys[slot - 1]);
        }
        QCOMPARE(Widget<ValueBox>(*kit.form, "Text19")->text(), QStringLiteral("C1"));  // the selected first sample's KEY
        QVERIFY(kit.form->document().isModified());

        // The whole drum mapping is one step back.
        QCOMPARE(UndoText(kit), QStringLiteral("Undo Map Keys"));
        // Comparing whole images also catches a field that the undo forgot, not just the keys
        // checked above.
        Widget<QAction>(*kit.form, "MnuUndo")->trigger();
        QVERIFY(msp::ToImage(kit.form->document().record()) == msp::ToImage(kit.record));
    }

    // Two of the three samples are noise, so each run asks the question. The Cancel run has to
    // come first, since it is checked against the untouched record and an empty undo history.
    void drumModeDeclinedOrCancelled()
    {
        KitWindow kit;
        kit.Add("Kick", NoiseWav());
        kit.Add("Bell", Bell());
        kit.Add("Zap", NoiseWav());
        QVERIFY(kit.OpenShown());

        kit.dialogs.answers.enqueue(MsgCancel);
        Widget<QAction>(*kit.form, "MnuMapKeys")->trigger();
        // Only the question was shown: after Cancel there is no summary, as there is nothing to
        // sum up.
        QCOMPARE(kit.dialogs.messages.size(), 1);
        QVERIFY(msp::ToImage(kit.form->document().record()) == msp::ToImage(kit.record));
        QVERIFY(!Widget<QAction>(*kit.form, "MnuUndo")->isEnabled());

        // No: the keys are mapped as notes, the Bell on its pitch.
        kit.dialogs.answers.enqueue(MsgNo);
        Widget<QAction>(*kit.form, "MnuMapKeys")->trigger();
        // One message from the cancelled run, then the question and the summary of this one.
        QCOMPARE(kit.dialogs.messages.size(), 3);
        QVERIFY(kit.dialogs.messages[2].text.startsWith(QStringLiteral("KEY, START and END of every sample are set")));
        // 440 Hz is key 69. No other sample here has a pitch above it, so its zone runs up to the
        // top key, 127.
        QCOMPARE(int(kit.form->document().record().Pitch[2].Key), 69);
        QCOMPARE(int(kit.form->document().record().EndKey[2]), 127);
    }

    // Only one sample of three is noise, too few for the drum question, so no answer is queued.
    void tonalKitIsMappedWithoutTheQuestion()
    {
        KitWindow kit;
        kit.Add("Bell", Bell());
        kit.Add("Low", wavfixtures::Wav({}, wavfixtures::Tone(110, 1.0, 44100, 12000)));
        kit.Add("Kick", NoiseWav());
        QVERIFY(kit.OpenShown());
        Widget<QAction>(*kit.form, "MnuMapKeys")->trigger();  // an unexpected question would fail here
        QCOMPARE(kit.dialogs.messages.size(), 1);
        // 440 Hz is key 69, and 110 Hz lies two octaves lower: 69 - 24 = 45.
        QCOMPARE(int(kit.form->document().record().Pitch[1].Key), 69);
        QCOMPARE(int(kit.form->document().record().Pitch[2].Key), 45);
    }

    void balanceLevelsFromTheKitMenuIsOneStep()
    {
        KitWindow kit;
        kit.Add("QUIET", Sine(0.05));
        kit.Add("LOUD", Sine(0.05 * 3.981));  // 12 dB above
        kit.Add("FULL", Sine(0.5));           // 20 dB above
        // Starts away from 127, so the 127 expected below must come from the command, and the undo
        // has to bring 100 back.
        kit.record.Volume[1] = 100;
        QVERIFY(kit.OpenShown());
        // Rows count from 0 and slots from 1, so row 1 is LOUD in slot 2.
        Widget<ListBox>(*kit.form, "List1")->SetListIndex(1);

        QCOMPARE(Widget<QAction>(*kit.form, "MnuBalanceLevels")->text(), QStringLiteral("&Balance Levels"));
        QVERIFY(Widget<QMenu>(*kit.form, "MnuKit")->actions().contains(Widget<QAction>(*kit.form, "MnuBalanceLevels")));
        Widget<QAction>(*kit.form, "MnuBalanceLevels")->trigger();
        // The quietest sample gets the full 127 and the others are turned down by as much as they
        // are louder. LOUD is 3.981 times as strong: 127 / 3.981 = 31.9, so 32. FULL is 10 times
        // as strong: 12.7, so 13.
        QCOMPARE(int(kit.form->document().record().Volume[1]), 127);
        QCOMPARE(int(kit.form->document().record().Volume[2]), 32);
        QCOMPARE(int(kit.form->document().record().Volume[3]), 13);
        QCOMPARE(Widget<ValueBox>(*kit.form, "Text17")->text(), QStringLiteral("32"));  // the selected sample's VOLUME
        QCOMPARE(kit.dialogs.messages.size(), 1);
        QVERIFY2(kit.dialogs.messages[0].text.contains(QStringLiteral("2 LOUD: -14.0 LUFS, VOLUME 32")),
                 qPrintable(kit.dialogs.messages[0].text));

        QCOMPARE(UndoText(kit), QStringLiteral("Undo Balance Levels"));
        Widget<QAction>(*kit.form, "MnuUndo")->trigger();
        QVERIFY(msp::ToImage(kit.form->document().record()) == msp::ToImage(kit.record));
    }

    void balanceLevelsWithNothingToMeasureChangesNothing()
    {
        KitWindow kit;
        // The slot goes straight into the record and no WAV file is written for it, so there is no
        // loudness to measure.
        AddSlot(kit.record, "GONE", {1, 127, 60});
        QVERIFY(kit.OpenShown());
        Widget<QAction>(*kit.form, "MnuBalanceLevels")->trigger();
        QCOMPARE(kit.dialogs.messages.size(), 1);
        QCOMPARE(kit.dialogs.messages[0].style, MsgStyle::OkExclamation);
        QVERIFY(kit.dialogs.messages[0].text.contains(QStringLiteral("GONE: VOLUME 127 kept: its WAV file is missing")));
        // A command that changed nothing must leave no undo step and must not mark the document as
        // modified.
        QVERIFY(!Widget<QAction>(*kit.form, "MnuUndo")->isEnabled());
        QVERIFY(!kit.form->document().isModified());
    }

    void exportConvertsOnRequestAndRemembersTheChoice()
    {
        KitWindow kit;
        kit.Add("DEEP", DeepWav());
        kit.Add("READY", ToneWav(440, 0.01));
        // The zones meet without overlapping: DEEP ends at 69, and READY's stored START of 69
        // means that it begins at key 70. The check of the exported kit below expects no findings
        // at all.
        kit.record.EndKey[1] = 69;
        kit.record.Pitch[1].Key = 69;  // where DEEP's tone sounds
        kit.record.StartKey[2] = 69;
        kit.record.Pitch[2].Key = 72;
        QVERIFY(kit.OpenShown());
        const QByteArray deep = testing_support::ReadFile(kit.dir.filePath(QStringLiteral("DEEP.wav")));
        // Forgets any remembered choice, so that the first export is seen to offer the box
        // unchecked.
        QSettings().remove(QStringLiteral("export/convertSamples"));

        QTemporaryDir stick;
        kit.dialogs.folders.enqueue(stick.path());
        kit.dialogs.optionChoices.enqueue(true);
        QTest::keyClick(kit.form.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(kit.dialogs.folderOptions.size(), 1);
        QCOMPARE(kit.dialogs.folderOptions[0].text, QStringLiteral("Convert samples to 16-bit 44.1 kHz PCM"));
        QVERIFY(!kit.dialogs.folderOptions[0].checked);
        const QString report = kit.dialogs.messages.last().text;
        QVERIFY2(report.contains(QStringLiteral("Converted 1 WAV file(s) to 16-bit 44.1 kHz PCM")), qPrintable(report));
        QCOMPARE(kit.dialogs.messages.last().style, MsgStyle::Ok);

        // The sample is written with its extension in capitals, so DEEP.wav is looked for as
        // DEEP.WAV, which is another name where case counts.
        const std::string exported = QFile::encodeName(stick.filePath(QStringLiteral("DEEP.WAV"))).toStdString();
        QVERIFY(kit::InInstrumentFormat(exported));
        QCOMPARE(testing_support::ReadFile(kit.dir.filePath(QStringLiteral("DEEP.wav"))), deep);  // the source stays
        QCOMPARE(testing_support::ReadFile(stick.filePath(QStringLiteral("READY.WAV"))),
                 testing_support::ReadFile(kit.dir.filePath(QStringLiteral("READY.wav"))));  // already right: copied
        const kit::KitFile copy = kit::ReadKitFile(QFile::encodeName(stick.filePath(QStringLiteral("kit.msp"))).toStdString());
        const std::vector<kit::Finding> findings = kit::CheckKitFile(copy);
        // Printed before the check that fails, so the log says which findings there were.
        for (const kit::Finding &f : findings) qWarning("%s", kit::FindingLine(f).c_str());
        QVERIFY(findings.empty());

        // The next export starts with the box as it was left.
        QTemporaryDir second;
        // No option choice is queued this time, so the remembered state of the box decides whether
        // DEEP is converted.
        kit.dialogs.folders.enqueue(second.path());
        Widget<QAction>(*kit.form, "MnuExportKit")->trigger();
        QVERIFY(kit.dialogs.folderOptions[1].checked);
        QVERIFY(kit::InInstrumentFormat(QFile::encodeName(second.filePath(QStringLiteral("DEEP.WAV"))).toStdString()));

        // Unchecked, the files are copied byte for byte as ever.
        QTemporaryDir third;
        kit.dialogs.folders.enqueue(third.path());
        kit.dialogs.optionChoices.enqueue(false);
        Widget<QAction>(*kit.form, "MnuExportKit")->trigger();
        QCOMPARE(testing_support::ReadFile(third.filePath(QStringLiteral("DEEP.WAV"))), deep);
        // Unchecking the box is remembered just as checking it was.
        QVERIFY(!QSettings().value(QStringLiteral("export/convertSamples")).toBool());
    }
};

QUORVEL_TEST(KitToolCommandsTest);
#include "KitToolCommandsTest.moc"
