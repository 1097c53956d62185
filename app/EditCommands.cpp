// The parameter edit commands behind the value boxes: each row of the
// parameter table opens its picker (a slider, the note picker or a choice
// list) or toggles, and stores through one change; the effect chain's list.
#include "app/MainWindow.h"

#include "app/KitPlayback.h"
#include "app/ParameterTable.h"

#include "msp/Codecs.h"
#include "pickers/NotePicker.h"
#include "pickers/SliderPicker.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/PopupPlacement.h"
#include "ui/Twips.h"
#include "ui/ValueBox.h"

void MainWindow::WireEditCommands()
{
    for (const ParameterRow &row : ParameterRows())
        connect(BoxOf(row), &ValueBox::Click, this, [this, &row] { EditParameter(row); });
    for (const ParameterRow &row : ParameterRows())
        if (row.picker == PickerKind::List)
            connect(ListOf(row), &ListBox::Click, this, [this, &row] { StoreChoice(row); });

    // The chain's name alone: the amount boxes already show what the last refresh set.
    connect(effectChainLabel_, &ClickLabel::Click, this, [this] {
        OpenChoiceList(effectChainList_, effectChainLabel_, QString::fromStdString(msp::EffectLayoutOf(document_->record().Effects).name));
    });
    connect(effectChainList_, &ListBox::Click, this, &MainWindow::StoreEffectChain);
}

int MainWindow::SelectedSlot() const
{
    const int index = sampleList_->ListIndex();
    return index < 0 ? 0 : index + 1;
}

ListBox *MainWindow::ListOf(const ParameterRow &row) const
{
    return findChild<ListBox *>(QString::fromLatin1(row.choice.list));
}

void MainWindow::EditParameter(const ParameterRow &row)
{
    // Without samples nothing is edited; a sample's value needs a selected sample.
    if (document_->sampleCount() == 0) return;
    const int slot = SelectedSlot();
    if (row.section == ParameterSection::Sample && slot == 0) return;
    const std::uint8_t byte = ByteOf(document_->record(), row, slot);
    switch (row.picker) {
    case PickerKind::Slider: {
        SliderPicker slider(static_cast<std::int16_t>(row.slider->start(byte)), static_cast<std::int16_t>(row.slider->min),
                         static_cast<std::int16_t>(row.slider->max), this);
        const ValueBox *box = BoxOf(row);
        PlaceBeside(&slider, box, {twips::Width(box), row.sliderCentre - twips::Height(&slider) / 2});
        // Esc leaves the value and the document as they were.
        const std::optional<std::int16_t> picked = slider.Choose();
        if (!picked) return;
        // A byte from a foreign file that the slider hands back untouched may
        // have no stored form; the field then keeps it.
        StoreParameter(row, slot, [&row, &picked](std::uint8_t raw) { return row.slider->store(raw, *picked); });
        return;
    }
    case PickerKind::Keyboard: {
        NotePicker keyboard(row.note.start(byte), this);
        const ValueBox *box = BoxOf(row);
        PlaceBeside(&keyboard, box, {twips::Width(box), 0});
        const std::optional<int> picked = keyboard.Choose();
        if (!picked) {
            // The popup's edge asks to end the program: through the window's own close, with its prompt.
            if (keyboard.OwnerCloseAsked()) close();
            return;
        }
        StoreParameter(row, slot, [&row, &picked](std::uint8_t) { return row.note.store(*picked); });
        return;
    }
    case PickerKind::List:
        OpenChoiceList(ListOf(row), BoxOf(row), QString::fromStdString(row.shown(byte)));
        return;
    case PickerKind::Toggle:
        StoreParameter(row, slot, [&row](std::uint8_t raw) { return std::optional(row.toggled(raw)); });
        return;
    }
}

void MainWindow::StoreChoice(const ParameterRow &row)
{
    ListBox *list = ListOf(row);
    list->hide();
    const int item = list->ListIndex();
    StoreParameter(row, SelectedSlot(), [&row, item](std::uint8_t) -> std::optional<std::uint8_t> {
        if (item < 0 || item >= row.choice.count) return std::nullopt;
        return row.choice.stored(item);
    });
}

void MainWindow::StoreParameter(const ParameterRow &row, int slot,
                           const std::function<std::optional<std::uint8_t>(std::uint8_t raw)> &stored)
{
    document_->change(CaptionOf(row)->text(), [&](msp::MspRecord &record) {
        std::uint8_t &byte = ByteOf(record, row, slot);
        if (const auto value = stored(byte)) byte = *value;
    });
    // A pick, a choice or a toggle counts as a change even when it stores the byte there was.
    document_->markModified();
}

void MainWindow::OpenChoiceList(ListBox *list, const QWidget *box, const QString &current)
{
    if (document_->sampleCount() == 0) return;
    list->move(box->x(), box->y() + box->height());
    // Highlighting the current value is no choice: it must not store anything.
    list->SelectQuietly(FindListIndex(list, current));
    list->show();
    list->raise();
}

std::uint8_t MainWindow::FindListIndex(const ListBox *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->ItemText(i).trimmed() == text) return static_cast<std::uint8_t>(i);
    return 0;
}

void MainWindow::StoreEffectChain()
{
    effectChainList_->hide();
    const int item = effectChainList_->ListIndex();
    document_->change(effectsCaption_->text(), [&](msp::MspRecord &record) {
        if (item >= 0 && item < msp::EffectChainCount) record.Effects = msp::EffectsStored(record.Effects, item);
    });
    document_->markModified();
}

void MainWindow::RefreshKeepingSelection()
{
    ShowRecord(sampleList_->ListIndex());
    // The kit's files changed on disk: an open Kit Check and the player look at them again.
    FollowKitCheck();
    Playback->FilesChanged();
}
