#include "kit/KitFixtures.h"
#include "support/TestRegistry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kitfixtures;

namespace {

struct Outcome {
    int status;
    QByteArray out, err;
};

// The program as a script runs it: no display, no platform chosen.
Outcome RunProgram(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    if (!program.waitForFinished(20000)) return {-1, {}, "did not finish"};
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
        const auto at = [&dir](const char *name) { return QFile::encodeName(dir.filePath(name)).toStdString(); };
        wavfixtures::WriteFile(at("LOW.wav"), ToneWav());
        msp::MspRecord record = msp::NewRecord();
        AddSlot(record, "LOW", {1, 127, 60});
        SaveRecord(at("clean.msp"), record);
        AddSlot(record, "GONE", {1, 127, 60});
        SaveRecord(at("broken.msp"), record);
        wavfixtures::WriteFile(at("other.msp"), std::string(2644, 'x'));

        const Outcome clean = RunProgram({"--check", dir.filePath("clean.msp")});
        QCOMPARE(clean.status, 0);
        QCOMPARE(clean.out, QByteArray());
        const Outcome broken = RunProgram({"--check", dir.filePath("broken.msp")});
        QCOMPARE(broken.status, 1);
        QVERIFY2(broken.out.contains("slot 2: error: the WAV file \"GONE.wav\" is missing"), broken.out.constData());
        QVERIFY2(broken.out.contains("slot 1: warning: its range C#-2 to G8 overlaps slot 2 on C#-2 to G8\n"), broken.out.constData());
        const Outcome other = RunProgram({"--check", dir.filePath("other.msp")});
        QCOMPARE(other.status, 2);
        QVERIFY(other.err.contains("not an MSP file"));
        QCOMPARE(RunProgram({"--check", dir.filePath("none.msp")}).status, 2);

        const Outcome dump = RunProgram({"--dump", dir.filePath("clean.msp")});
        QCOMPARE(dump.status, 0);
        QVERIFY(dump.out.startsWith("{\n  \"magic\": \"KMSP00\""));
        QVERIFY(dump.out.contains("\"name\": \"LOW     \""));
        QCOMPARE(RunProgram({"--dump", dir.filePath("broken.msp")}).status, 1);
        QCOMPARE(RunProgram({"--dump", dir.filePath("other.msp")}).status, 2);
    }
};

QUORVEL_TEST(KitProgramTest);
#include "KitProgramTest.moc"
