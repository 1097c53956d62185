#pragma once

#include <QApplication>

// Shows a pointer shape over the whole program for as long as it lives;
// every way out of the scope puts the previous pointer back.
class PointerOverride {
public:
    explicit PointerOverride(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
    ~PointerOverride() { QApplication::restoreOverrideCursor(); }
    PointerOverride(const PointerOverride &) = delete;
    PointerOverride &operator=(const PointerOverride &) = delete;
};

// The hourglass of a command at work.
class Hourglass : public PointerOverride {
public:
    Hourglass() : PointerOverride(Qt::WaitCursor) {}
};
