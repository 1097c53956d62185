/*
 * Answers a list's tooltip events with text made on demand. The filter sits on the viewport, where
 * the pointer's events arrive, and belongs to the list, so it lives as long as the list does.
 */
#include "ui/ItemToolTips.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

namespace {

class ItemToolTipFilter : public QObject {
public:
    ItemToolTipFilter(QListWidget *list, std::function<QString(int)> textOf)
        : QObject(list), list_(list), textOf_(std::move(textOf))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
        const auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = list_->indexAt(help->pos());
        // Over the empty part of the list, a tip left from an item is taken away.
        if (!index.isValid()) {
            QToolTip::hideText();
            return true;
        }
        // Given the item's rectangle, Qt hides the tip once the pointer leaves that item, so it
        // does not linger over its neighbour.
        QToolTip::showText(help->globalPos(), textOf_(index.row()), list_->viewport(), list_->visualRect(index));
        return true;
    }

private:
    QListWidget *list_;
    std::function<QString(int)> textOf_;
};

}  // namespace

void ShowItemToolTips(QListWidget *list, std::function<QString(int row)> textOf)
{
    list->viewport()->installEventFilter(new ItemToolTipFilter(list, std::move(textOf)));
}
