#pragma once

#include "keymap/KeyMapView.h"
#include "keymap/KeyMapWindow.h"
#include "keymap/KeyboardStrip.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

// Drives the key map and the value boxes' context menu as a user does.
namespace keymap_driver {

inline void Send(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The middle of the row of the `slot`-th listed slot, `share` of the way down it.
inline double RowY(const KeyMapView &view, int slot, double share = 0.25)
{
    const keymap::Rows rows = view.BarRows();
    return rows.Top(slot - 1) + rows.rowHeight * share;
}

// Presses the left button at `from` and releases it at `to`, moving through
// each pixel column between them.
inline void Drag(QWidget *widget, QPointF from, QPointF to, const std::function<void()> &whileHeld = {})
{
    Send(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    const int steps = std::max(1, int(std::abs(to.x() - from.x())));
    for (int i = 1; i <= steps; ++i)
        Send(widget, QEvent::MouseMove, from + (to - from) * (double(i) / steps), Qt::NoButton, Qt::LeftButton);
    if (whileHeld) whileHeld();
    Send(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A bar's START, END or KEY handle of the slot, dragged to the middle of `note`'s column.
inline void DragHandle(KeyMapView &view, int slot, keymap::Handle handle, int note,
                       const std::function<void()> &whileHeld = {})
{
    const keymap::NoteAxis axis = view.Axis();
    const kit::SlotRange &range = view.ShownRanges()[std::size_t(slot - 1)];
    QPointF from;
    switch (handle) {
    case keymap::Handle::Start: from = {axis.Left(keymap::Playable(range.first)) + 1, RowY(view, slot)}; break;
    case keymap::Handle::End: from = {axis.Right(keymap::Playable(range.last)) - 1, RowY(view, slot)}; break;
    default: from = {axis.Centre(keymap::Playable(range.key)), RowY(view, slot, 0.8)}; break;
    }
    Drag(&view, from, {axis.Centre(note), from.y()}, whileHeld);
}

// Right-clicks `box` and, once its context menu is open, hands it to `act`,
// which picks an item or closes it.
inline void WithContextMenu(QWidget *box, const std::function<void(QMenu &)> &act)
{
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            opened = true;
            act(*menu);
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(), box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &event);
    QCoreApplication::processEvents();
    QVERIFY2(opened, "no context menu opened");
}

// Clicks the menu item named `objectName`.
inline void ClickItem(QMenu &menu, const QString &objectName)
{
    for (QAction *action : menu.actions())
        if (action->objectName() == objectName)
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
}

}  // namespace keymap_driver
