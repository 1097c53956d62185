/*
 * Shows the findings of a kit check as a table with a summary line above it. The window knows
 * nothing of the kit itself: ShowFindings() replaces the whole content with the list it is given,
 * and the user's wishes leave as signals, SlotChosen for a double-clicked finding and CheckAgain
 * for the button. Each row carries its slot number as data beside the visible text, which is how a
 * double-click finds its way back to a sample. A delegate on the last column makes rows tall
 * enough for wrapped text, and the rows are laid out anew after each fill.
 */
#include "app/KitCheckWindow.h"

#include "app/TranslatedMessage.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int SlotRole = Qt::UserRole;

// Gives a finding's row the height of its text wrapped to the Finding
// column: the view wraps the text it paints but measures rows one line high.
class WrappedTextDelegate : public QStyledItemDelegate {
public:
    explicit WrappedTextDelegate(QTreeWidget *view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle *style = view_->style();
        // The margin that Qt's common style leaves at either side of an item's text; measuring
        // with another width would break lines elsewhere than the painting does.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &item, view_) + 1;
        // Kept at 1 or more, as a column narrower than its margins would give a negative width.
        const int width = std::max(1, view_->columnWidth(index.column()) - 2 * margin);
        // The rectangle is far taller than a text needs, so that only its width shapes the result.
        const QRect text = item.fontMetrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, item.text);
        const QSize single = QStyledItemDelegate::sizeHint(option, index);
        // The one-line height less the font's height is the row's padding. With a 16 pixel font, a
        // one-line row of 20 and three lines of text, that is 48 + 20 - 16 = 52. The larger value
        // is taken so that an empty text still gets a full row.
        return {single.width(), std::max(single.height(), text.height() + single.height() - item.fontMetrics.height())};
    }

private:
    QTreeWidget *view_;
};

QString SummaryText(const std::vector<kit::Finding> &findings)
{
    const int errors = static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                      [](const kit::Finding &f) { return f.severity == kit::Severity::Error; }));
    // Whatever is not an error counts as a warning, so the two numbers add up to the number of
    // rows.
    const int warnings = static_cast<int>(findings.size()) - errors;
    if (findings.empty()) return QCoreApplication::translate("KitCheckWindow", "No errors, no warnings: the kit is "
                                                                               "ready for the instrument.");
    const QString errorCount = QCoreApplication::translate("KitCheckWindow", "%n error(s)", nullptr, errors);
    const QString warningCount = QCoreApplication::translate("KitCheckWindow", "%n warning(s)", nullptr, warnings);
    return errorCount + QStringLiteral(", ") + warningCount + QStringLiteral(". ") +
           QCoreApplication::translate("KitCheckWindow", "Double-click a finding to select its sample.");
}

}  // namespace

// A tool window of the main window: it stays above it, and the main
// window's shortcuts work while it has the focus.
KitCheckWindow::KitCheckWindow(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("KitCheck"));
    setWindowTitle(tr("Kit Check"));
    Summary = new QLabel(this);
    Summary->setObjectName(QStringLiteral("KitCheckSummary"));
    Findings = new QTreeWidget(this);
    Findings->setObjectName(QStringLiteral("KitCheckFindings"));
    Findings->setHeaderLabels({tr("Slot"), tr("Severity"), tr("Finding")});
    Findings->setRootIsDecorated(false);
    // A long finding wraps within the Finding column, never cut off; its
    // rows are measured again whenever that column's width changes.
    Findings->setWordWrap(true);
    Findings->setTextElideMode(Qt::ElideNone);
    Findings->setUniformRowHeights(false);
    Findings->setItemDelegateForColumn(2, new WrappedTextDelegate(Findings));
    connect(Findings->header(), &QHeaderView::sectionResized, Findings, [this] { Findings->doItemsLayout(); });
    Findings->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Findings->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    auto *again = new QPushButton(tr("Check &Again"), this);
    again->setObjectName(QStringLiteral("KitCheckAgain"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Summary);
    layout->addWidget(Findings);
    layout->addWidget(again, 0, Qt::AlignRight);
    resize(900, 400);
    connect(Findings, &QTreeWidget::itemDoubleClicked, this, &KitCheckWindow::OnDoubleClick);
    connect(again, &QPushButton::clicked, this, &KitCheckWindow::CheckAgain);
}

void KitCheckWindow::ShowFindings(const std::vector<kit::Finding> &findings)
{
    // Deletes the old items too; no pointer to a row may be kept from one call to the next.
    Findings->clear();
    for (const kit::Finding &f : findings) {
        auto *item = new QTreeWidgetItem(Findings);
        // Slot 0 stands for the kit as a whole; samples count from 1.
        item->setText(0, f.slot == 0 ? tr("kit") : QString::number(f.slot));
        item->setText(1, f.severity == kit::Severity::Error ? tr("error") : tr("warning"));
        item->setText(2, TranslatedMessage("KitCheck", f.message));
        item->setToolTip(2, item->text(2));
        // The number is stored apart from the text, since column 0 may hold the translated word
        // for the kit.
        item->setData(0, SlotRole, f.slot);
        if (f.severity == kit::Severity::Error) item->setForeground(1, QColor(192, 0, 0));
    }
    Summary->setText(SummaryText(findings));
    // New rows may leave the column widths as they were, and then sectionResized stays silent; the
    // heights are measured here in any case.
    Findings->doItemsLayout();
}

void KitCheckWindow::OnDoubleClick(QTreeWidgetItem *item)
{
    const int slot = item->data(0, SlotRole).toInt();
    // A finding about the whole kit has no sample to select, so a double-click on it does nothing.
    if (slot > 0) emit SlotChosen(slot);
}
