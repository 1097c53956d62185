#include "ui/BackgroundWork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <thread>

namespace {

constexpr int DialogDelayMs = 500;
constexpr int RefreshMs = 50;

}  // namespace

bool RunInBackground(QWidget *parent, const QString &label, const std::function<void(const ProgressFn &)> &work)
{
    std::atomic<bool> cancelled{false};
    std::atomic<std::size_t> done{0}, total{0};
    QEventLoop loop;
    std::thread worker([&] {
        work([&](std::size_t d, std::size_t t) {
            done = d;
            total = t;
            return !cancelled.load();
        });
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    // Until the dialog shows, the window takes no input: nothing may change
    // what the work reads, and a short job passes without a flicker.
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
    delay.start(DialogDelayMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (delay.isActive()) {
        worker.join();
        return !cancelled;
    }
    QProgressDialog dialog(label, QObject::tr("Cancel"), 0, 0, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&] { cancelled = true; });
    QTimer refresh;
    QObject::connect(&refresh, &QTimer::timeout, &dialog, [&] {
        if (dialog.wasCanceled()) cancelled = true;
        const auto t = total.load();
        dialog.setMaximum(static_cast<int>(std::min<std::size_t>(t, 1 << 30)));
        dialog.setValue(static_cast<int>(std::min<std::size_t>(done.load(), 1 << 30)));
    });
    refresh.start(RefreshMs);
    dialog.show();
    loop.exec();
    worker.join();
    return !cancelled;
}
