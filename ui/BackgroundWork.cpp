/*
 * Runs a job on its own thread while a local event loop keeps the windows painting and holds back
 * the user's input. The two threads share a few atomics: the worker stores its progress and reads
 * the cancel flag, while a timer on the calling thread turns the progress into the dialog's value.
 * The worker ends the loop by a queued quit, and the caller then joins it before it looks at the
 * outcome. An exception from the job is rethrown to the caller.
 */
#include "ui/BackgroundWork.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <exception>
#include <limits>
#include <thread>

namespace {

constexpr int ShowAfterMs = 500;
constexpr int RefreshMs = 50;
constexpr int Steps = 1000;

// Holds back what the user does to every window but the progress dialog.
class InputHold : public QObject {
public:
    explicit InputHold(const QWidget *dialog) : dialog_(dialog) { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Spontaneous events come from the window system; those the program sends itself, and
        // paints and timers, pass through.
        if (!event->spontaneous() || !IsInput(event->type())) return false;
        // The window system's input reaches a window before its widgets.
        if (const auto *window = qobject_cast<const QWindow *>(watched))
            return !(dialog_ && dialog_->windowHandle() == window);
        // Buttons inside the dialog count as part of it, or Cancel could not be pressed.
        if (const auto *widget = qobject_cast<const QWidget *>(watched))
            return !(dialog_ && (widget == dialog_ || dialog_->isAncestorOf(widget)));
        return false;
    }

private:
    static bool IsInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::Close:
            return true;
        default:
            return false;
        }
    }

    QPointer<const QWidget> dialog_;
};

}  // namespace

bool RunInBackground(QWidget *parent, const QString &label, const std::function<void(const ProgressFn &)> &work)
{
    std::atomic<std::size_t> done{0}, total{0};
    std::atomic<bool> cancelled{false};
    std::exception_ptr failure;

    QProgressDialog dialog(label, QCoreApplication::translate("RunInBackground", "Cancel"), 0, Steps, parent);
    dialog.setWindowTitle(QApplication::applicationName());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Shown by the timer below, never by the dialog's own guess of the time left.
    dialog.setMinimumDuration(std::numeric_limits<int>::max());
    // Cancelling only sets the flag; the loop goes on until the job sees it and returns.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&cancelled] { cancelled = true; });
    InputHold hold(&dialog);

    QEventLoop loop;
    QTimer showLater;
    showLater.setSingleShot(true);
    QObject::connect(&showLater, &QTimer::timeout, &dialog, [&dialog] { dialog.show(); });
    showLater.start(ShowAfterMs);
    QTimer refresh;
    QObject::connect(&refresh, &QTimer::timeout, &dialog, [&] {
        const std::size_t whole = total.load();
        // With 1 of 4 done the value is 0.25 * 1000 = 250. Until the job reports a total above
        // zero the bar is left alone, which also avoids dividing by zero.
        if (whole > 0) dialog.setValue(static_cast<int>(static_cast<double>(done.load()) / whole * Steps));
    });
    refresh.start(RefreshMs);

    std::thread worker([&] {
        try {
            work([&](std::size_t d, std::size_t t) {
                done = d;
                total = t;
                return !cancelled.load();
            });
        } catch (...) {
            // An exception that left the thread's function would end the program, so it is kept
            // for the calling thread.
            failure = std::current_exception();
        }
        // Queued, because the loop belongs to the calling thread; a job that ends before exec()
        // starts leaves the quit waiting in the queue.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    // The worker uses this function's locals by reference, so it must have ended before they go,
    // and before failure is read without a lock.
    worker.join();
    if (failure) std::rethrow_exception(failure);
    // A Cancel that comes too late to stop the job still makes the result false.
    return !cancelled.load();
}
