// The key map window: it shows the record's key ranges and the selected
// sample, and its clicks and drags become the main window's commands; the
// notes played on it sound the kit.
#include "app/Form1.h"

#include "app/KitPlayback.h"
#include "keymap/KeyMapView.h"
#include "keymap/KeyMapWindow.h"
#include "keymap/KeyboardStrip.h"
#include "kit/KeyCoverage.h"
#include "msp/Codecs.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"

#include <QMenu>

void Form1::WireKeyMap()
{
    MnuKeyMap = MnuKit->addAction(QStringLiteral("&Key Map"));
    MnuKeyMap->setObjectName(QStringLiteral("MnuKeyMap"));
    MnuKeyMap->setShortcut(QKeySequence(Qt::Key_F4));
    MnuKeyMap->setShortcutContext(Qt::ApplicationShortcut);
    connect(MnuKeyMap, &QAction::triggered, this, &Form1::ShowKeyMap);
    Playback = new KitPlayback(document_->record(), document_->path(), this);
}

void Form1::ShowKeyMap()
{
    // Made on first use, so that start-up does not pay for it.
    if (!KeyMap) {
        KeyMap = new KeyMapWindow(this);
        connect(KeyMap, &KeyMapWindow::SlotClicked, this, &Form1::KeyMapClicked);
        connect(KeyMap, &KeyMapWindow::RangeDragged, this, &Form1::KeyMapDragged);
        connect(List1, &ListBox::Click, KeyMap, [this] { KeyMap->ShowSelected(SelectedSlot()); });
        connect(KeyMap, &KeyMapWindow::NotePressed, Playback, [this](int note) {
            Playback->NoteOn(note, 127);
            TellIfNoSound();
        });
        connect(KeyMap, &KeyMapWindow::NoteReleased, Playback, &KitPlayback::NoteOff);
        // What plays, from the mouse, the computer's keys or MIDI, shows on the map.
        connect(Playback, &KitPlayback::NotesChanged, KeyMap, [this] {
            KeyMap->Keyboard->SetLit(Playback->NotesOn());
            KeyMap->Bars->SetSoundingSlots(Playback->SoundingSlots());
        });
        ShowKitOnKeyMap();
        KeyMap->ShowSelected(SelectedSlot());
    }
    // The one search for the kit's files of this opening.
    Playback->Prepare();
    KeyMap->OpenBeside(this);
}

void Form1::UpdateKeyMap()
{
    if (!KeyMap) return;
    ShowKitOnKeyMap();
    Playback->Follow();
}

void Form1::ShowKitOnKeyMap()
{
    // The map shows exactly the slots the list shows (none for an invalid file).
    std::vector<kit::SlotRange> ranges = kit::UsedRanges(document_->record());
    ranges.resize(std::min(ranges.size(), static_cast<std::size_t>(List1->count())));
    QStringList names;
    for (int i = 0; i < static_cast<int>(ranges.size()); ++i) names << List1->ItemText(i);
    KeyMap->ShowKit(ranges, names);
}

void Form1::KeyMapClicked(int slot)
{
    // As a click on the sample in the list: show it and preview its file.
    List1->SetListIndex(slot - 1);
    List1_MouseUp();
}

void Form1::KeyMapDragged(int slot, keymap::Handle handle, int note)
{
    std::uint8_t &(*field)(msp::MspRecord &, int) = nullptr;
    std::optional<std::uint8_t> stored = msp::NoteStored(note);
    QString name;
    switch (handle) {
    case keymap::Handle::Start:
        field = [](msp::MspRecord &record, int s) -> std::uint8_t & { return record.StartKey[s]; };
        stored = msp::StartKeyStored(note);
        name = Label19->text();
        break;
    case keymap::Handle::End:
        field = [](msp::MspRecord &record, int s) -> std::uint8_t & { return record.EndKey[s]; };
        name = Label20->text();
        break;
    case keymap::Handle::Key:
        field = [](msp::MspRecord &record, int s) -> std::uint8_t & { return record.Pitch[s].Key; };
        name = Label23->text();
        break;
    default: return;
    }
    // The dragged sample is shown, with the value it now has.
    const bool changed = document_->change(
        name, [&](msp::MspRecord &record) { if (stored) field(record, slot) = *stored; }, slot - 1);
    if (!changed) List1->SetListIndex(slot - 1);
}
