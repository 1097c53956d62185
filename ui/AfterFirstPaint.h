#pragma once

#include <QWidget>

#include <functional>

// Runs `then` once `window` has been painted for the first time, from the
// event loop's next turn: work the first sight of the window need not wait for.
void AfterFirstPaint(QWidget *window, std::function<void()> then);
