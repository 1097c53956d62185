// "Set for all samples": the context menu of each per-sample value box, and
// Edit > Set for All Samples for the box that has the focus, copy the
// selected sample's value to every sample.
#include "app/Form1.h"

#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QMenu>
#include <memory>

namespace {

struct SampleBox {
    ValueBox *Form1::*box;
    ClickLabel *Form1::*caption;
    kit::SampleParameter parameter;
};

using P = kit::SampleParameter;
const SampleBox SampleBoxes[] = {
    {&Form1::Text15, &Form1::Label19, P::Start},   {&Form1::Text16, &Form1::Label20, P::End},
    {&Form1::Text17, &Form1::Label21, P::Volume},  {&Form1::Text18, &Form1::Label22, P::Pitch},
    {&Form1::Text19, &Form1::Label23, P::Key},     {&Form1::Text20, &Form1::Label24, P::Fine},
    {&Form1::Text28, &Form1::Label34, P::Attack},  {&Form1::Text29, &Form1::Label35, P::Decay},
    {&Form1::Text30, &Form1::Label36, P::Sustain}, {&Form1::Text31, &Form1::Label37, P::Release},
    {&Form1::Text32, &Form1::Label38, P::CutOff},  {&Form1::Text33, &Form1::Label39, P::DcaOffs},
    {&Form1::Text34, &Form1::Label40, P::DcaSlop}, {&Form1::Text36, &Form1::Label42, P::DcfOffs},
    {&Form1::Text35, &Form1::Label41, P::DcfSlop},
};

// The sample box that has the window's focus, which it keeps while a menu is open.
const SampleBox *FocusedSampleBox(const Form1 &form)
{
    for (const SampleBox &item : SampleBoxes)
        if (form.focusWidget() == form.*item.box) return &item;
    return nullptr;
}

}  // namespace

void Form1::WireSetForAll()
{
    for (const SampleBox &item : SampleBoxes) {
        ValueBox *box = this->*item.box;
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, [this, &item](QPoint at) {
            ShowValueMenu(this->*item.box, (this->*item.caption)->text(), item.parameter, at);
        });
    }
    MnuEdit->addSeparator();
    MnuSetForAll = MnuEdit->addAction(tr("Set for &All Samples"));
    MnuSetForAll->setObjectName(QStringLiteral("MnuSetForAll"));
    // The menu names the value it will copy, or stays disabled without one.
    connect(MnuEdit, &QMenu::aboutToShow, this, [this] {
        const SampleBox *item = FocusedSampleBox(*this);
        MnuSetForAll->setEnabled(item && SelectedSlot() != 0);
        MnuSetForAll->setText(item ? tr("Set %1 for &All Samples").arg((this->*item->caption)->text())
                                   : tr("Set for &All Samples"));
    });
    connect(MnuSetForAll, &QAction::triggered, this, [this] {
        if (const SampleBox *item = FocusedSampleBox(*this)) SetForAll((this->*item->caption)->text(), item->parameter);
    });
}



void Form1::ShowValueMenu(ValueBox *box, const QString &name, kit::SampleParameter parameter, QPoint at)
{
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("ValueMenu"));
    auto *setForAll = new QAction(QStringLiteral("&Set for all samples"), menu.get());
    setForAll->setObjectName(QStringLiteral("SetForAll"));
    setForAll->setEnabled(SelectedSlot() != 0);
    QAction *first = menu->actions().value(0);
    menu->insertAction(first, setForAll);
    menu->insertSeparator(first);
    if (menu->exec(box->mapToGlobal(at)) == setForAll) SetForAll(name, parameter);
}

void Form1::SetForAll(const QString &name, kit::SampleParameter parameter)
{
    const int slot = SelectedSlot();
    if (slot == 0) return;
    document_->change(name + QStringLiteral(" for all samples"),
                      [&](msp::MspRecord &record) { kit::SetForAllSamples(record, slot, parameter); });
}
