#include "app/Form1.h"
#include "app/ImportDialog.h"

#include "instrument/KitImport.h"
#include "instrument/ReadInstrument.h"
#include "ui/Dialogs.h"
#include "ui/BackgroundWork.h"
#include "ui/Hourglass.h"
#include "ui/LocalPath.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString InstrumentFilter = QStringLiteral(
    "Instruments (*.sf2 *.SF2 *.Sf2 *.sf3 *.SF3 *.Sf3 *.sfz *.SFZ *.Sfz *.dls *.DLS *.Dls *.gig *.GIG *.Gig);;All files (*)");

// The report names every zone left out; a long one is cut for the message box.
constexpr int ReportLinesShown = 15;

QString ImportReport(const instrument::KitImport &kit)
{
    QString text = QStringLiteral("Imported %1 samples into %2.").arg(kit.record.SampleCount).arg(FromLocalPath(kit.mspPath));
    text += QStringLiteral("\nThe largest transposition of any key is %1 semitones.").arg(kit.largestTransposition);
    if (kit.report.empty()) return text;
    text += QStringLiteral("\n\nLeft out or changed:");
    const int shown = std::min<int>(ReportLinesShown, static_cast<int>(kit.report.size()));
    for (int i = 0; i < shown; ++i) text += QStringLiteral("\n- ") + QString::fromStdString(kit.report[static_cast<std::size_t>(i)]);
    if (static_cast<int>(kit.report.size()) > shown)
        text += QStringLiteral("\n… and %1 more (quorvel --import prints them all).").arg(kit.report.size() - static_cast<std::size_t>(shown));
    return text;
}

}  // namespace

void Form1::WireImport()
{
    MnuImport = new QAction(QStringLiteral("&Import Instrument…"), this);
    MnuImport->setObjectName(QStringLiteral("MnuImport"));
    MnuImport->setShortcut(Qt::CTRL | Qt::Key_I);
    MnuFichier->insertAction(MnuEnd, MnuImport);
    MnuFichier->insertSeparator(MnuEnd);
    connect(MnuImport, &QAction::triggered, this, &Form1::ImportInstrument);
}

void Form1::ImportInstrument()
{
    if (!ConfirmSaveIfModified()) return;
    FileDialogRequest request;
    request.title = QStringLiteral("Import Instrument");
    request.folder = QDir::currentPath();
    request.filter = InstrumentFilter;
    const QStringList chosen = dialogs_.ChooseFiles(this, request);
    if (chosen.isEmpty() || chosen.first().isEmpty()) return;
    const QString path = chosen.first();
    instrument::ReadResult read;
    {
        Hourglass hourglass;
        read = instrument::ReadInstrument(LocalPath(path));
    }
    if (!read.instrument) {
        dialogs_.MsgBox(this, QStringLiteral("Could not import %1:\n%2").arg(path, QString::fromStdString(read.error)),
                        MsgStyle::OkExclamation);
        return;
    }
    ImportDialog dialog(*read.instrument, QDir::currentPath(), dialogs_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Writing a large preset's samples takes its time: the window stays alive and the import can be cancelled.
    instrument::KitImport kit;
    const std::string folder = LocalPath(dialog.ChosenFolder());
    const std::size_t preset = dialog.ChosenPreset();
    RunInBackground(this, QStringLiteral("Importing %1…").arg(path), [&](const ProgressFn &progress) {
        kit = instrument::ImportKit(*read.instrument, preset, folder, progress);
    });
    if (kit.mspPath.empty()) {
        dialogs_.MsgBox(this, QStringLiteral("Nothing was imported from %1:\n%2").arg(path, QString::fromStdString(kit.error)),
                        MsgStyle::OkExclamation);
        return;
    }
    dialogs_.MsgBox(this, ImportReport(kit), MsgStyle::Ok, QStringLiteral("Import Instrument"));
    OpenFile(FromLocalPath(kit.mspPath));
}
