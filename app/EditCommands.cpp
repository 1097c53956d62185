// The parameter edit commands behind the value boxes: sliders, the note
// picker, the two choice lists and the two toggles.
#include "app/Form1.h"

#include "msp/Codecs.h"
#include "pickers/Form2.h"
#include "pickers/FrmSlider.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/PopupPlacement.h"
#include "ui/Twips.h"
#include "ui/ValueBox.h"

namespace {

using Field = std::uint8_t &(*)(msp::MspRecord &record, int slot);

template <std::uint8_t msp::MspRecord::*Member>
std::uint8_t &Global(msp::MspRecord &record, int) { return record.*Member; }

template <msp::SlotTable<std::uint8_t> msp::MspRecord::*Member>
std::uint8_t &PerSlot(msp::MspRecord &record, int slot) { return (record.*Member)[slot]; }

template <std::uint8_t msp::SlotPitch::*Member>
std::uint8_t &PitchByte(msp::MspRecord &record, int slot) { return record.Pitch[slot].*Member; }

int SameNote(std::uint8_t raw) { return raw; }

// Where the slider's centre opens, in twips below the top of its box; the
// lowest boxes open it higher.
constexpr double BesideBox = 570;
constexpr double AboveLowBox = -300;
constexpr double AboveLowestBox = -1000;

}  // namespace

struct Form1::SliderEdit {
    ValueBox *Form1::*box;
    ClickLabel *Form1::*caption;
    bool perSlot;
    Field field;
    const msp::SliderCodec *codec;
    double popupCentre;
};

struct Form1::NoteEdit {
    ValueBox *Form1::*box;
    ClickLabel *Form1::*caption;
    Field field;
    int (*start)(std::uint8_t raw);
    std::optional<std::uint8_t> (*store)(int pickedNote);
};

void Form1::WireEditCommands()
{
    using R = msp::MspRecord;
    static const SliderEdit sliders[] = {
        {&Form1::Text22, &Form1::Label27, false, Global<&R::Level>, &msp::HalvedCodec, BesideBox},
        {&Form1::Text21, &Form1::Label26, false, Global<&R::Reverb>, &msp::HalvedCodec, BesideBox},
        {&Form1::Text37, &Form1::Label43, false, Global<&R::FineTune>, &msp::FineTuneCodec, BesideBox},
        {&Form1::Text25, &Form1::Label30, false, Global<&R::EffectAmount1>, &msp::HalvedCodec, BesideBox},
        {&Form1::Text26, &Form1::Label31, false, Global<&R::EffectAmount2>, &msp::HalvedCodec, BesideBox},
        {&Form1::Text27, &Form1::Label32, false, Global<&R::EffectAmount3>, &msp::HalvedCodec, BesideBox},
        {&Form1::Text17, &Form1::Label21, true, PerSlot<&R::Volume>, &msp::VolumeCodec, BesideBox},
        {&Form1::Text20, &Form1::Label24, true, PitchByte<&msp::SlotPitch::Fine>, &msp::FineCodec, BesideBox},
        {&Form1::Text28, &Form1::Label34, true, PerSlot<&R::Attack>, &msp::AttackCodec, BesideBox},
        {&Form1::Text29, &Form1::Label35, true, PerSlot<&R::Decay>, &msp::DecayCodec, BesideBox},
        {&Form1::Text30, &Form1::Label36, true, PerSlot<&R::Sustain>, &msp::VolumeCodec, BesideBox},
        {&Form1::Text31, &Form1::Label37, true, PerSlot<&R::Release>, &msp::ReleaseCodec, AboveLowBox},
        {&Form1::Text32, &Form1::Label38, true, PerSlot<&R::CutOff>, &msp::CutOffCodec, BesideBox},
        {&Form1::Text33, &Form1::Label39, true, PerSlot<&R::Dca>, &msp::OffsCodec, BesideBox},
        {&Form1::Text34, &Form1::Label40, true, PerSlot<&R::Dca>, &msp::SlopCodec, BesideBox},
        {&Form1::Text36, &Form1::Label42, true, PerSlot<&R::Dcf>, &msp::OffsCodec, AboveLowBox},
        {&Form1::Text35, &Form1::Label41, true, PerSlot<&R::Dcf>, &msp::SlopCodec, AboveLowestBox},
    };
    static const NoteEdit notes[] = {
        {&Form1::Text15, &Form1::Label19, PerSlot<&R::StartKey>, msp::StartKeyPickerNote, msp::StartKeyStored},
        {&Form1::Text16, &Form1::Label20, PerSlot<&R::EndKey>, SameNote, msp::NoteStored},
        {&Form1::Text19, &Form1::Label23, PitchByte<&msp::SlotPitch::Key>, SameNote, msp::NoteStored},
    };
    for (const SliderEdit &edit : sliders)
        connect(this->*edit.box, &ValueBox::Click, this, [this, &edit] { EditWithSlider(edit); });
    for (const NoteEdit &edit : notes)
        connect(this->*edit.box, &ValueBox::Click, this, [this, &edit] { EditNote(edit); });

    connect(Text23, &ValueBox::Click, this,
            [this] { OpenChoiceList(List2, Text23, OctaveName(document_->record().Octave)); });
    // The chain's name alone: the amount boxes already show what the last refresh set.
    connect(Label33, &ClickLabel::Click, this, [this] {
        OpenChoiceList(List3, Label33, QString::fromStdString(msp::EffectLayoutOf(document_->record().Effects).name));
    });
    connect(List2, &ListBox::Click, this, &Form1::List2_Click);
    connect(List3, &ListBox::Click, this, &Form1::List3_Click);
    connect(Text18, &ValueBox::Click, this, &Form1::Text18_Click);
    connect(Text24, &ValueBox::Click, this, &Form1::Text24_Click);
}

