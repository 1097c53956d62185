// The Kit menu's tools that set values from the samples' sound: Map Keys' drum mode and Balance Levels.
#include "app/MainWindow.h"
#include "app/TranslatedMessage.h"

#include "kit/DrumMapping.h"
#include "kit/LevelBalance.h"
#include "ui/Dialogs.h"
#include "ui/Hourglass.h"
#include "ui/ListBox.h"

namespace {

const QString Paragraph = QStringLiteral("\r\n\r\n");

}  // namespace

// Yes and Cancel both return true, but only Yes changes the record; false hands the kit back to be
// mapped as notes, either because too few samples are unpitched to ask or because the user chose
// No.
bool MainWindow::MapKeysAsDrums()
{
    std::vector<kit::DrumSound> sounds;
    {
        // The inner block ends the hourglass before the question opens; the sounds are declared
        // outside it because the mapping and its summary use them again.
        Hourglass hourglass;
        sounds = kit::ReadDrumSounds(document_->record(), KitLocation());
    }
    if (!kit::MostlyUnpitched(sounds)) return false;
    const int answer = dialogs_.MsgBox(
        this,
        tr("Most samples have no clear pitch. Map them as a drum kit ?") + Paragraph +
            tr("Yes: each sample gets a key of its own, the General MIDI drum key where its name says "
                           "the drum (kick, snare, hi-hat, ...), the others free keys from C1 up.\r\n"
                           "No: the samples share out the keyboard as notes."),
        MsgStyle::YesNoCancelNoFirst, tr("Map Keys"));
    if (answer == MsgNo) return false;
    // Whatever is neither No nor Yes counts as a cancel: true with the record untouched, so that
    // no mapping as notes follows.
    if (answer != MsgYes) return true;
    const std::vector<kit::DrumKey> keys = kit::DrumKeys(sounds);
    ApplyKitRecord(kit::DrumRecord(document_->record(), keys), tr("Map Keys"));
    // The summary reads the document's record after the change above, so it describes the new
    // keys; built earlier, it would pair them with the old record.
    dialogs_.MsgBox(this,
                    tr("Every sample now plays on its KEY alone (START = END = KEY):") + Paragraph +
                        TranslatedLines("DrumMapping", kit::DrumSummaryLines(document_->record(), sounds, keys)),
                    MsgStyle::Ok, tr("Map Keys"));
    return true;
}

// Measures first, then replaces the record in one named change; both early returns come before
// that change, so they leave the kit as it was.
void MainWindow::BalanceLevels()
{
    if (document_->sampleCount() == 0) {
        dialogs_.MsgBox(this, tr("The kit has no samples to balance."), MsgStyle::OkExclamation);
        return;
    }
    std::vector<kit::SlotLevel> levels;
    {
        Hourglass hourglass;
        levels = kit::MeasureKitLevels(document_->record(), KitLocation());
    }
    if (kit::NothingMeasured(levels)) {
        dialogs_.MsgBox(this,
                        tr("No sample's loudness could be measured; every VOLUME stays as it is.") +
                            Paragraph + TranslatedLines("LevelBalance", kit::BalanceSummaryLines(document_->record(), levels)),
                        MsgStyle::OkExclamation, tr("Balance Levels"));
        return;
    }
    // The new record is computed in full from the old one before it takes its place; the levels,
    // measured once, then serve the summary too.
    ApplyKitRecord(kit::BalancedRecord(document_->record(), levels), tr("Balance Levels"));
    dialogs_.MsgBox(this,
                    tr("Every sample now plays as loud as the quietest one at VOLUME 127 "
                                   "(loudness by EBU R 128; the peak for samples under 0.4 s):") +
                        Paragraph + TranslatedLines("LevelBalance", kit::BalanceSummaryLines(document_->record(), levels)),
                    MsgStyle::Ok, tr("Balance Levels"));
}
