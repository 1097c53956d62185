/*
 * Turns down click keys held with Ctrl, Shift or Alt, but lets the keypad modifier pass, which the
 * numeric pad's Enter carries.
 */
#include "ui/KeyboardClick.h"

#include <QKeyEvent>

bool IsClickKey(const QKeyEvent *event)
{
    if (event->modifiers() & ~(Qt::KeypadModifier)) return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}