int Form1::SelectedSlot() const
{
    const int index = List1->ListIndex();
    return index < 0 ? 0 : index + 1;
}

void Form1::EditWithSlider(const SliderEdit &edit)
{
    if (List1->count() == 0) return;
    const int slot = SelectedSlot();
    if (edit.perSlot && slot == 0) return;
    msp::MspRecord record = document_->record();
    FrmSlider slider(static_cast<std::int16_t>(edit.codec->start(edit.field(record, slot))),
                     static_cast<std::int16_t>(edit.codec->min), static_cast<std::int16_t>(edit.codec->max), this);
    const ValueBox *box = this->*edit.box;
    PlaceBeside(&slider, box, {twips::Width(box), edit.popupCentre - twips::Height(&slider) / 2});
    // Esc leaves the value and the document as they were.
    const std::optional<std::int16_t> picked = slider.Choose();
    if (!picked) return;
    document_->change((this->*edit.caption)->text(), [&](msp::MspRecord &edited) {
        // A byte from a foreign file that the slider hands back untouched may
        // have no stored form; the field then keeps it.
        std::uint8_t &field = edit.field(edited, slot);
        if (const auto stored = edit.codec->store(field, *picked)) field = *stored;
    });
    // Closing the slider counts as a change even on the same value.
    document_->markModified();
}

void Form1::EditNote(const NoteEdit &edit)
{
    const int slot = SelectedSlot();
    if (slot == 0) return;
    msp::MspRecord record = document_->record();
    Form2 keyboard(edit.start(edit.field(record, slot)), this);
    const ValueBox *box = this->*edit.box;
    PlaceBeside(&keyboard, box, {twips::Width(box), 0});
    const std::optional<int> picked = keyboard.Choose();
    if (!picked) {
        // The popup's edge asks to end the program: through the window's own close, with its prompt.
        if (keyboard.OwnerCloseAsked()) close();
        return;
    }
    document_->change((this->*edit.caption)->text(), [&](msp::MspRecord &edited) {
        if (const auto stored = edit.store(*picked)) edit.field(edited, slot) = *stored;
    });
    // A pick counts as a change even of the same note.
    document_->markModified();
}

void Form1::OpenChoiceList(ListBox *list, const QWidget *box, const QString &current)
{
    if (List1->count() == 0) return;
    list->move(box->x(), box->y() + box->height());
    // Highlighting the current value is no choice: it must not store anything.
    list->SelectQuietly(FindListIndex(list, current));
    list->show();
    list->raise();
}

std::uint8_t Form1::FindListIndex(const ListBox *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->ItemText(i).trimmed() == text) return static_cast<std::uint8_t>(i);
    return 0;
}

void Form1::List2_Click()
{
    List2->hide();
    const int item = List2->ListIndex();
    document_->change(Label28->text(), [&](msp::MspRecord &record) {
        if (item >= 0 && item < msp::OctaveChoiceCount) record.Octave = msp::OctaveStored(item);
    });
    document_->markModified();
}

void Form1::List3_Click()
{
    List3->hide();
    const int item = List3->ListIndex();
    document_->change(Label44->text(), [&](msp::MspRecord &record) {
        if (item >= 0 && item < msp::EffectChainCount) record.Effects = msp::EffectsStored(record.Effects, item);
    });
    document_->markModified();
}

void Form1::Text18_Click()
{
    const int slot = SelectedSlot();
    if (slot == 0) return;
    document_->change(Label22->text(), [&](msp::MspRecord &record) {
        auto &mode = record.Pitch[slot].PitchMode;
        mode = msp::PitchModeToggled(mode);
    });
    document_->markModified();
}

void Form1::Text24_Click()
{
    if (List1->count() == 0) return;
    document_->change(Label29->text(),
                      [](msp::MspRecord &record) { record.Effects = msp::RotorToggled(record.Effects); });
    document_->markModified();
}

void Form1::RefreshKeepingSelection()
{
    const int index = List1->ListIndex();
    RefreshView();
    List1->SetListIndex(index);
}
