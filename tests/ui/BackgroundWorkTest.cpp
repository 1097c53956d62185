// Work off the event thread: the window stays alive, a progress dialog comes
// up for long work, and its Cancel reaches the work.
#include "support/TestRegistry.h"
#include "ui/BackgroundWork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <stdexcept>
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
    void shortWorkRunsOnAnotherThreadWithoutADialog()
    {
        QMainWindow window;
        window.show();
        const auto gui = std::this_thread::get_id();
        std::thread::id ranOn;
        bool dialogSeen = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] { dialogSeen = dialogSeen || ShownProgress(); });
        watch.start(10);
        bool goOn = true;
        const bool finished = RunInBackground(&window, QStringLiteral("Short"), [&](const ProgressFn &progress) {
            ranOn = std::this_thread::get_id();
            for (std::size_t i = 1; i <= 10; ++i) {
                goOn = goOn && progress(i, 10);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        QVERIFY(finished);
        QVERIFY(goOn);
        QVERIFY(ranOn != gui);
        QVERIFY(!dialogSeen);
    }

    void longWorkShowsProgressAndStopsOnCancel()
    {
        QMainWindow window;
        window.show();
        int ticks = 0;  // the event loop turns while the work runs
        QTimer tick;
        connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(20);
        QString label;
        int shownValue = -1;
        QElapsedTimer clock;
        qint64 shownAfter = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog *dialog = ShownProgress();
            if (!dialog || shownAfter >= 0) return;
            shownAfter = clock.elapsed();
            label = dialog->labelText();
            QTest::qWait(100);  // let the bar follow the work
            shownValue = dialog->value();
            QVERIFY(dialog->isModal());
            QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        });
        watch.start(10);
        std::atomic<bool> stopped{false};
        clock.start();
        const bool finished = RunInBackground(&window, QStringLiteral("Copying"), [&](const ProgressFn &progress) {
            for (std::size_t i = 0; i < 1000; ++i) {
                if (!progress(i, 2000)) {
                    stopped = true;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        QVERIFY(!finished);
        QVERIFY(stopped);
        QCOMPARE(label, QStringLiteral("Copying"));
        QVERIFY2(shownAfter >= 450 && shownAfter < 3000, qPrintable(QString::number(shownAfter)));
        QVERIFY2(shownValue > 0 && shownValue < 500, qPrintable(QString::number(shownValue)));  // per mille of the whole
        QVERIFY(ticks > 10);
        QVERIFY(!ShownProgress());
    }

    void inputToTheWindowWaitsForTheWork()
    {
        QMainWindow window;
        auto *button = new QPushButton(QStringLiteral("Command"), &window);
        window.setCentralWidget(button);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        QTimer::singleShot(50, [&] { QTest::mouseClick(button, Qt::LeftButton); });
        RunInBackground(&window, QStringLiteral("Busy"), [](const ProgressFn &) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        });
        QCOMPARE(clicks, 0);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    void anExceptionOfTheWorkReachesTheCaller()
    {
        bool caught = false;
        try {
            RunInBackground(nullptr, QStringLiteral("Failing"), [](const ProgressFn &) {
                throw std::runtime_error("disk gone");
            });
        } catch (const std::runtime_error &error) {
            caught = QString::fromUtf8(error.what()) == QStringLiteral("disk gone");
        }
        QVERIFY(caught);
    }
};

QUORVEL_TEST(BackgroundWorkTest);
#include "BackgroundWorkTest.moc"
