// The built program's command line, run as a user runs it. No display is
// given: the options that only print must not need one.
#include "kit/KitFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the program through the shell, so that a test can give it bytes that
// are no UTF-8 text, `~` and `*` as a user types them; "$0" is the program.
struct ShellRun {
    // Stays -1 when the shell could not be started or did not end in time. No exit code of a
    // finished run is -1, so a test that compares the status fails instead of taking it for an
    // answer.
    int status = -1;
    QString out, err;
};

// Blocks until the command ends, for a minute at most. Relative names in the command resolve in
// `folder`; an empty `home` leaves the caller's HOME in place, otherwise `~` expands to `home`.
ShellRun RunInShell(const QString &command, const QString &folder, const QString &home = {})
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!home.isEmpty()) environment.insert(QStringLiteral("HOME"), home);
    shell.setProcessEnvironment(environment);
    // After -c and the command, sh takes the next argument as $0. The program's path so never
    // becomes part of the command text, and a path with spaces works as long as the command writes
    // "$0" in double quotes.
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command, QStringLiteral(QUORVEL_PROGRAM)});
    if (!shell.waitForFinished(60000)) return {};
    // Bytes that are no UTF-8 become U+FFFD in this decoding, so the texts expected of a run can
    // be compared as QStrings.
    return {shell.exitCode(), QString::fromUtf8(shell.readAllStandardOutput()),
            QString::fromUtf8(shell.readAllStandardError())};
}

