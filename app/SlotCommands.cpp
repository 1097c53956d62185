// Adding WAV files as samples and removing samples.
#include "app/Form1.h"

#include "msp/SampleSlots.h"
#include "msp/ShortNames.h"
#include "ui/ChosenFolder.h"
#include "ui/Dialogs.h"
#include "ui/Hourglass.h"
#include "ui/LastFolders.h"
#include "ui/ListBox.h"
#include "ui/LocalPath.h"

#include <QDir>
#include <QPushButton>
#include <QStatusBar>

void Form1::WireSlotCommands()
{
    connect(Command9, &QPushButton::clicked, this, &Form1::AddCommand);
    connect(Command10, &QPushButton::clicked, this, &Form1::RemoveCommand);
}

void Form1::AddCommand()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::OpenMany;
    request.title = QStringLiteral("Selectionner un ou plusieurs fichier(s) WAV");
    request.folder = LastFolder(QStringLiteral("add"), QDir::currentPath());
    request.filter = QStringLiteral("Wav Files (*.WAV)");
    const QStringList chosen = dialogs_.ChooseFiles(this, request);
    if (chosen.isEmpty()) return;
    MakeChosenFolderCurrent(chosen);
    RememberFolderOf(QStringLiteral("add"), chosen);
    AddSamples(chosen);
}

void Form1::AddSamples(const QStringList &chosen)
{
    // A file whose name Qt could not read is named to the user and left out;
    // with nothing left, nothing changes.
    QStringList wavFiles, lost;
    for (const QString &path : chosen) (LostItsName(path) ? lost : wavFiles) << path;
    if (!lost.isEmpty())
        dialogs_.MsgBox(this,
                        QStringLiteral("Could not add %1.").arg(lost.join(QStringLiteral(", "))) +
                            QStringLiteral("\r\n\r\n") + LostNameReason(),
                        MsgStyle::OkExclamation);
    if (wavFiles.isEmpty()) return;
    if (!BringIntoKitFolder(wavFiles)) return;
    const int before = document_->record().SampleCount;
    // The first sample added is shown, ready to be set (and again on a redo).
    document_->change(Command9->text(), [&](msp::MspRecord &record) {
        Hourglass hourglass;
        AddWavFile(record, wavFiles);
    }, before);
    // Add counts as a change even when the limit let no file in.
    document_->markModified();
    SuggestMapKeys(document_->record().SampleCount - before);
}

void Form1::SuggestMapKeys(int added)
{
    if (added < 2) return;
    statusBar()->showMessage(
        QStringLiteral("%1 samples added. Kit > Map Keys (Ctrl+M) sets their keys and ranges.").arg(added), 20000);
}

void Form1::AddWavFile(msp::MspRecord &record, const QStringList &Fichiers)
{
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(Fichiers.size()));
    for (const QString &path : Fichiers) paths.push_back(LocalPath(path));

    for (const std::string &shortPath : msp::ShortFileNames(paths)) {
        if (record.SampleCount >= msp::SlotCount) {
            dialogs_.MsgBox(this, QStringLiteral("You can use only 64 Wav files in a Msp!"), MsgStyle::OkExclamation);
            break;
        }
        // A file that is gone by now has no short name and gives no sample.
        if (shortPath.empty()) continue;
        const QString fileName = fileNameExtract(FromLocalPath(shortPath));
        msp::AppendSample(record, msp::SampleNameOf(fileName.toStdString()));
    }
}

void Form1::RemoveCommand()
{
    const int index = List1->ListIndex();
    if (List1->count() > 0 && index >= 0) {
        // No sample is selected afterwards.
        document_->change(Command10->text(), [&](msp::MspRecord &record) { msp::RemoveSample(record, index + 1); }, -1);
    }
    // Remove counts as a change even when nothing was selected.
    document_->markModified();
}

QString Form1::fileNameExtract(const QString &pathFileName)
{
    const qsizetype slash = pathFileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? pathFileName : pathFileName.mid(slash + 1);
}
