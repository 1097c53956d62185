#include "ui/ListBox.h"

#include <QMouseEvent>

ListBox::ListBox(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, &ListBox::onCurrentRowChanged);
}

int ListBox::ListIndex() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::SetListIndex(int index)
{
    if (index < 0 || index >= count()) {
        const bool had = ListIndex() >= 0;
        setCurrentRow(-1);
        clearSelection();
        if (had) emit Click();
        return;
    }
    if (currentRow() == index) {
        // The row is current but was unselected: select it and say so.
        if (ListIndex() == index) return;
        item(index)->setSelected(true);
        onCurrentRowChanged();
        return;
    }
    setCurrentRow(index);
}

void ListBox::SelectQuietly(int index)
{
    quiet_ = true;
    SetListIndex(index);
    quiet_ = false;
}

QString ListBox::ItemText(int index) const
{
    const QListWidgetItem *it = item(index);
    return it ? it->text() : QString();
}

void ListBox::onCurrentRowChanged()
{
    if (!quiet_ && !pressing_) emit Click();
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    rowAtPress_ = ListIndex();
    // A press on the blank area below the items keeps the selection, as a
    // Windows list box does; only the focus moves.
    if (!itemAt(event->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    // A press makes the row current before it selects it: Click waits until
    // the selection has followed, so that its handler reads the new index.
    pressing_ = true;
    QListWidget::mousePressEvent(event);
    pressing_ = false;
    if (ListIndex() != rowAtPress_ && !quiet_) emit Click();
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    const QListWidgetItem *hit = itemAt(event->position().toPoint());
    // A click on the item that was already selected changes no row but is a click all the same.
    if (event->button() == Qt::LeftButton && hit && row(hit) == rowAtPress_ && rowAtPress_ == ListIndex())
        emit Click();
    emit MouseUp(event->button());
}
