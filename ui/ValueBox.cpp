#include "ui/ValueBox.h"

#include <QMouseEvent>

ValueBox::ValueBox(QWidget *parent) : QLineEdit(parent) {}

void ValueBox::SetLocked(bool locked)
{
    setReadOnly(locked);
    setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
}

void ValueBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}
