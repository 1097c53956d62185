// The built program's command line, run as a user runs it. No display is
// given: the options that only print must not need one.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("Wayland asked for") << QStringList{"-platform", "wayland", "kit.msp"} << 2 << ""
                                           << "quorvel: no display to open a window on (WAYLAND_DISPLAY is not set)";
        QTest::newRow("files for two reports") << QStringList{"--check", "a.msp", "--dump", "b.msp", "c.msp"} << 2 << ""
                                               << "quorvel: name --check or --dump before each file.\n\nUsage: quorvel";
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

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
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
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 2);
        QCOMPARE(program.readAllStandardError(), "quorvel: cannot write to standard output: No space left on device\n");
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
