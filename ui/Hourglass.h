#pragma once

#include <QApplication>

// Shows the hourglass pointer for as long as it lives; every way out of the
// scope puts the default pointer back.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};
