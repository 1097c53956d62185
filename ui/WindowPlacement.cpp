/*
 * Restores a window's saved geometry and attaches a keeper that writes it back when the window
 * hides or the program is about to quit. FitInside works on plain rectangles, apart from the
 * settings.
 */
#include "ui/WindowPlacement.h"

#include "ui/ProgramSettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace {

QString SettingsKey(const QString &key) { return QStringLiteral("windows/") + key; }

void Save(const QWidget *window, const QString &key)
{
    ProgramSettings().setValue(SettingsKey(key), window->saveGeometry());
}

// Saves its window's placement when the window is hidden.
class PlacementKeeper : public QObject {
public:
    // The window owns its keeper, so the two go together.
    PlacementKeeper(QWidget *window, const QString &key) : QObject(window), window_(window), key_(key)
    {
        window->installEventFilter(this);
        // A window still open when the program ends is never hidden.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            if (window_ && window_->isVisible()) Save(window_, key_);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Hiding a minimized window leaves the earlier saved placement in force.
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isMinimized()) Save(window_, key_);
        return false;
    }

private:
    QPointer<QWidget> window_;
    QString key_;
};

}  // namespace

bool RememberPlacement(QWidget *window, const QString &key)
{
    new PlacementKeeper(window, key);
    const QByteArray saved = ProgramSettings().value(SettingsKey(key)).toByteArray();
    return !saved.isEmpty() && window->restoreGeometry(saved);
}

QRect FitInside(QRect frame, const QRect &room)
{
    frame.setWidth(std::min(frame.width(), room.width()));
    frame.setHeight(std::min(frame.height(), room.height()));
    // The size is cut first, as std::clamp needs its upper bound no lower than its lower. QRect's
    // right() is left + width - 1, hence the + 1: in a room from 0 to 999, a frame 300 wide at 900
    // moves to 700.
    frame.moveLeft(std::clamp(frame.left(), room.left(), room.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), room.top(), room.bottom() + 1 - frame.height()));
    return frame;
}
