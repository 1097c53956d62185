#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Gives `window` the size and place it had when it was last hidden, saved
// under `key` in the program's settings, and saves them again each time it
// is hidden or the program ends. False when none was saved yet.
bool RememberPlacement(QWidget *window, const QString &key);

// `frame` (a window's outer rectangle) moved, and shrunk where it must, so
// that it lies wholly inside `room` (a screen's available area).
QRect FitInside(QRect frame, const QRect &room);
