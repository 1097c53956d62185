// "Set for all samples": the context menu of each per-sample value box, and
// Edit > Set for All Samples for the box that has the focus, copy the
// selected sample's value to every sample.
#include "app/MainWindow.h"

#include "app/ParameterTable.h"

#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QMenu>
#include <memory>

namespace {

// The per-sample row whose box has the window's focus, which it keeps while a menu is open.
const ParameterRow *FocusedSampleRow(const MainWindow &form)
{
    const QWidget *focus = form.focusWidget();
    if (!focus) return nullptr;
    for (const ParameterRow &row : ParameterRows())
        if (row.section == ParameterSection::Sample && focus->objectName() == QLatin1String(row.box)) return &row;
    return nullptr;
}

}  // namespace

void MainWindow::WireSetForAll()
{
    for (const ParameterRow &row : ParameterRows()) {
        if (row.section != ParameterSection::Sample) continue;
        ValueBox *box = BoxOf(row);
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, box, &row](QPoint at) {
            ShowValueMenu(box, CaptionOf(row)->text(), row.parameter, at);
        });
    }
    // The menu names the value it will copy, or stays disabled without one.
    connect(editMenu_, &QMenu::aboutToShow, this, [this] {
        const ParameterRow *row = FocusedSampleRow(*this);
        setForAllAction_->setEnabled(row && SelectedSlot() != 0);
        setForAllAction_->setText(row ? tr("Set %1 for &All Samples").arg(CaptionOf(*row)->text())
                                  : tr("Set for &All Samples"));
    });
}

void MainWindow::SetForAllFocused()
{
    if (const ParameterRow *row = FocusedSampleRow(*this)) SetForAll(CaptionOf(*row)->text(), row->parameter);
}

void MainWindow::ShowValueMenu(ValueBox *box, const QString &name, kit::SampleParameter parameter, QPoint at)
{
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("ValueMenu"));
    auto *setForAll = new QAction(tr("&Set for all samples"), menu.get());
    setForAll->setObjectName(QStringLiteral("SetForAll"));
    setForAll->setEnabled(SelectedSlot() != 0);
    QAction *first = menu->actions().value(0);
    menu->insertAction(first, setForAll);
    menu->insertSeparator(first);
    if (menu->exec(box->mapToGlobal(at)) == setForAll) SetForAll(name, parameter);
}

void MainWindow::SetForAll(const QString &name, kit::SampleParameter parameter)
{
    const int slot = SelectedSlot();
    if (slot == 0) return;
    document_->change(tr("%1 for all samples").arg(name),
                      [&](msp::MspRecord &record) { kit::SetForAllSamples(record, slot, parameter); });
}
