// Adding WAV files as samples and removing samples.
#include "app/MainWindow.h"

#include "kit/SampleFiles.h"
#include "msp/SampleSlots.h"
#include "msp/ShortNames.h"
#include "ui/ChosenFolder.h"
#include "ui/Dialogs.h"
#include "ui/Hourglass.h"
#include "ui/LastFolders.h"
#include "ui/ListBox.h"
#include "ui/LocalPath.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

namespace {

std::string Trimmed(const msp::SampleNameBytes &bytes)
{
    const std::string name(bytes.begin(), bytes.end());
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

// The sample name a file gets (as AddWavFile gives it); empty for a file gone by now.
std::string SampleNameFor(const std::string &shortPath)
{
    return shortPath.empty() ? std::string() : Trimmed(msp::SampleNameOf(shortPath.substr(shortPath.find_last_of('/') + 1)));
}

}  // namespace

void MainWindow::WireSlotCommands()
{
    connect(addButton_, &QPushButton::clicked, this, &MainWindow::AddCommand);
    connect(removeButton_, &QPushButton::clicked, this, &MainWindow::RemoveCommand);
}

void MainWindow::AddCommand()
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

void MainWindow::AddSamples(const QStringList &chosen)
{
    // A file whose name Qt could not read is named to the user and left out;
    // with nothing left, nothing changes.
    QStringList wavFiles, lost;
    for (const QString &path : chosen) (LostItsName(path) ? lost : wavFiles) << path;
    if (!lost.isEmpty())
        dialogs_.MsgBox(this,
                        tr("Could not add %1.").arg(lost.join(QStringLiteral(", "))) +
                            QStringLiteral("\r\n\r\n") + LostNameReason(),
                        MsgStyle::OkExclamation);
    if (wavFiles.isEmpty()) return;
    if (!BringIntoKitFolder(wavFiles) || !AskAboutLetterCase(wavFiles)) return;
    const int before = document_->record().SampleCount;
    msp::MspRecord added = document_->record();
    {
        Hourglass hourglass;
        // Known before the change, so that the views it refreshes find the new samples' files.
        document_->placeSamples(AddWavFile(added, wavFiles));
    }
    // The first sample added is shown, ready to be set (and again on a redo).
    document_->change(addButton_->text(), [&](msp::MspRecord &record) { record = added; }, before);
    // Add counts as a change even when the limit let no file in.
    document_->markModified();
    SuggestMapKeys(document_->record().SampleCount - before);
}

// On a FAT stick, as the instrument reads it, two names that differ only in
// letter case are one file: a file named so against a sample the kit holds,
// or against one added before it, is asked about. So is, in a kit without a
// file, a file from another folder named as a sample of the kit: a kit finds
// one file by one name. False on Cancel.
bool MainWindow::AskAboutLetterCase(QStringList &wavFiles)
{
    const msp::MspRecord &record = document_->record();
    const kit::SampleLocation location = document_->sampleLocation();
    std::vector<std::string> names;
    // The folder each sample of a kit without a file came from.
    std::map<std::string, std::string> folders;
    for (int slot = 1; slot <= msp::ListedSlots(record); ++slot) {
        names.push_back(Trimmed(record.SampleName[slot]));
        if (location.added.contains(names.back())) folders[names.back()] = location.FolderFor(names.back());
    }
    std::vector<std::string> paths;
    for (const QString &path : wavFiles) paths.push_back(LocalPath(path));
    const std::vector<std::string> shortPaths = msp::ShortFileNames(paths);
    QStringList kept;
    for (qsizetype i = 0; i < wavFiles.size(); ++i) {
        const std::string name = SampleNameFor(shortPaths[static_cast<std::size_t>(i)]);
        const std::string folder = LocalPath(QFileInfo(wavFiles[i]).absolutePath()) + "/";
        const auto other = std::find_if(names.begin(), names.end(), [&](const std::string &held) {
            return held != name && msp::EqualIgnoringCase(held, name);
        });
        const auto namesake = folders.find(name);
        QString question;
        if (other != names.end())
            question =
                tr("%1 differs from %2, a sample of the kit, only in letter case: on a FAT stick, as the instrument "
                   "reads it, both would be one file.\r\n\r\nYes adds it all the same, No leaves it out, Cancel adds nothing.")
                    .arg(FromLocalPath(name), FromLocalPath(*other));
        else if (namesake != folders.end() && namesake->second != folder)
            question = tr("%1 is the name of a sample of the kit already, taken from %2: a kit finds one file by one "
                          "name, so both samples would play %3.\r\n\r\nYes adds it all the same, No leaves it out, "
                          "Cancel adds nothing.")
                           .arg(FromLocalPath(name), QDir::toNativeSeparators(FromLocalPath(namesake->second)),
                                QFileInfo(wavFiles[i]).fileName());
        if (!question.isEmpty()) {
            const int answer = dialogs_.MsgBox(this, question, MsgStyle::YesNoCancelNoFirst);
            if (answer == MsgNo) continue;
            if (answer != MsgYes) return false;
        }
        names.push_back(name);
        if (document_->path().isEmpty()) folders[name] = folder;
        kept << wavFiles[i];
    }
    wavFiles = kept;
    return true;
}

void MainWindow::SuggestMapKeys(int added)
{
    if (added < 2) return;
    statusBar()->showMessage(
        tr("%n samples added. Kit > Map Keys (Ctrl+M) sets their keys and ranges.", nullptr, added), 20000);
}

std::map<std::string, std::string> MainWindow::AddWavFile(msp::MspRecord &record, const QStringList &Fichiers)
{
    std::map<std::string, std::string> added;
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
        const QString fileName = FileNameOf(FromLocalPath(shortPath));
        msp::AppendSample(record, msp::SampleNameOf(fileName.toStdString()));
        added[kit::SlotFileName(record, record.SampleCount)] = LocalPath(QFileInfo(FromLocalPath(shortPath)).absoluteFilePath());
    }
    return added;
}

void MainWindow::RemoveCommand()
{
    const int index = sampleList_->ListIndex();
    if (document_->sampleCount() > 0 && index >= 0) {
        // No sample is selected afterwards.
        document_->change(removeButton_->text(), [&](msp::MspRecord &record) { msp::RemoveSample(record, index + 1); }, -1);
    }
    // Remove counts as a change even when nothing was selected.
    document_->markModified();
}

QString MainWindow::FileNameOf(const QString &pathFileName)
{
    const qsizetype slash = pathFileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? pathFileName : pathFileName.mid(slash + 1);
}
