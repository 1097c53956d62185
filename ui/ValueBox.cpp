/*
 * Raises Click for a left release inside the box and, while it is read-only, for a click key,
 * which then never reaches the line edit.
 */
#include "ui/ValueBox.h"

#include "ui/KeyboardClick.h"

#include <QKeyEvent>
#include <QMouseEvent>

ValueBox::ValueBox(QWidget *parent) : QLineEdit(parent) {}

void ValueBox::SetLocked(bool locked)
{
    setReadOnly(locked);
    setFocusPolicy(Qt::StrongFocus);
}

void ValueBox::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly() && IsClickKey(event)) {
        emit Click();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ValueBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // Dragging off the box before releasing raises nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
