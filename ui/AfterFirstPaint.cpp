/*
 * Runs a callback after a window's first paint through an event filter that holds the callback,
 * queues it once and deletes itself.
 */
#include "ui/AfterFirstPaint.h"

#include <QEvent>
#include <QMetaObject>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget *window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The filter sees the event before the window paints, so a direct call would come too
            // early. With the window as context, the call is dropped if the window is destroyed
            // first.
            QMetaObject::invokeMethod(watched, std::move(then_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(QWidget *window, std::function<void()> then) { new FirstPaintWatch(window, std::move(then)); }
