/*
 * Checks RunInBackground in real time: work shorter than the dialog's delay must show nothing, and
 * long work must be cancellable from its dialog. Both tests poll with a QTimer on the GUI thread,
 * which fires only while the call under test runs the event loop. What the polls and the work find
 * is kept in captured locals and checked after the call returns.
 */
#include "support/TestRegistry.h"
#include "ui/BackgroundWork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <thread>

namespace {

QProgressDialog *ShownProgress()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QProgressDialog *>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

}  // namespace

class BackgroundWorkTest : public QObject {
    Q_OBJECT
private slots:
    // Short work finishes without a dialog; its result is there when the call returns.
    void shortWorkShowsNoDialog()
    {
        QWidget window;
        window.show();
        bool dialogSeen = false;
        QTimer watch;
        // Once set it stays set, so a dialog seen in a single 10 ms poll fails the test even if it
        // is gone at the end.
        connect(&watch, &QTimer::timeout, [&] { dialogSeen = dialogSeen || ShownProgress(); });
        watch.start(10);
        int result = 0;
        QVERIFY(RunInBackground(&window, QStringLiteral("Working"), [&](const ProgressFn &progress) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            progress(1, 1);
            result = 42;
        }));
        QCOMPARE(result, 42);
        QVERIFY(!dialogSeen);
    }

    // Long work shows the dialog after half a second, keeps the event loop
    // turning, and Cancel reaches the work, which stops.
    void longWorkCanBeCancelled()
    {
        QWidget window;
        window.show();
        QElapsedTimer clock;
        qint64 shownAfter = -1;
        int ticks = 0;
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] {
            ++ticks;
            QProgressDialog *dialog = ShownProgress();
            if (!dialog) return;
            if (shownAfter < 0) shownAfter = clock.elapsed();
            // Cancel waits until 800 ms, so that the first sighting is recorded well before the
            // work ends.
            if (clock.elapsed() > 800)
                if (auto *cancel = dialog->findChild<QPushButton *>()) cancel->click();
        });
        tick.start(20);
        clock.start();
        std::size_t steps = 0;
        const bool whole = RunInBackground(&window, QStringLiteral("Working"), [&](const ProgressFn &progress) {
            // Left alone this takes at least 1000 x 10 ms = 10 s; only a false from progress ends
            // it sooner.
            while (progress(steps, 1000) && steps < 1000) {
                ++steps;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        QVERIFY(!whole);
        // Still -1 if no dialog was ever seen, which fails here too.
        QVERIFY2(shownAfter >= 450, qPrintable(QString::number(shownAfter)));
        QVERIFY(steps < 1000);
        QVERIFY(ticks > 20);  // the event loop turned all along
        QVERIFY(!ShownProgress());
    }
};

QUORVEL_TEST(BackgroundWorkTest);
#include "BackgroundWorkTest.moc"
