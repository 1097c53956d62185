// The Kit menu: checking a kit, mapping its keys, exporting it and renaming its WAV files.
#include "app/MainWindow.h"

#include "app/KitCheckWindow.h"
#include "app/KitExportFlow.h"
#include "app/TranslatedMessage.h"
#include "kit/FileCopy.h"
#include "kit/KeyMapping.h"
#include "kit/KitCheck.h"
#include "kit/KitRename.h"
#include "kit/SampleFiles.h"
#include "kit/SampleRename.h"
#include "ui/BackgroundWork.h"
#include "ui/Dialogs.h"
#include "ui/Hourglass.h"
#include "ui/LastFolders.h"
#include "ui/ListBox.h"
#include "ui/LocalPath.h"
#include "ui/WindowPlacement.h"

#include <QSettings>
#include <algorithm>
#include <QStatusBar>
#include <QTimer>

#include <utility>

namespace {

const QString Paragraph = QStringLiteral("\r\n\r\n");

QString Text(const std::string &text) { return QString::fromStdString(text); }

// Each line is indented and ended with its own line break, so an empty list gives an empty text
// and further text can follow directly.
QString Lines(const std::vector<std::string> &lines)
{
    QString text;
    for (const std::string &line : lines) text += QStringLiteral("  ") + Text(line) + QStringLiteral("\r\n");
    return text;
}

}  // namespace

std::string MainWindow::KitFolder() const { return LocalPath(FolderOf(document_->path())); }

void MainWindow::CheckKit()
{
    // Checked on each call, so Check Again in a window already open meets this test as well.
    if (!msp::HasMagic(document_->record())) {
        WarnNotMsp(document_->path());
        return;
    }
    // Window, timer and connections are made once and then reused; connecting on each call would
    // run the check several times for one click.
    if (!kitCheck_) {
        kitCheck_ = new KitCheckWindow(this);
        connect(kitCheck_, &KitCheckWindow::SlotChosen, this, &MainWindow::SelectSlot);
        connect(kitCheck_, &KitCheckWindow::CheckAgain, this, &MainWindow::CheckKit);
        RememberPlacement(kitCheck_, QStringLiteral("KitCheck"));
        kitCheckFollow_ = new QTimer(this);
        // Starting a single-shot timer that is already running begins its 300 ms anew, so a quick
        // run of starts ends in one check after the last of them.
        kitCheckFollow_->setSingleShot(true);
        kitCheckFollow_->setInterval(300);
        connect(kitCheckFollow_, &QTimer::timeout, this, [this] {
            // A closed window is only hidden, so it still exists here; checking for it would read
            // the kit's files for nobody.
            if (kitCheck_->isVisible()) RunKitCheck();
        });
    }
    {
        // The braces end the hourglass before the window comes up.
        Hourglass hourglass;
        RunKitCheck();
    }
    // A window already open may lie behind others, so it is also raised and given the focus.
    kitCheck_->show();
    kitCheck_->raise();
    kitCheck_->activateWindow();
}

// Fills the window without showing or raising it. The timer calls this too, and a refresh in the
// background must not take the focus from the main window.
void MainWindow::RunKitCheck()
{
    std::vector<kit::Finding> findings = kit::CheckKit(document_->record(), KitLocation());
    // A document never saved has no folder of its own; its WAV files are looked for where they were added from.
    if (document_->path().isEmpty())
        findings.insert(findings.begin(),
                        kit::MakeFinding(0, kit::Severity::Warning,
                                         kit::Text(QT_TRANSLATE_NOOP("KitCheck", "the kit has no file yet: its WAV files "
                                                                                 "were looked for where they were added from"))));
    kitCheck_->ShowFindings(findings);
}

void MainWindow::SelectSlot(int slot)
{
    // The findings may be older than the kit: after samples were removed, a row can still name a
    // slot that is gone.
    if (slot > document_->sampleCount()) return;
    // Slots count from 1 and list rows from 0, so slot 3 is row 2.
    sampleList_->SetListIndex(slot - 1);
    activateWindow();
}

