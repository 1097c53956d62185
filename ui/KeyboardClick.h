#pragma once

class QKeyEvent;

// Enter, Return and Space on a focused box do what a click does.
bool IsClickKey(const QKeyEvent *event);