// The command lines of the manual page's examples, as a user copies them.
QStringList ManualExamples()
{
    QFile page(QStringLiteral(QUORVEL_MANUAL_PAGE));
    // An unreadable page gives an empty list, which the caller has to refuse: a loop over it would
    // pass without running anything.
    if (!page.open(QIODevice::ReadOnly)) return {};
    QStringList examples;
    // .EX and .EE open and close an example in the page's source. The marker lines are not kept,
    // and each line between them counts as a command of its own, so an example continued on a
    // second line would be run as two.
    bool inExample = false;
    // Each line is a copy because replace() edits it in place: roff writes a plain minus as \-,
    // and the options need the minus back.
    for (QString line : QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'))) {
        if (line == QLatin1String(".EX")) inExample = true;
        else if (line == QLatin1String(".EE")) inExample = false;
        else if (inExample) examples << line.replace(QLatin1String("\\-"), QLatin1String("-"));
    }
    return examples;
}

}  // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data fills the table for the
// slot it is named after, which then runs once per row.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // The two text columns hold the beginning of what is printed, not the whole; an empty one
    // means that the stream must stay empty.
    void printsOrRefusesWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("onStdout");
        QTest::addColumn<QString>("onStderr");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: quorvel [options] [FILE.msp]" << "";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: quorvel" << "";
        QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << "Usage: quorvel" << "";
        QTest::newRow("--version") << QStringList{"--version"} << 0
                                   << "Quorvel 1.0\nLicence: GPL-3.0-or-later, the GNU General Public License" << "";
        QTest::newRow("Qt's own option") << QStringList{"-style", "fusion", "--version"} << 0 << "Quorvel 1.0\n" << "";
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << ""
                                        << "quorvel: Unknown option 'frobnicate'.\n\nUsage: quorvel";
        QTest::newRow("a file, no display") << QStringList{"kit.msp"} << 2 << ""
                                            << "quorvel: no display to open a window on (DISPLAY is not set); "
                                               "--check and --dump work without one\n";
        QTest::newRow("no file, no display") << QStringList{} << 2 << ""
                                             << "quorvel: no display to open a window on (DISPLAY is not set)";
        // The test sets QT_QPA_PLATFORM to xcb for every row, so this one also expects -platform
        // to win over the environment: the message names WAYLAND_DISPLAY, not DISPLAY.
        QTest::newRow("Wayland asked for") << QStringList{"-platform", "wayland", "kit.msp"} << 2 << ""
                                           << "quorvel: no display to open a window on (WAYLAND_DISPLAY is not set)";
        QTest::newRow("files for two reports") << QStringList{"--check", "a.msp", "--dump", "b.msp", "c.msp"} << 2 << ""
                                               << "quorvel: name --check or --dump before each file.\n\nUsage: quorvel";
        // 0 and 128 lie just outside the two ends of the range, and "soft" is no number at all.
        for (const char *velocity : {"0", "128", "soft"})
            QTest::newRow(qPrintable(QStringLiteral("--velocity %1").arg(QLatin1String(velocity))))
                << QStringList{"--import", "a.sf2", "--out", ".", "--velocity", velocity} << 2 << ""
                << QStringLiteral("quorvel: --velocity takes a whole number from 1 to 127, not \"%1\".\n\nUsage: quorvel")
                       .arg(QLatin1String(velocity));
        QTest::newRow("two files") << QStringList{"a.msp", "b.msp"} << 2 << ""
                                   << "quorvel: only one file can be opened at a time.\n\nUsage: quorvel";
    }

    void printsOrRefusesWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, onStdout);
        QFETCH(QString, onStderr);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Were the window system touched, the X11 plugin would fail without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(10000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());

        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        // Every text starts with an empty string, so startsWith() would let stray output pass
        // here; an empty expectation is compared for equality instead.
        if (onStdout.isEmpty()) QCOMPARE(out, QString());
        else QVERIFY2(out.startsWith(onStdout), qPrintable(out));
        if (onStderr.isEmpty()) QCOMPARE(err, QString());
        else QVERIFY2(err.startsWith(onStderr), qPrintable(err));
    }

    // An unknown option is answered with the whole usage, as --help gives it.
    void usageAfterAnErrorIsTheHelp()
    {
        QProcess help, unknown;
        help.start(QStringLiteral(QUORVEL_PROGRAM), {QStringLiteral("--help")});
        unknown.start(QStringLiteral(QUORVEL_PROGRAM), {QStringLiteral("--frobnicate")});
        QVERIFY(help.waitForFinished(10000) && unknown.waitForFinished(10000));
        const QByteArray usage = help.readAllStandardOutput();
        // Pins the last line of the help, so that two outputs cut short in the same way cannot
        // pass as equal below.
        QVERIFY(usage.endsWith("Qt's own options, such as -style and -platform, are accepted too.\n"));
        QCOMPARE(unknown.readAllStandardError(), "quorvel: Unknown option 'frobnicate'.\n\n" + usage);
    }

    // Output that cannot be written fails the run, with the reason.
    void fullOutputFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
    }

    void fullOutputFails()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        // /dev/full opens like any file but fails each write with ENOSPC. Buffered output may meet
        // that error only when it is flushed, so the program has to check the flush too.
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 2);
        QCOMPARE(program.readAllStandardError(), "quorvel: cannot write to standard output: No space left on device\n");
    }

    // A name whose bytes are no UTF-8 text is refused, named by its place, as
    // the window refuses it: Qt would hand another name to the system.
    void namesThatAreNotUtf8AreRefused_data()
    {
        // The arguments are shell text, not a list, because a QString cannot carry a lone byte
        // such as 0xFF; printf makes it from the octal \377 inside the shell.
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("--export's folder") << "--export kit.msp \"$(printf 'dir\\377')\""
                                           << "quorvel: argument 3, \"dir\uFFFD\", is not UTF-8 text";
        // \351 is 0xE9, which opens a three-byte sequence in UTF-8; the "." after it breaks the
        // sequence, so one U+FFFD stands before ".msp".
        QTest::newRow("--check's kit") << "--check \"$(printf 'k\\351.msp')\""
                                       << "quorvel: argument 2, \"k\uFFFD.msp\", is not UTF-8 text";
        QTest::newRow("--import's folder") << "--import a.sf2 --out \"$(printf 'out\\377')\""
                                           << "quorvel: argument 4, \"out\uFFFD\", is not UTF-8 text";
    }

    void namesThatAreNotUtf8AreRefused()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, refusal);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The kit named by the --export row exists, so a missing kit cannot be what stops that
        // run.
        const QString kit = folder.filePath(QStringLiteral("kit.msp"));
        kitfixtures::SaveRecord(kit.toStdString(), msp::NewRecord());
        // exec puts the program in the shell's place, so the status is the program's own.
        const ShellRun run = RunInShell(QStringLiteral("exec \"$0\" ") + arguments, folder.path());
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(refusal), qPrintable(run.err));
        // Nothing may have been created, not even a folder under the altered name.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"kit.msp"});
    }

    // Every example of the manual page runs as written; only the USB stick is
    // a folder of the test's own, and the home folder one where the drum kit
    // the last example names lies.
    void manualPageExamplesRun()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString home = folder.filePath(QStringLiteral("home")), stick = folder.filePath(QStringLiteral("usb"));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/kits/drums")) && QDir().mkpath(stick));
        msp::MspRecord drums = msp::NewRecord();
        for (const char *name : {"Kick", "Snare"}) {
            kitfixtures::AddSlot(drums, name, {1, 127, 60});
            wavfixtures::WriteFile((home + QStringLiteral("/kits/drums/%1.wav").arg(QLatin1String(name))).toStdString(),
                                   kitfixtures::NoiseWav());
        }
        kitfixtures::SaveRecord((home + QStringLiteral("/kits/drums/DRUMS.MSP")).toStdString(), drums);

        const QStringList examples = ManualExamples();
        QVERIFY(!examples.isEmpty());
        // The examples share one folder and run in the page's order, so a later one finds what an
        // earlier one left there.
        for (QString example : examples) {
            example.replace(QLatin1String("/media/usb"), stick);
            // Only a leading "quorvel" is swapped, its 7 letters, with the space after it kept:
            // "quorvel --check x" becomes "$0" --check x. Anywhere else in a line the name would
            // be looked up in PATH.
            if (example.startsWith(QLatin1String("quorvel "))) example.replace(0, 7, QStringLiteral("\"$0\""));
            const ShellRun run = RunInShell(example, folder.path(), home);
            // 0 done, 1 done with findings; 2 would be a command refused or nothing written.
            QVERIFY2(run.status == 0 || run.status == 1, qPrintable(example + QLatin1Char('\n') + run.err));
        }
    }
};

// Guiless, the test runs on a QCoreApplication and needs no display itself.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
