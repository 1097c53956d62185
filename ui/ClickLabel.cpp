/*
 * Makes a QLabel clickable, by a left release inside it or by the keys IsClickKey accepts. The
 * focus policy set by SetKeyboardClick is the switch for the keys, so no flag of its own is kept.
 */
#include "ui/ClickLabel.h"

#include "ui/KeyboardClick.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) {}

void ClickLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (autoSize_) adjustSize();
}

void ClickLabel::SetCaption(const QString &caption)
{
    setText(caption);
    if (autoSize_) adjustSize();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the widget that was pressed, wherever the pointer is by then, so
    // letting go outside the label raises nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void ClickLabel::SetKeyboardClick(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    if (focusPolicy() != Qt::NoFocus && IsClickKey(event)) {
        emit Click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    // The text is drawn first, so that the focus frame lies on top of it.
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
