/*
 * Runs the built program as a separate process on small kits made in a temporary folder, and
 * compares its exit status, standard output and standard error with what a script would rely on.
 * The statuses expected are 0 for a kit without findings, 1 for one with a missing WAV file, and 2
 * for a file that cannot be read or a report that cannot be written. Most tests make their kits
 * first, turn the bare kit names into full paths, and pass these to one helper that returns the
 * whole outcome. Tables of rows feed the tests that repeat one check over several command lines.
 */
#include "kit/KitFixtures.h"
#include "support/TestRegistry.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kitfixtures;

namespace {

// A status of -1 means a crash, a time-out or a failed start. An exit code is not negative here,
// so -1 fails each status comparison. When the output goes to a file, out stays empty.
struct Outcome {
    int status;
    QByteArray out, err;
};

// The program as a script runs it: no display, no platform chosen.
Outcome RunProgram(const QStringList &arguments, const QString &outputFile = {})
{
    QProcess program;
    // Has to come before start(), which is when the redirection takes effect.
    if (!outputFile.isEmpty()) program.setStandardOutputFile(outputFile);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed from a copy of the environment, so that a desktop session or a platform set for the
    // test run itself cannot hide that the program needs one.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    // Also false when the program could not be started. On a time-out the QProcess destructor
    // kills the process, so none is left running.
    if (!program.waitForFinished(20000)) return {-1, {}, "did not finish"};
    // The exit code means something after a normal exit only, hence -1 for a crash.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, program.readAllStandardOutput(),
            program.readAllStandardError()};
}

}  // namespace

class KitProgramTest : public QObject {
    Q_OBJECT
private slots:
    void checkAndDumpExitStatuses()
    {
        QTemporaryDir dir;
        MakeKits(dir);

        const Outcome clean = RunProgram({"--check", dir.filePath("clean.msp")});
        QCOMPARE(clean.status, 0);
        // A kit without findings prints nothing at all, which fullOutputFails_data has to allow
        // for.
        QCOMPARE(clean.out, QByteArray());
        const Outcome broken = RunProgram({"--check", dir.filePath("broken.msp")});
        QCOMPARE(broken.status, 1);
        QVERIFY2(broken.out.contains("slot 2: error: the WAV file \"GONE.wav\" is missing"), broken.out.constData());
        // Both slots span keys 1 to 127, so slot 1 leaves slot 2 no key of its own.
        QVERIFY2(broken.out.contains("kit: warning: slot 2 is never heard: slot 1, listed first, plays all its keys; "
                                     "Kit > Map Keys splits the keyboard\n"),
                 broken.out.constData());
        const Outcome other = RunProgram({"--check", dir.filePath("other.msp")});
        QCOMPARE(other.status, 2);
        QVERIFY(other.err.contains("not an MSP file"));
        QCOMPARE(RunProgram({"--check", dir.filePath("none.msp")}).status, 2);

        const Outcome dump = RunProgram({"--dump", dir.filePath("clean.msp")});
        QCOMPARE(dump.status, 0);
        QVERIFY(dump.out.startsWith("{\n  \"magic\": \"KMSP00\""));
        // The name is dumped at its full eight characters: LOW and five spaces.
        QVERIFY(dump.out.contains("\"name\": \"LOW     \""));
        // A dump reports the kit's state in its status as a check does: 1 here for the missing
        // WAV.
        QCOMPARE(RunProgram({"--dump", dir.filePath("broken.msp")}).status, 1);
        QCOMPARE(RunProgram({"--dump", dir.filePath("other.msp")}).status, 2);
    }

    // Every file named is answered, in a block headed by its name; the worst status is the exit status.
    void everyFileNamedIsReported_data()
    {
        // Qt Test runs this function before the test of the same name; the column names and types
        // must match its QFETCH lines.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("blocks");  // the names heading the blocks, in order
        QTest::newRow("clean, then broken") << QStringList{"--check", "clean.msp", "broken.msp"} << 1
                                            << QStringList{"clean.msp", "broken.msp"};
        // The clean kit comes last, so a status taken from the last file would be 0 and fail the
        // row.
        QTest::newRow("option repeated") << QStringList{"--check", "broken.msp", "--check", "clean.msp"} << 1
                                         << QStringList{"broken.msp", "clean.msp"};
        // The statuses are 0, 2 and 1: the highest wins, and the file after the unreadable one
        // still gets its block.
        QTest::newRow("unreadable among them") << QStringList{"--check", "clean.msp", "other.msp", "broken.msp"} << 2
                                               << QStringList{"clean.msp", "other.msp", "broken.msp"};
        // The same file twice gives two blocks, so repeats must not be merged.
        QTest::newRow("dump of two") << QStringList{"--dump", "clean.msp", "clean.msp"} << 0
                                     << QStringList{"clean.msp", "clean.msp"};
        QTest::newRow("check and dump") << QStringList{"--check", "broken.msp", "--dump", "clean.msp"} << 1
                                        << QStringList{"broken.msp", "clean.msp"};
        QTest::newRow("one file: no heading") << QStringList{"--check", "broken.msp"} << 1 << QStringList{};
    }

