/*
 * Runs the built program as a child process with its command line options and judges it by exit
 * status, output and the files it leaves. A test fills a KitDir with WAV files and saved records,
 * calls RunProgram and reads the results back from disk. Status 0 stands for a job done in full, 1
 * for a run that has something to report, such as a missing WAV file, and 2 for a request that is
 * refused with the files left as they were. Later runs within a test often use what earlier ones
 * wrote, so their order matters.
 */
#include "kit/KitFixtures.h"
#include "msp/MspImage.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

using namespace kitfixtures;

namespace {

// What one run left behind. The status is the exit code, or -1 if the program crashed, could not
// be started or did not finish in time, so it cannot be taken for one of the program's own codes.
struct Outcome {
    int status;
    QByteArray out, err;
};

// The program as a script runs it: no display, no platform chosen.
Outcome RunProgram(const QStringList &arguments, const QString &outputFile = {})
{
    QProcess program;
    // With an output file the child writes there directly and the out field of the result stays
    // empty.
    if (!outputFile.isEmpty()) program.setStandardOutputFile(outputFile);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits the test runner's environment, which may name a display or a platform
    // such as offscreen. With these gone, a command that needs a window system would fail here.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
    // False after 30 seconds, and also when the program could not be started. A child that is
    // still running is killed when the QProcess is destroyed.
    if (!program.waitForFinished(30000)) return {-1, {}, "did not finish"};
    // After a crash the exit code means nothing, hence -1.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1, program.readAllStandardOutput(),
            program.readAllStandardError()};
}