void MainWindow::MapKeys()
{
    if (document_->sampleCount() == 0) {
        dialogs_.MsgBox(this, tr("The kit has no samples to map."), MsgStyle::OkExclamation);
        return;
    }
    // A true result ends the command here, before the question about octaves.
    if (MapKeysAsDrums()) return;
    const std::optional<kit::NameOctaves> octaves = AskNameOctaves();
    if (!octaves) return;
    // The files are read on a worker thread, from copies: the window stays
    // drawn, and Cancel (after half a second) leaves the kit as it was.
    std::optional<kit::KeyMapping> mapping;
    const msp::MspRecord record = document_->record();
    const kit::SampleLocation location = KitLocation();
    // The work refers to local variables of this call, so it must have ended by the time
    // RunInBackground() returns.
    RunInBackground(this, tr("Reading the samples' keys…"), [&](const ProgressFn &progress) {
        mapping = kit::MapKeys(record, location, progress, *octaves);
    });
    // Without a result nothing has been applied yet, so there is nothing to take back.
    if (!mapping) {
        statusBar()->showMessage(tr("Map Keys cancelled: no key was changed."), 10000);
        return;
    }
    // The new keys go in as one replacement of the record, under one name, not sample by sample.
    ApplyKitRecord(mapping->record, tr("Map Keys"));
    dialogs_.MsgBox(this,
                    tr("KEY, START and END of every sample are set; each KEY came from:") + Paragraph +
                        TranslatedLines("KeyMapping", kit::MappingSummaryLines(*mapping)),
                    MsgStyle::Ok, tr("Map Keys"));
}

std::optional<kit::NameOctaves> MainWindow::AskNameOctaves()
{
    // In the order of kit::NameOctaves; the last choice is offered again.
    const QString key = QStringLiteral("mapKeys/middleC");
    ChoiceRequest request;
    request.title = tr("Map Keys");
    request.text = tr("Note names in the file names (\"Piano C4.wav\") call middle C, note 60:");
    request.options = {tr("as the sounds say (C3 when they have no clear pitch)"),
                       tr("C3, as the instrument does"),
                       tr("C4, as most recorders and sample libraries do")};
    // A stored number outside the list is brought back into it, 7 to 2 and -1 to 0, and a value
    // that is no number reads as 0. The dialog thus always opens with a valid choice.
    request.chosen = std::clamp(QSettings().value(key, 0).toInt(), 0, int(request.options.size()) - 1);
    const int chosen = dialogs_.ChooseOne(this, request);
    // Without a valid answer the setting keeps its old value, and MapKeys() stops with the kit
    // unchanged.
    if (chosen < 0 || chosen >= request.options.size()) return std::nullopt;
    QSettings().setValue(key, chosen);
    // The option's position is both the enum value and the stored setting. Options must therefore
    // keep the order of the enum, and reordering both would change the meaning of settings already
    // stored.
    return static_cast<kit::NameOctaves>(chosen);
}

void MainWindow::ApplyKitRecord(const msp::MspRecord &record, const QString &name) { document_->replace(record, name); }

// True means that the kit has a file and that the file holds what the window shows. ExportKit()
// needs this, as it passes on the path and not the record.
bool MainWindow::SavedBeforeExport()
{
    if (!document_->path().isEmpty() && !document_->isModified()) return true;
    const int answer = dialogs_.MsgBox(
        this, tr("The kit is exported as it is saved on disk, and it has unsaved changes.") + Paragraph +
                  tr("Save it now ?"),
        MsgStyle::YesNoQuestion);
    // Save() runs only after Yes. The first test is then repeated, so a save that was cancelled or
    // left changes behind does not count.
    return answer == MsgYes && Save() && !document_->path().isEmpty() && !document_->isModified();
}

void MainWindow::ExportKit()
{
    if (!SavedBeforeExport()) return;
    const QString convertKey = QStringLiteral("export/convertSamples");
    // The box starts as it was last left, unticked when nothing is stored. ChooseFolder() gets its
    // address, and the state is read back below.
    FolderOption convert{tr("Convert samples to 16-bit 44.1 kHz PCM"), QSettings().value(convertKey).toBool()};
    // The stick's folder of the last export, while it is plugged in.
    const QString start = LastFolder(QStringLiteral("export"), FolderOf(document_->path()));
    const QString chosen = dialogs_.ChooseFolder(this, tr("Export Kit to Folder"), start, &convert);
    // Leaving the dialog remembers neither the folder nor the box.
    if (chosen.isEmpty()) return;
    RememberFolder(QStringLiteral("export"), chosen);
    QSettings().setValue(convertKey, convert.checked);
    // ExportKitTo() expects the closing slash: "E:/Kits" gets one, while "E:/" has it already.
    const QString folder = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
    const std::optional<ExportOutcome> outcome = ExportKitTo(this, dialogs_, document_->path(), folder, convert.checked);
    // No outcome means that the user declined to replace files, and that needs no message.
    if (outcome)
        dialogs_.MsgBox(this, outcome->report, outcome->whole ? MsgStyle::Ok : MsgStyle::OkExclamation, tr("Export Kit"));
}