    void everyFileNamedIsReported()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, blocks);
        QTemporaryDir dir;
        MakeKits(dir);
        // Only the kit names become paths in the temporary folder; the options pass through as
        // they are.
        for (QString &argument : arguments)
            if (argument.endsWith(QLatin1String(".msp"))) argument = dir.filePath(argument);

        const Outcome outcome = RunProgram(arguments);
        QCOMPARE(outcome.status, status);
        QStringList headings;
        // Four characters are cut from each end of a heading, the "==> " and its closing mark, and
        // the folder is dropped because the temporary path differs from run to run.
        for (const QByteArray &line : outcome.out.split('\n'))
            if (line.startsWith("==> ")) headings << QFileInfo(QString::fromLocal8Bit(line.mid(4).chopped(4))).fileName();
        QCOMPARE(headings, blocks);
        if (std::any_of(arguments.begin(), arguments.end(), [](const QString &a) { return a.endsWith("broken.msp"); }))
            QVERIFY2(outcome.out.contains("slot 2: error: the WAV file \"GONE.wav\" is missing"), outcome.out.constData());
        // The heading goes to standard output while the reason goes to standard error, so each is
        // looked for in its own stream.
        if (headings.contains(QLatin1String("other.msp"))) QVERIFY(outcome.err.contains("not an MSP file"));
    }

    // A name holding terminal controls is printed escaped, one finding a line.
    void namesReachTheTerminalEscaped()
    {
        QTemporaryDir dir;
        const auto at = [&dir](const char *name) { return QFile::encodeName(dir.filePath(name)).toStdString(); };
        msp::MspRecord record = msp::NewRecord();
        // No WAV file is written for these slots, so each name has to appear in a "missing" error,
        // the path by which it reaches the output.
        AddSlot(record, "\x1B]0;X\x07", {1, 60, 60});
        AddSlot(record, "A\nslot", {61, 127, 80});
        AddSlot(record, "\x1B[2J", {61, 127, 80});
        SaveRecord(at("kit.msp"), record);

        const Outcome outcome = RunProgram({"--check", dir.filePath("kit.msp")});
        QCOMPARE(outcome.status, 1);
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // be taken for a control character.
        for (const char c : outcome.out) QVERIFY2(c == '\n' || static_cast<unsigned char>(c) >= 0x20, outcome.out.constData());
        QVERIFY2(outcome.out.contains("slot 1: error: the WAV file \"\\x1B]0;X\\x07.wav\" is missing"), outcome.out.constData());
        QVERIFY2(outcome.out.contains("slot 2: error: the WAV file \"A\\x0Aslot.wav\" is missing"), outcome.out.constData());
        QVERIFY2(outcome.out.contains("slot 3: error: the WAV file \"\\x1B[2J.wav\" is missing"), outcome.out.constData());
    }

    // A report that cannot be written is a failure, with the reason.
    void fullOutputFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The broken kit is used because a check of the clean one prints nothing and so would not
        // meet the full device.
        QTest::newRow("--check") << QStringList{"--check", "broken.msp"};
        QTest::newRow("--dump") << QStringList{"--dump", "clean.msp"};
        QTest::newRow("two files") << QStringList{"--check", "clean.msp", "broken.msp"};
    }

    void fullOutputFails()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        MakeKits(dir);
        for (QString &argument : arguments)
            if (argument.endsWith(QLatin1String(".msp"))) argument = dir.filePath(argument);
        // /dev/full is a Linux device that opens normally and fails writes with ENOSPC, so the
        // error appears when output is written, not at the start.
        const Outcome outcome = RunProgram(arguments, QStringLiteral("/dev/full"));
        // The failed write outranks the findings: broken.msp alone would give 1.
        QCOMPARE(outcome.status, 2);
        QCOMPARE(outcome.err, "quorvel: cannot write to standard output: No space left on device\n");
    }

private:
    // clean.msp, broken.msp (slot 2's WAV missing) and other.msp (no MSP file).
    static void MakeKits(const QTemporaryDir &dir)
    {
        const auto at = [&dir](const char *name) { return QFile::encodeName(dir.filePath(name)).toStdString(); };
        wavfixtures::WriteFile(at("LOW.wav"), ToneWav());  // A3, its KEY
        msp::MspRecord record = msp::NewRecord();
        // Saved as clean.msp before GONE is added; the same record then grows into broken.msp, so
        // the two kits differ by slot 2 alone.
        AddSlot(record, "LOW", {1, 127, 69});
        SaveRecord(at("clean.msp"), record);
        AddSlot(record, "GONE", {1, 127, 60});
        SaveRecord(at("broken.msp"), record);
        wavfixtures::WriteFile(at("other.msp"), std::string(2644, 'x'));
    }
};

QUORVEL_TEST(KitProgramTest);
#include "KitProgramTest.moc"
