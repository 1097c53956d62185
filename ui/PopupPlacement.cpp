#include "ui/PopupPlacement.h"

#include "ui/Twips.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Keeps [start, start + length) inside [low, high); a popup longer than the
// room starts at `low`.
int Clamped(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

}  // namespace

void PlaceBeside(QWidget *popup, const QWidget *anchor, QPointF offset)
{
    QPoint at = anchor->mapToGlobal(QPoint(0, 0)) + twips::ToPx(offset);
    if (const QScreen *screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        const QSize size = popup->frameGeometry().size();
        at = {Clamped(at.x(), size.width(), room.left(), room.left() + room.width()),
              Clamped(at.y(), size.height(), room.top(), room.top() + room.height())};
    }
    popup->move(at);
}
