/*
 * Gives a list the keyboard and mouse behaviour of a drop-down by filtering events on the list and
 * on the whole application. Showing the list stores the widget that had the focus, and closing it
 * hands the focus back. The list owns this object.
 */
#include "ui/DropDownList.h"

#include "ui/KeyboardClick.h"
#include "ui/ListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

DropDownList::DropDownList(ListBox *list, std::function<void()> choose)
    : QObject(list), list_(list), choose_(std::move(choose))
{
    list_->installEventFilter(this);
    qApp->installEventFilter(this);
}

bool DropDownList::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the list's own events twice: on the list and on the application.
    if (watched == list_ && event->type() == QEvent::Show && QApplication::focusWidget() != list_) {
        focusBefore_ = QApplication::focusWidget();
        list_->setFocus(Qt::PopupFocusReason);
        return false;
    }
    if (!list_->isVisible()) return false;
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        const auto *press = static_cast<QMouseEvent *>(event);
        // The press may be on any widget, so its position is compared in the list's own
        // coordinates. It is not swallowed: the widget under it still gets the press.
        const QPoint at = list_->mapFromGlobal(press->globalPosition().toPoint());
        if (!list_->rect().contains(at)) Close();
        return false;
    }
    // A key that OnKey handles goes no further, so the second filter does not see it; otherwise
    // one Down would move two rows.
    if (event->type() == QEvent::KeyPress && watched == list_) return OnKey(static_cast<QKeyEvent *>(event));
    return false;
}

bool DropDownList::OnKey(const QKeyEvent *key)
{
    if (key->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    if (IsClickKey(key)) {
        choose_();
        // The callback decides whether the list closes; the focus goes back only if it did.
        if (!list_->isVisible() && focusBefore_) focusBefore_->setFocus(Qt::PopupFocusReason);
        return true;
    }
    const int last = list_->count() - 1;
    const int row = list_->ListIndex();
    int to = row;
    switch (key->key()) {
    // With three items Down stays at 2 on the last row, and with nothing selected (-1) both Up and
    // Down go to row 0.
    case Qt::Key_Up: to = std::max(0, row - 1); break;
    case Qt::Key_Down: to = std::min(last, row + 1); break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = last; break;
    default: return false;
    }
    list_->SelectQuietly(to);
    return true;
}

void DropDownList::Close()
{
    list_->hide();
    if (focusBefore_) focusBefore_->setFocus(Qt::PopupFocusReason);
}
