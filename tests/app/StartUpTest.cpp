// Start-up connects to no sound server: the sound output is made with the
// first sound, so that the window is up without waiting for it.
#include "app/MainWindow.h"
#include "kit/KitFixtures.h"
#include "preview/SoundPlayer.h"
#include "support/ScriptedDialogs.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The names of this process's threads.
QStringList ThreadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly)) names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
}

}  // namespace

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void theSoundOutputWaitsForTheFirstSound()
    {
        const QString outputThread = QStringLiteral("audio output");
        QVERIFY(!ThreadNames().contains(outputThread));
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!ThreadNames().contains(outputThread));

        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("TONE.wav"));
        wavfixtures::WriteFile(QFile::encodeName(wav).toStdString(), kitfixtures::ToneWav());
        form.findChild<SoundPlayer *>()->Play(wav);
        QTRY_VERIFY(ThreadNames().contains(outputThread));
    }
};

QUORVEL_TEST(StartUpTest);
#include "StartUpTest.moc"
