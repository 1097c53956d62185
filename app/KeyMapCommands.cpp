// The key map window: it shows the record's key ranges and the selected
// sample, and its clicks and drags become the main window's commands; the
// notes played on it sound the kit.
#include "app/MainWindow.h"

#include "app/KitPlayback.h"
#include "app/ParameterTable.h"
#include "keymap/KeyMapView.h"
#include "keymap/KeyMapWindow.h"
#include "keymap/KeyboardStrip.h"
#include "kit/KeyCoverage.h"
#include "ui/ClickLabel.h"
#include "ui/ListBox.h"


void MainWindow::WireKeyMap()
{
    Playback = new KitPlayback(*document_, this);
}

void MainWindow::ShowKeyMap()
{
    // Made on first use, so that start-up does not pay for it.
    if (!keyMap_) {
        keyMap_ = new KeyMapWindow(this);
        connect(keyMap_, &KeyMapWindow::SlotClicked, this, &MainWindow::KeyMapClicked);
        connect(keyMap_, &KeyMapWindow::RangeDragged, this, &MainWindow::KeyMapDragged);
        connect(sampleList_, &ListBox::Click, keyMap_, [this] { keyMap_->ShowSelected(SelectedSlot()); });
        connect(keyMap_, &KeyMapWindow::NotePressed, Playback, [this](int note) {
            Playback->NoteOn(note, 127);
            TellIfNoSound();
        });
        connect(keyMap_, &KeyMapWindow::NoteReleased, Playback, &KitPlayback::NoteOff);
        // What plays, from the mouse, the computer's keys or MIDI, shows on the map.
        connect(Playback, &KitPlayback::NotesChanged, keyMap_, [this] {
            keyMap_->Keyboard->SetLit(Playback->NotesOn());
            keyMap_->Bars->SetSoundingSlots(Playback->SoundingSlots());
        });
        ShowKitOnKeyMap();
        keyMap_->ShowSelected(SelectedSlot());
    }
    // The one search for the kit's files of this opening.
    Playback->Prepare();
    keyMap_->OpenBeside(this);
}

void MainWindow::UpdateKeyMap()
{
    if (!keyMap_) return;
    ShowKitOnKeyMap();
    Playback->Follow();
}

void MainWindow::ShowKitOnKeyMap()
{
    // The map shows exactly the slots the list shows (none for an invalid file).
    std::vector<kit::SlotRange> ranges = kit::UsedRanges(document_->record());
    ranges.resize(std::min(ranges.size(), static_cast<std::size_t>(document_->sampleCount())));
    QStringList names;
    std::vector<msp::SlotPitch> pitches;
    for (int i = 0; i < static_cast<int>(ranges.size()); ++i) {
        names << sampleList_->ItemText(i);
        pitches.push_back(document_->record().Pitch[ranges[static_cast<std::size_t>(i)].slot]);
    }
    keyMap_->ShowKit(ranges, names, pitches);
}

void MainWindow::KeyMapClicked(int slot)
{
    // As a click on the sample in the list: show it and preview its file.
    sampleList_->SetListIndex(slot - 1);
    PreviewSelectedSample();
}

void MainWindow::KeyMapDragged(int slot, keymap::Handle handle, int note)
{
    using P = kit::SampleParameter;
    P parameter;
    switch (handle) {
    case keymap::Handle::Start: parameter = P::Start; break;
    case keymap::Handle::End: parameter = P::End; break;
    case keymap::Handle::Key: parameter = P::Key; break;
    default: return;
    }
    // Stored as the same box's keyboard would store the note; the dragged
    // sample is shown, with the value it now has.
    const ParameterRow &row = RowOf(parameter);
    const std::optional<std::uint8_t> stored = row.note.store(note);
    const bool changed = document_->change(
        CaptionOf(row)->text(),
        [&](msp::MspRecord &record) {
            if (stored) kit::ByteOf(record, slot, parameter) = *stored;
        },
        slot - 1);
    if (!changed) sampleList_->SetListIndex(slot - 1);
}
