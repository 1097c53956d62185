/*
 * Turns one instrument file into kits on disk and opens a kit that was written. The file is read
 * into an Instrument, the dialog then gives the presets, folder and velocity, and one preset goes
 * through ImportKit while several go through ImportPresets. The background lambdas fill local
 * results by reference and turn exceptions into error messages there, which the window shows once
 * the work is over. An empty mspPath marks a kit that was not written: the failure messages, the
 * report and the choice of the kit to open rest on it.
 */
#include "app/ImportDialog.h"
#include "app/MainWindow.h"
#include "app/TranslatedMessage.h"

#include "instrument/KitImport.h"
#include "instrument/PresetsImport.h"
#include "instrument/ReadInstrument.h"
#include "ui/BackgroundWork.h"
#include "ui/Dialogs.h"
#include "ui/LastFolders.h"
#include "ui/LocalPath.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>

#include <exception>

namespace {

// Each extension is spelt in three letter cases, for file dialogs that match case; other mixtures,
// such as .sF2, are reached through All files.
const QString InstrumentPatterns = QStringLiteral(
    "*.sf2 *.SF2 *.Sf2 *.sf3 *.SF3 *.Sf3 *.sfz *.SFZ *.Sfz *.dls *.DLS *.Dls *.gig *.GIG *.Gig");

// The kit written and the report's summary.
QString ImportSummary(const instrument::KitImport &kit)
{
    // The sample count fills %n, which also picks the plural form in a translation; arg() then
    // fills %1 with the path.
    QString text = QCoreApplication::translate("MainWindow", "Imported %n samples into %1.", nullptr, kit.record.SampleCount).arg(FromLocalPath(kit.mspPath));
    if (kit.summaryMessages.empty()) return text;
    text += QLatin1Char('\n');
    for (const kit::Message &line : kit.summaryMessages) text += QStringLiteral("\n- ") + TranslatedMessage("Import", line);
    return text;
}

// Every line of the report, for the message's details.
QString ImportDetails(const instrument::KitImport &kit)
{
    QStringList lines;
    for (const kit::Message &line : kit.reportMessages) lines << TranslatedMessage("Import", line);
    return lines.join(QLatin1Char('\n'));
}

// What the import of several presets wrote: the summary, then each preset
// that was not written and why.
QString PresetsReport(const instrument::Instrument &instrument, const instrument::PresetsImport &import)
{
    QString text = TranslatedMessage("Import", instrument::PresetsSummaryMessage(import)) + QLatin1Char('.');
    // preset.preset is an index into instrument.presets, so this must be the same instrument the
    // import was made from.
    for (const instrument::PresetKit &preset : import.kits)
        if (preset.kit.mspPath.empty())
            text += QCoreApplication::translate("MainWindow", "\n- %1: nothing written: %2")
                        .arg(QString::fromStdString(instrument.presets[preset.preset].name),
                             TranslatedMessage("Import", preset.kit.errorMessage));
    return text;
}

// Every line of every kit's report, each after its preset's name, for the message's details.
QString PresetsDetails(const instrument::Instrument &instrument, const instrument::PresetsImport &import)
{
    QStringList lines;
    // Both strings go into one arg() call, so a "%2" inside a preset's name stays plain text and
    // is not filled in.
    for (const instrument::PresetKit &preset : import.kits)
        for (const kit::Message &line : preset.kit.reportMessages)
            lines << QStringLiteral("%1: %2").arg(QString::fromStdString(instrument.presets[preset.preset].name),
                                                 TranslatedMessage("Import", line));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

void MainWindow::WireImport()
{
    importAction_ = new QAction(tr("&Import Instrument…"), this);
    importAction_->setObjectName(QStringLiteral("MnuImport"));
    importAction_->setShortcut(Qt::CTRL | Qt::Key_I);
    // Both insertions go in front of quitAction_, so the order of the calls puts the separator
    // between Import and Quit.
    fileMenu_->insertAction(quitAction_, importAction_);
    fileMenu_->insertSeparator(quitAction_);
    connect(importAction_, &QAction::triggered, this, &MainWindow::ImportInstrument);
}

void MainWindow::ImportInstrument()
{
    // Asked before anything is chosen, because a successful import ends in OpenFile, which takes
    // the place of the open document.
    if (!ConfirmSaveIfModified()) return;
    FileDialogRequest request;
    request.title = tr("Import Instrument");
    // Two folders are remembered apart: "import" for where instruments are picked, "importKit" for
    // where kits are written.
    request.folder = LastFolder(QStringLiteral("import"), QDir::currentPath());
    request.filter = tr("Instruments (%1);;All files (*)").arg(InstrumentPatterns);
    const QStringList chosen = dialogs_.ChooseFiles(this, request);
    if (chosen.isEmpty() || chosen.first().isEmpty()) return;
    RememberFolderOf(QStringLiteral("import"), chosen);
    const QString path = chosen.first();
    // Reading and writing run on a worker thread, the window drawn meanwhile;
    // what a damaged file throws is refused like any other fault.
    instrument::ReadResult read;
    const bool readWhole = RunInBackground(this, tr("Reading %1…").arg(path), [&](const ProgressFn &) {
        try {
            read = instrument::ReadInstrument(LocalPath(path));
        } catch (const std::exception &error) {
            // With no instrument set, a thrown error takes the same path as a refused file: the
            // message box below.
            read = {std::nullopt, kit::Message(error.what())};
        }
    });
    // Tested before the instrument, so that a cancelled read gets a status bar line and no error
    // box.
    if (!readWhole) {
        statusBar()->showMessage(tr("Import cancelled: nothing was written."), 10000);
        return;
    }
    if (!read.instrument) {
        dialogs_.MsgBox(this, tr("Could not import %1:\n%2").arg(path, TranslatedMessage("Import", read.error)),
                        MsgStyle::OkExclamation);
        return;
    }
    // Each kit gets a folder of its own, beside the last one imported into
    // (at first beside the instrument), never mixed with the open kit's files.
    const QString lastKitFolder = LastFolder(QStringLiteral("importKit"), {});
    // cleanPath drops a trailing slash, which would otherwise make absolutePath() return the kit
    // folder itself: "/kits/Piano/" becomes "/kits/Piano", whose absolutePath() is "/kits", so the
    // new kit is proposed next to Piano and not inside it.
    const QString beside = lastKitFolder.isEmpty() ? QFileInfo(path).absolutePath()
                                                   : QFileInfo(QDir::cleanPath(lastKitFolder)).absolutePath();
    ImportDialog dialog(*read.instrument, beside, dialogs_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Remembered before the import runs, so a cancelled or failed import also moves the folder
    // proposed next time.
    RememberFolder(QStringLiteral("importKit"), QFileInfo(dialog.ChosenFolder()).absoluteFilePath());
    instrument::KitImport kit;
    const std::string folder = LocalPath(dialog.ChosenFolder());
    const std::vector<std::size_t> presets = dialog.ChosenPresets();
    const int velocity = dialog.ChosenVelocity();
    if (presets.size() > 1) return ImportPresets(path, *read.instrument, presets, folder, velocity);
    // front() needs at least one preset: an accepted dialog has to hand back a choice that is not
    // empty.
    const std::size_t preset = presets.front();
    const bool importedWhole = RunInBackground(this, tr("Importing %1…").arg(path), [&](const ProgressFn &progress) {
        try {
            kit = instrument::ImportKit(*read.instrument, preset, folder, progress, velocity);
        } catch (const std::exception &error) {
            // The throw skips the assignment to kit, so mspPath is still empty and the failure
            // message below is shown.
            kit.errorMessage = kit::Message(error.what());
        }
    });
    // Both conditions count: a cancel that came after the kit was written falls through, and the
    // kit is reported and opened as usual.
    if (!importedWhole && kit.mspPath.empty()) {
        statusBar()->showMessage(tr("Import cancelled: nothing was written."), 10000);
        return;
    }
    if (kit.mspPath.empty()) {
        dialogs_.MsgBox(this, tr("Nothing was imported from %1:\n%2").arg(path, TranslatedMessage("Import", kit.errorMessage)),
                        MsgStyle::OkExclamation);
        return;
    }
    dialogs_.MsgBox(this, ImportSummary(kit), MsgStyle::Ok, tr("Import Instrument"), ImportDetails(kit));
    OpenFile(FromLocalPath(kit.mspPath));
}

void MainWindow::ImportPresets(const QString &path, const instrument::Instrument &instrument,
                          const std::vector<std::size_t> &presets, const std::string &folder, int velocity)
{
    instrument::PresetsImport import;
    // The result of the call is not used: what was written decides what follows, so a cancel after
    // some kits still reports those and opens one.
    RunInBackground(this, tr("Importing %1…").arg(path), [&](const ProgressFn &progress) {
        // After a throw import holds no kits, so one entry without an mspPath is added to carry
        // the message to the box below.
        try {
            import = instrument::ImportPresets(instrument, presets, folder, progress, velocity);
        } catch (const std::exception &error) {
            import.kits.push_back({presets.front(), {}});
            import.kits.back().kit.errorMessage = kit::Message(error.what());
        }
    });
    if (import.KitsWritten() == 0) {
        // An empty list means that the work stopped before any kit was recorded; otherwise the
        // last entry's error speaks for all, so of three failed presets the third one's reason is
        // shown.
        const QString why = import.kits.empty() ? tr("the import was cancelled")
                                                : TranslatedMessage("Import", import.kits.back().kit.errorMessage);
        dialogs_.MsgBox(this, tr("Nothing was imported from %1:\n%2").arg(path, why), MsgStyle::OkExclamation);
        return;
    }
    dialogs_.MsgBox(this, PresetsReport(instrument, import), MsgStyle::Ok, tr("Import Instrument"),
                    PresetsDetails(instrument, import));
    // Opens the first written kit in the order of import.kits and leaves the loop: if the first of
    // three presets failed, the second one's kit is opened.
    for (const instrument::PresetKit &preset : import.kits)
        if (!preset.kit.mspPath.empty()) return OpenFile(FromLocalPath(preset.kit.mspPath));
}
