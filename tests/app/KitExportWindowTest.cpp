// Kit > Export Kit to Folder through the window: a new folder, a refusal,
// and a cancel from the progress dialog.
#include "app/MainWindow.h"
#include "app/WindowAccess.h"
#include "kit/KitFixtures.h"
#include "support/Files.h"
#include "support/KitWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kitfixtures;

// write as the kit library calls it: this binary is linked with --wrap=write,
// so that a test can make the stick slow.
namespace {
// Atomic because write may be called on another thread while the test's thread sets or clears the
// flag.
std::atomic<bool> slowStick{false};
}  // namespace

extern "C" ssize_t __real_write(int fd, const void *bytes, std::size_t count);
// With --wrap=write the linker sends calls to write here and binds __real_write to the library's
// own function. C linkage keeps both names unmangled, as the linker matches them by spelling.
extern "C" ssize_t __wrap_write(int fd, const void *bytes, std::size_t count)
{
    struct stat st {};
    // The flag is tested first, so that ordinary writes cost no fstat. Small writes and writes to
    // pipes or terminals stay fast. A regular file of 32 MiB written 1 MiB at a time would take 32
    // pauses of 100 ms, 3.2 s in which a cancel can arrive.
    if (slowStick && count >= 4096 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return __real_write(fd, bytes, count);
}

namespace {

// A one-slot kit opened in a window, and a folder to export it to.
struct OpenKit : KitWindow {
    QTemporaryDir stick;

    OpenKit()
    {
        // The file name is lower case while the slot says PIANO, so the export has to find it
        // whatever its case; the tests expect it on the stick as PIANO.WAV.
        wavfixtures::WriteFile(Local(QStringLiteral("piano.wav")), ToneWav(220));
        AddSlot(record, "PIANO", {1, 127, 60});
        Open(record);
    }

    QStringList StickNames() const
    {
        // Hidden files are listed too, so that a part left under a dot name would fail a
        // comparison. The sort heeds case, which puts PIANO.WAV before kit.msp.
        return QDir(stick.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
};

}  // namespace

class KitExportWindowTest : public QObject {
    Q_OBJECT
private slots:

    void aTypedFolderThatDoesNotExistIsMade()
    {
        OpenKit kit;
        // Neither KITS nor PIANO exists yet, so the export must make both levels.
        const QString folder = kit.stick.filePath(QStringLiteral("KITS/PIANO"));
        // Queued before the action is triggered, since the export asks for its folder within
        // trigger().
        kit.dialogs.folders.enqueue(folder);
        Widget<QAction>(*kit.form, "MnuExportKit")->trigger();
        QCOMPARE(kit.dialogs.messages.size(), 1);
        QCOMPARE(kit.dialogs.messages.last().style, MsgStyle::Ok);
        QVERIFY2(kit.dialogs.messages.last().text.contains(QStringLiteral("Copied 2 file(s)")),
                 qPrintable(kit.dialogs.messages.last().text));
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"PIANO.WAV", "kit.msp"}));
    }

    // A second kit whose sample has the first one's name and another sound
    // gets a new name on the stick, without a question; the first kit's
    // files stay as they were.
    void aSecondKitNeverReplacesTheFirstKitsSounds()
    {
        OpenKit piano;
        piano.dialogs.folders.enqueue(piano.stick.path());
        Widget<QAction>(*piano.form, "MnuExportKit")->trigger();
        const QString stick = piano.stick.path() + QLatin1Char('/');
        // Read before the second export runs, as the reference for what must be unchanged after
        // it.
        const QByteArray pianoWav = testing_support::ReadFile(stick + "PIANO.WAV");
        const QByteArray pianoMsp = testing_support::ReadFile(stick + "kit.msp");

        // This kit is saved as strings.msp, so its record does not collide with the kit.msp
        // already on the stick; just the WAV names clash.
        KitWindow strings;
        wavfixtures::WriteFile(strings.Local(QStringLiteral("piano.wav")), ToneWav(880));
        AddSlot(strings.record, "PIANO", {1, 127, 60});
        SaveRecord(strings.Local(QStringLiteral("strings.msp")), strings.record);
        strings.form = std::make_unique<MainWindow>(strings.dialogs);
        strings.dialogs.choices.enqueue({strings.At(QStringLiteral("strings.msp"))});
        strings.form->Open();
        strings.dialogs.folders.enqueue(piano.stick.path());
        Widget<QAction>(*strings.form, "MnuExportKit")->trigger();

        QCOMPARE(strings.dialogs.messages.size(), 1);
        QCOMPARE(strings.dialogs.messages.last().style, MsgStyle::Ok);
        QVERIFY2(strings.dialogs.messages.last().text.contains(
                     QStringLiteral("slot 1 PIANO: exported as PIANO_2.WAV: PIANO.WAV there is named by kit.msp")),
                 qPrintable(strings.dialogs.messages.last().text));
        QCOMPARE(testing_support::ReadFile(stick + "PIANO.WAV"), pianoWav);
        QCOMPARE(testing_support::ReadFile(stick + "kit.msp"), pianoMsp);
        QCOMPARE(testing_support::ReadFile(stick + "PIANO_2.WAV"), QByteArray::fromStdString(ToneWav(880)));
        const QByteArray exported = testing_support::ReadFile(stick + "strings.msp");
        const msp::MspRecord record = msp::FromImage(std::vector<std::uint8_t>(exported.begin(), exported.end()));
        // A name fills eight characters: PIANO_2 has seven, so one space pads it. The length is
        // passed so that no terminating null is needed.
        QCOMPARE(QByteArray(record.SampleName[1].data(), 8), QByteArray("PIANO_2 "));
        // The new name goes into the exported record alone; the open document still says PIANO.
        QCOMPARE(strings.form->document().record().SampleName[1], strings.record.SampleName[1]);
    }

    void aStickFileThatIsTheKitsOwnIsRefusedBeforeAnythingIsWritten()
    {
        OpenKit kit;
        // The link on the stick leads back to the kit's own WAV, so a copy written through it
        // would overwrite its source. Its spelling, piano.WAV, also differs in case from the
        // export's PIANO.WAV, and the clash must be seen all the same.
        QVERIFY(QFile::link(kit.At("piano.wav"), kit.stick.filePath(QStringLiteral("piano.WAV"))));
        kit.dialogs.folders.enqueue(kit.stick.path());
        Widget<QAction>(*kit.form, "MnuExportKit")->trigger();
        QCOMPARE(kit.dialogs.messages.size(), 1);
        QCOMPARE(kit.dialogs.messages.last().style, MsgStyle::OkExclamation);
        QVERIFY2(kit.dialogs.messages.last().text.startsWith(QStringLiteral("Could not export the kit.")),
                 qPrintable(kit.dialogs.messages.last().text));
        QCOMPARE(kit.StickNames(), QStringList{QStringLiteral("piano.WAV")});
        QCOMPARE(testing_support::ReadFile(kit.At("piano.wav")), QByteArray::fromStdString(ToneWav(220)));
    }

    // On a slow stick the progress dialog comes up; Cancel stops the export
    // within a file, which leaves no part of it behind.
    void aCancelledExportSaysWhatWasCopied()
    {
        OpenKit kit;
        wavfixtures::WriteFile(kit.Local("long.wav"), std::string(32 << 20, '\x03'));
        msp::MspRecord record = kit.form->document().record();
        AddSlot(record, "LONG", {1, 1, 1});
        SaveRecord(kit.Local("kit.msp"), record);
        kit.dialogs.choices.enqueue({kit.At("kit.msp")});
        kit.form->Open();
        kit.form->show();

        bool cancelled = false;
        QTimer watch;
        // trigger() returns after the export has ended, so the click has to come from a timer that
        // fires while the export lets events through.
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QProgressDialog *>(widget); dialog && dialog->isVisible() && !cancelled) {
                    // Set before the click, so that a timeout handled during it does not click
                    // again.
                    cancelled = true;
                    QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
                }
        });
        watch.start(20);
        kit.dialogs.folders.enqueue(kit.stick.path());
        // Raised after the fixtures are written, so that they are not slowed, and lowered before
        // the first check: a failing QVERIFY or QCOMPARE returns from the test at once and would
        // leave the flag set for whatever runs next.
        slowStick = true;
        Widget<QAction>(*kit.form, "MnuExportKit")->trigger();
        slowStick = false;

        QVERIFY(cancelled);
        QCOMPARE(kit.dialogs.messages.size(), 1);
        const QString report = kit.dialogs.messages.last().text;
        QCOMPARE(kit.dialogs.messages.last().style, MsgStyle::OkExclamation);
        // The two are PIANO.WAV and kit.msp: the record reaches the stick even though the LONG.WAV
        // it names does not.
        QVERIFY2(report.startsWith(QStringLiteral("Export cancelled. Copied 2 file(s) to ")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("Not copied (cancelled):\n  LONG.WAV")), qPrintable(report));
        QCOMPARE(kit.StickNames(), (QStringList{"PIANO.WAV", "kit.msp"}));
    }
};

QUORVEL_TEST(KitExportWindowTest);
#include "KitExportWindowTest.moc"
