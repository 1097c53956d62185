#pragma once

// Prints the monotonic clock in nanoseconds at the first paint of the window
// it watches and leaves at once, without tearing anything down: what is
// measured ends with the first paint.
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <time.h>
#include <unistd.h>

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }
};