// A temporary folder for one test's kits, deleted with the object. The names given to its methods
// are relative to the folder and may contain subfolders.
struct KitDir {
    QTemporaryDir dir;
    // The path in the file system's own encoding, as the fixture functions take it; At gives the
    // same path to Qt and to the program's arguments.
    std::string Local(const char *name) const { return QFile::encodeName(dir.filePath(QString::fromUtf8(name))).toStdString(); }
    QString At(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
    // A file that cannot be opened gives an empty array, the same as an empty file.
    QByteArray Bytes(const char *name) const
    {
        QFile file(At(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Reads the file anew on each call, so it shows what the last run of the program wrote.
    msp::MspRecord Record(const char *name) const
    {
        const QByteArray bytes = Bytes(name);
        return msp::FromImage(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
};

// 24-bit 48 kHz stereo, as recorders write it.
std::string DeepWav()
{
    // Neither the rate nor the depth is that of 16-bit 44.1 kHz PCM, so --convert has work to do
    // on it.
    wavfixtures::Format format;
    format.rate = 48000;
    format.bits = 24;
    format.channels = 2;
    return wavfixtures::Wav(format, wavfixtures::Encode(format, wavfixtures::Sine(440, 24000, 48000, 2, 0.5)));
}

// The amplitude is a fraction of full scale, so the ratio of two amplitudes gives their distance
// in level.
std::string Sine(double amplitude) { return wavfixtures::Wav({}, wavfixtures::Tone(1000, 1.0, 44100, amplitude * 32767)); }

}  // namespace

// Each test that runs the program makes its own KitDir, so the tests share no files and do not
// depend on each other's order.
class KitToolProgramTest : public QObject {
    Q_OBJECT
private slots:
    void mapKeysAsDrumsWritesTheFileInPlace()
    {
        KitDir kit;
        // All four files hold noise, so only their names can tell which drum they are.
        for (const char *name : {"Kick.wav", "Snare.wav", "HH_OPEN.wav", "Zap.wav"}) wavfixtures::WriteFile(kit.Local(name), NoiseWav());
        msp::MspRecord record = msp::NewRecord();
        for (const char *name : {"Kick", "Snare", "HH_OPEN", "Zap"}) AddSlot(record, name, {1, 127, 60});
        // Bytes past the record stay, as a save keeps them.
        SaveRecord(kit.Local("kit.msp"), record);
        // Appended after the save, so the four bytes lie behind the record and the program has to
        // carry them over when it rewrites the file.
        QFile tail(kit.At("kit.msp"));
        QVERIFY(tail.open(QIODevice::Append));
        tail.write("TAIL");
        tail.close();

        const Outcome drums = RunProgram({"--map-keys", kit.At("kit.msp"), "--drums"});
        QCOMPARE(drums.status, 0);
        QVERIFY2(drums.out.contains("1 Kick: KEY C1 (36) Bass Drum 1 from the name Kick.wav\n"), drums.out.constData());
        const msp::MspRecord mapped = kit.Record("kit.msp");
        // Kick, Snare and HH_OPEN get the keys of their names; Zap names no drum and gets 37,
        // which those three left free. Each zone is one key wide: HH_OPEN has START 45, stored one
        // below the lowest key, and END 46.
        const int keys[] = {36, 38, 46, 37};
        for (int slot = 1; slot <= 4; ++slot) {
            QCOMPARE(int(mapped.Pitch[slot].Key), keys[slot - 1]);
            QCOMPARE(int(mapped.StartKey[slot]), keys[slot - 1] - 1);
            QCOMPARE(int(mapped.EndKey[slot]), keys[slot - 1]);
        }
        QVERIFY(kit.Bytes("kit.msp").endsWith("TAIL"));

        // A report that cannot be written is said; the kit is mapped all the same, so this is no "nothing written".
        const Outcome full = RunProgram({"--map-keys", kit.At("kit.msp"), "--drums"}, QStringLiteral("/dev/full"));
        // Linux's /dev/full opens like a file but fails each write with "no space left", which
        // gives the error text below. Comparing all of err shows that no second message is
        // printed.
        QCOMPARE(full.status, 1);
        QCOMPARE(full.err, "quorvel: cannot write to standard output: No space left on device\n");

        // Without --drums the keys are mapped as notes, and the drum mode is pointed to.
        const Outcome notes = RunProgram({"--map-keys", kit.At("kit.msp")});
        QCOMPARE(notes.status, 1);  // no sample gives a note: every KEY stays
        QVERIFY2(notes.err.contains("--drums maps them as a drum kit"), notes.err.constData());
    }

    // Names in either octave convention, with a clear pitch or none; --middle-c gives the convention.
    void mapKeysReadsNoteNamesInTheOctaveTheSoundHas_data()
    {
        // One row is one run: the extra options, whether the files hold tones or noise, the KEYs
        // expected for the four files in slot order, and whether the output says that C4 was taken
        // as middle C.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("pitched");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("c4Line");
        // The tones decide: the file named C3 sounds at 130.81 Hz, key 48, so C4 must be 60. The
        // unnamed fourth file gets 48 from its pitch alone.
        QTest::newRow("C4 names, as the sounds say") << QStringList{} << true << QList<int>{48, 60, 72, 48} << true;
        // Noise cannot settle the convention, so C3 is read as 60. The fourth file has neither a
        // note name nor a pitch and keeps the KEY of 0 it was given.
        QTest::newRow("no pitch: C3 is middle C") << QStringList{} << false << QList<int>{60, 72, 84, 0} << false;
        // The option outranks the sounds for named files, which land an octave above their pitch;
        // the unnamed one still follows its pitch to 48.
        QTest::newRow("--middle-c C3") << QStringList{"--middle-c", "C3"} << true << QList<int>{60, 72, 84, 48} << false;
        // The value is accepted in small letters too.
        QTest::newRow("--middle-c c4, no pitch") << QStringList{"--middle-c", "c4"} << false << QList<int>{48, 60, 72, 0}
                                                  << false;
    }

    void mapKeysReadsNoteNamesInTheOctaveTheSoundHas()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, pitched);
        QFETCH(QList<int>, keys);
        QFETCH(bool, c4Line);
        KitDir kit;
        // Recorded at C3, C4 and C5 as most recorders name them (C4 = 261.6 Hz), and the C3 sound unnamed.
        const std::pair<const char *, double> files[] = {{"PNO_C3", 130.81}, {"PNO_C4", 261.63}, {"PNO_C5", 523.25}, {"PNO3", 130.81}};
        msp::MspRecord record = msp::NewRecord();
        for (const auto &[name, hertz] : files) {
            // The names stay the same in every row and only the sound changes, so a difference in
            // the KEYs comes from the sound or the options.
            wavfixtures::WriteFile(kit.Local((std::string(name) + ".wav").c_str()), pitched ? ToneWav(hertz, 0.5) : NoiseWav());
            // KEY starts at 0, a value that no mapping in the table gives, so a slot left alone
            // can be told from a mapped one.
            AddSlot(record, name, {1, 1, 0});
        }
        SaveRecord(kit.Local("kit.msp"), record);
        const Outcome mapped = RunProgram(QStringList{"--map-keys", kit.At("kit.msp")} + options);
        QCOMPARE(mapped.status, pitched ? 0 : 1);  // the unnamed noise keeps its KEY
        // Compared with c4Line rather than just verified, so a row without the line fails if it is
        // printed after all.
        QCOMPARE(mapped.out.startsWith("names read with C4 as middle C, as their sounds say\n"), c4Line);
        QCOMPARE(mapped.out.count("middle C"), c4Line ? 1 : 0);
        QVERIFY2(!mapped.err.contains("--drums"), mapped.err.constData());  // names with notes make no drum kit
        for (int slot = 1; slot <= 4; ++slot) QCOMPARE(int(kit.Record("kit.msp").Pitch[slot].Key), keys[slot - 1]);
    }

    // Goes through the exit statuses of --map-keys: 0 when each sample is mapped, 1 when one is
    // left out, and 2 when the kit or the arguments cannot be used.
    void mapKeysStatuses()
    {
        KitDir kit;
        // 261.6 Hz is key 60, and C3 is 60 when C3 is middle C, so name and pitch agree here.
        wavfixtures::WriteFile(kit.Local("Piano C3.wav"), ToneWav(261.6, 1.0));
        msp::MspRecord record = msp::NewRecord();
        // The slot holds the short 8-character form of the name, and the program has to find
        // "Piano C3.wav" from it.
        AddSlot(record, "PIANOC~1", {1, 1, 0});
        SaveRecord(kit.Local("piano.msp"), record);
        // The same record goes on growing: piano.msp was saved with one slot, gone.msp gets that
        // slot and a second one without a WAV file.
        AddSlot(record, "GONE", {1, 1, 0});
        SaveRecord(kit.Local("gone.msp"), record);
        SaveRecord(kit.Local("empty.msp"), msp::NewRecord());

        const Outcome piano = RunProgram({"--map-keys", kit.At("piano.msp")});
        QCOMPARE(piano.status, 0);
        QCOMPARE(int(kit.Record("piano.msp").Pitch[1].Key), 60);
        QCOMPARE(piano.err, QByteArray());
        const Outcome gone = RunProgram({"--map-keys", kit.At("gone.msp")});
        QCOMPARE(gone.status, 1);
        // A KEY of 0 is written C-2, five octaves below C3 at 60.
        QVERIFY(gone.out.contains("2 GONE: KEY C-2 kept: its WAV file is missing"));
        QCOMPARE(int(kit.Record("gone.msp").Pitch[1].Key), 60);  // written all the same

        // Kept to show that a refused kit is not even rewritten with the same content changed in
        // part.
        const QByteArray before = kit.Bytes("empty.msp");
        QCOMPARE(RunProgram({"--map-keys", kit.At("empty.msp")}).status, 2);
        QCOMPARE(kit.Bytes("empty.msp"), before);
        QCOMPARE(RunProgram({"--map-keys", kit.At("none.msp")}).status, 2);
        QVERIFY(!QFile::exists(kit.At("none.msp")));
        // --map-keys takes a single kit, so a second one is refused.
        QCOMPARE(RunProgram({"--map-keys", kit.At("piano.msp"), kit.At("gone.msp")}).status, 2);
        // Options that only modify --map-keys are refused without it; --middle-c is tried the same
        // way at the end.
        const Outcome alone = RunProgram({"--drums"});
        QCOMPARE(alone.status, 2);
        QVERIFY(alone.err.contains("--drums goes with --map-keys"));
        const Outcome middleC = RunProgram({"--map-keys", kit.At("piano.msp"), "--middle-c", "C5"});
        QCOMPARE(middleC.status, 2);
        QVERIFY(middleC.err.contains("--middle-c takes C3 or C4"));
        QCOMPARE(RunProgram({"--middle-c", "C4"}).status, 2);
    }

    void balanceSetsVolumesFromLoudness()
    {
        KitDir kit;
        wavfixtures::WriteFile(kit.Local("QUIET.wav"), Sine(0.05));
        wavfixtures::WriteFile(kit.Local("LOUD.wav"), Sine(0.05 * 3.981));  // 12 dB above
        msp::MspRecord record = msp::NewRecord();
        AddSlot(record, "QUIET", {1, 60, 48});
        AddSlot(record, "LOUD", {61, 127, 72});
        record.Volume[1] = 100;
        SaveRecord(kit.Local("kit.msp"), record);
        // Added after kit.msp was saved, so only gone.msp has this third slot without a WAV file.
        // Its volume of 99 is neither the usual 127 nor a computed value, so it shows whether the
        // slot was left alone.
        AddSlot(record, "GONE", {1, 1, 1});
        record.Volume[3] = 99;
        SaveRecord(kit.Local("gone.msp"), record);
        msp::MspRecord lost = msp::NewRecord();
        AddSlot(lost, "GONE", {1, 1, 1});
        SaveRecord(kit.Local("lost.msp"), lost);

        const Outcome done = RunProgram({"--balance", kit.At("kit.msp")});
        QCOMPARE(done.status, 0);
        // LOUD lies 12 dB above QUIET, -14.0 against -26.0. The quietest gets 127, and 127 / 3.981
        // = 31.9 gives LOUD its 32.
        QVERIFY2(done.out.contains("1 QUIET: -26.0 LUFS, VOLUME 127\n2 LOUD: -14.0 LUFS, VOLUME 32\n"), done.out.constData());
        QCOMPARE(int(kit.Record("kit.msp").Volume[1]), 127);
        QCOMPARE(int(kit.Record("kit.msp").Volume[2]), 32);

        // Status 1 for the missing file, yet the samples that could be measured are balanced and
        // written.
        QCOMPARE(RunProgram({"--balance", kit.At("gone.msp")}).status, 1);
        QCOMPARE(int(kit.Record("gone.msp").Volume[2]), 32);
        QCOMPARE(int(kit.Record("gone.msp").Volume[3]), 99);

        const QByteArray before = kit.Bytes("lost.msp");
        const Outcome lostOutcome = RunProgram({"--balance", kit.At("lost.msp")});
        // With no loudness at all there is nothing to balance, so the kit is refused and keeps its
        // bytes.
        QCOMPARE(lostOutcome.status, 2);
        QVERIFY(lostOutcome.err.contains("no sample's loudness could be measured"));
        QCOMPARE(kit.Bytes("lost.msp"), before);
    }

    void exportConvertsHeadless()
    {
        KitDir kit;
        wavfixtures::WriteFile(kit.Local("DEEP.wav"), DeepWav());
        wavfixtures::WriteFile(kit.Local("READY.wav"), ToneWav(440, 0.01));
        msp::MspRecord record = msp::NewRecord();
        AddSlot(record, "DEEP", {1, 69, 69});  // KEY where its tone sounds
        // Starts right after DEEP's last key, 69, so the two zones cover the keys from 1 to 127
        // without overlapping. The check of the exported kit is expected to print nothing.
        AddSlot(record, "READY", {70, 127, 72});
        SaveRecord(kit.Local("kit.msp"), record);
        // Only gone.msp gets this slot; kit.msp is already saved and stays complete.
        AddSlot(record, "GONE", {1, 1, 1});
        SaveRecord(kit.Local("gone.msp"), record);
        const QByteArray deep = kit.Bytes("DEEP.wav");

        // The folder is made; the check of the exported kit is clean.
        const Outcome converted = RunProgram({"--export", kit.At("kit.msp"), kit.At("STICK"), "--convert"});
        QCOMPARE(converted.status, 0);
        QVERIFY2(converted.out.contains("Converted 1 WAV file(s) to 16-bit 44.1 kHz PCM"), converted.out.constData());
        // Converting writes to the export folder only; the source keeps its 24-bit data.
        QCOMPARE(kit.Bytes("DEEP.wav"), deep);
        QCOMPARE(kit.Bytes("STICK/READY.WAV"), kit.Bytes("READY.wav"));
        const Outcome check = RunProgram({"--check", kit.At("STICK/kit.msp")});
        QCOMPARE(check.status, 0);
        QCOMPARE(check.out, QByteArray());

        // Nothing is replaced without a question.
        const QByteArray before = kit.Bytes("STICK/DEEP.WAV");
        const Outcome again = RunProgram({"--export", kit.At("kit.msp"), kit.At("STICK")});
        QCOMPARE(again.status, 2);
        QVERIFY2(again.err.contains("DEEP.WAV"), again.err.constData());
        // The file there is the converted one, while this run without --convert would have put the
        // 24-bit bytes in its place, so an overwrite would show.
        QCOMPARE(kit.Bytes("STICK/DEEP.WAV"), before);

        // Without --convert the files are copied as they are; a missing one is a finding.
        const Outcome copied = RunProgram({"--export", kit.At("gone.msp"), kit.At("plain")});
        QCOMPARE(copied.status, 1);
        QCOMPARE(kit.Bytes("plain/DEEP.WAV"), deep);
        QVERIFY(copied.out.contains("GONE.wav is missing"));

        // A kit that cannot be read is refused before the folder is made.
        QCOMPARE(RunProgram({"--export", kit.At("none.msp"), kit.At("none")}).status, 2);
        QVERIFY(!QFile::exists(kit.At("none")));
        // The last argument is the folder, so a single path leaves no kit to export.
        const Outcome noFolder = RunProgram({"--export", kit.At("kit.msp")});
        QCOMPARE(noFolder.status, 2);
        QVERIFY(noFolder.err.contains("--export takes one or more kits and, last, the folder"));
        QCOMPARE(RunProgram({"--convert"}).status, 2);
    }

    // Two kits whose WAV files have the same names and other sounds, exported
    // in one run: the second gets new names on the stick and neither plays
    // the other's sounds; the stick then checks clean as a whole.
    void exportSeveralKitsBesideEachOther()
    {
        KitDir kit;
        // The subfolders have to exist before the WAV files and records are written into them.
        QDir().mkpath(kit.At("piano"));
        QDir().mkpath(kit.At("strings"));
        msp::MspRecord record = msp::NewRecord();
        AddSlot(record, "C2", {1, 60, 36});
        AddSlot(record, "C4", {61, 127, 72});
        // The same notes, at their KEYs, in sounds of other lengths.
        for (const auto &[folder, seconds] : {std::tuple("piano", 0.1), std::tuple("strings", 0.15)}) {
            // The lengths differ so that files of the same name have different bytes; with equal
            // ones the comparisons below could not tell whose sound a kit got.
            wavfixtures::WriteFile(kit.Local(folder) + "/C2.WAV", ToneWav(65.41, seconds));
            wavfixtures::WriteFile(kit.Local(folder) + "/C4.WAV", ToneWav(523.25, seconds));
            SaveRecord(kit.Local(folder) + "/" + folder + ".msp", record);
        }
        const Outcome exported =
            RunProgram({"--export", kit.At("piano/piano.msp"), kit.At("strings/strings.msp"), kit.At("STICK")});
        QCOMPARE(exported.status, 0);
        QVERIFY2(exported.out.contains("slot 1 C2: exported as C2_2.WAV: C2.WAV there is named by piano.msp"),
                 exported.out.constData());
        // The first kit keeps its names, and even its kit file is copied unchanged. The second
        // finds C2 and C4 taken and gets C2_2 and C4_2.
        QCOMPARE(kit.Bytes("STICK/C2.WAV"), kit.Bytes("piano/C2.WAV"));
        QCOMPARE(kit.Bytes("STICK/C4.WAV"), kit.Bytes("piano/C4.WAV"));
        QCOMPARE(kit.Bytes("STICK/C2_2.WAV"), kit.Bytes("strings/C2.WAV"));
        QCOMPARE(kit.Bytes("STICK/C4_2.WAV"), kit.Bytes("strings/C4.WAV"));
        QCOMPARE(kit.Bytes("STICK/piano.msp"), kit.Bytes("piano/piano.msp"));
        // The new names go into the exported kit only; the source record still says C2 and C4.
        QVERIFY(kit.Record("strings/strings.msp") == record);

        const Outcome check = RunProgram({"--check", kit.At("STICK")});
        QCOMPARE(check.status, 0);
        // Two kits with two samples each: four files, so none was overwritten or shared.
        QVERIFY2(check.out.contains("folder: 2 kit(s), 4 WAV file(s)"), check.out.constData());
        QVERIFY2(!check.out.contains("warning"), check.out.constData());
    }
};

QUORVEL_TEST(KitToolProgramTest);
#include "KitToolProgramTest.moc"