void MainWindow::RenameWavFiles()
{
    // Without a valid record the names are no samples' names: nothing may be renamed after them.
    if (document_->sampleCount() == 0) {
        dialogs_.MsgBox(this, tr("The kit has no samples whose files could be renamed."),
                        MsgStyle::OkExclamation);
        return;
    }
    if (document_->path().isEmpty()) {
        dialogs_.MsgBox(this, tr("Save the kit first: its WAV files are the ones beside its MSP file."),
                        MsgStyle::OkExclamation);
        return;
    }
    // Only a plan so far: the files are renamed by ApplyRenames(), after the user has seen the
    // list and said Yes.
    const kit::RenamePlan plan = kit::PlanRenames(document_->record(), KitFolder());
    // Built once and added to each message below, so the files left alone are named whether or not
    // others are renamed.
    const QString refused = plan.refused.empty() ? QString()
                                                 : Paragraph + tr("Left as they are:\r\n") + Lines(plan.refused);
    if (plan.renames.empty()) {
        dialogs_.MsgBox(this, tr("No WAV file needs a new name.") + refused, MsgStyle::Ok,
                        tr("Rename WAV Files"));
        return;
    }
    std::vector<std::string> renames;
    // Only the last part of each path is shown: "C:/Kits/a.wav" appears as "a.wav".
    for (const kit::WavRename &r : plan.renames)
        renames.push_back(FromLocalPath(r.from).section(QLatin1Char('/'), -1).toStdString() + "  ->  " +
                          FromLocalPath(r.to).section(QLatin1Char('/'), -1).toStdString());
    if (dialogs_.MsgBox(this,
                        tr("Rename these WAV files to their samples' names ?") + Paragraph + Lines(renames) +
                            refused,
                        MsgStyle::YesNoQuestion) != MsgYes)
        return;
    const std::vector<std::string> failures = kit::ApplyRenames(plan);
    RefreshKeepingSelection();
    // Counts on one failure line for each rename that failed: 5 planned and 2 lines give 3
    // renamed.
    const auto renamed = plan.renames.size() - failures.size();
    QString report = tr("Renamed %n WAV file(s).", nullptr, renamed);
    if (!failures.empty()) report += Paragraph + tr("Failed:\r\n") + Lines(failures);
    dialogs_.MsgBox(this, report + refused, failures.empty() ? MsgStyle::Ok : MsgStyle::OkExclamation,
                    tr("Rename WAV Files"));
}

void MainWindow::RenameSample()
{
    const int index = sampleList_->ListIndex();
    // Covers both no selection and a row beyond the kit's samples.
    if (index < 0 || index >= document_->sampleCount()) {
        dialogs_.MsgBox(this, tr("Select the sample to rename first."), MsgStyle::OkExclamation);
        return;
    }
    if (document_->path().isEmpty()) {
        dialogs_.MsgBox(this, tr("Save the kit first: its WAV files are the ones beside its MSP file."),
                        MsgStyle::OkExclamation);
        return;
    }
    const int slot = index + 1;
    const QString typed = dialogs_.AskText(
        this, tr("Rename Sample"),
        tr("A new 8.3 name for the sample of slot %1 and its WAV file:").arg(slot),
        Text(kit::SlotFileName(document_->record(), slot)));
    // Cancelling and clearing the name both end the command here.
    if (typed.isEmpty()) return;
    const kit::SampleRename plan =
        kit::PlanSampleRename(document_->record(), slot, KitFolder(), LocalPath(FileNameOf(document_->path())),
                              typed.toLocal8Bit().toStdString());
    // The rename is tried only when the plan has no error, so a refused name touches no file.
    // Either way an empty string means success.
    std::string error = plan.error.empty() ? kit::RenameWithoutOverwriting(plan.from, plan.to) : plan.error;
    if (!error.empty()) {
        dialogs_.MsgBox(this, tr("Could not rename the sample.") + Paragraph + Text(error),
                        MsgStyle::OkExclamation, tr("Rename Sample"));
        return;
    }
    // The file was renamed above; undo renames it back, redo renames it again.
    auto files = [this, plan, first = true](bool forward) mutable {
        // The first call comes with the change itself, when the file already has its new name;
        // exchange() yields true that once and false from then on.
        if (std::exchange(first, false)) return;
        const std::string failed = forward ? kit::RenameWithoutOverwriting(plan.from, plan.to)
                                           : kit::RenameWithoutOverwriting(plan.to, plan.from);
        if (!failed.empty()) statusBar()->showMessage(tr("Rename Sample: ") + Text(failed), 15000);
    };
    // The record changes only after the file has its new name, so a failed rename leaves both with
    // the old one.
    document_->change(tr("Rename Sample"),
                      [&](msp::MspRecord &record) { record = kit::Renamed(record, plan); }, std::nullopt, files);
}
