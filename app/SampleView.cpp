// The view of the selected sample.
#include "app/MainWindow.h"

#include "app/ParameterTable.h"

#include "kit/SampleFiles.h"
#include "msp/WavLookup.h"
#include "ui/ItemToolTips.h"
#include "ui/ListBox.h"
#include "ui/LocalPath.h"
#include "ui/ValueBox.h"

#include <QDir>
#include <QFileInfo>

void MainWindow::WireSampleView()
{
    connect(sampleList_, &ListBox::Click, this, &MainWindow::ShowSelectedSample);
    ShowItemToolTips(sampleList_, [this](int index) { return SampleToolTip(index); });
}

// With nothing selected the boxes keep their texts; clearing them is ShowDocument's work.
void MainWindow::ShowSelectedSample()
{
    const int index = sampleList_->ListIndex();
    if (index < 0) return;
    // List rows count from 0 and record slots from 1, so the first row shows slot 1.
    const int s = index + 1;
    const msp::MspRecord &record = document_->record();
    for (const ParameterRow &row : ParameterRows())
        if (row.section == ParameterSection::Sample) BoxOf(row)->setText(QString::fromStdString(ShownText(record, row, s)));

    const QString wav = FindSelectedWav();
    // When no file is found, WavPath keeps its previous value.
    if (!wav.isEmpty()) WavPath = wav;
}

// The slash stays in the result: "kits/a.msp" gives "kits/", and a bare "a.msp" gives an empty
// string.
QString MainWindow::FolderOf(const QString &pathFileName)
{
    const qsizetype slash = pathFileName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : pathFileName.left(slash + 1);
}

QString MainWindow::FindSelectedWav() const { return FindSampleWav(sampleList_->ListIndex()); }

QString MainWindow::WavCandidate(int index) const
{
    // Also covers -1, the index when nothing is selected.
    if (index < 0 || index >= document_->sampleCount()) return {};
    return FromLocalPath(kit::SlotWavCandidate(document_->record(), index + 1, KitLocation()));
}

// An empty result means either no candidate path or no file found for it; SampleToolTip asks
// WavCandidate again to tell these apart.
QString MainWindow::FindSampleWav(int index) const
{
    const QString candidate = WavCandidate(index);
    return candidate.isEmpty() ? QString() : FromLocalPath(msp::FindWavFile(LocalPath(candidate)));
}

QString MainWindow::SampleToolTip(int index) const
{
    const QString found = FindSampleWav(index);
    if (!found.isEmpty()) return QDir::toNativeSeparators(QFileInfo(found).absoluteFilePath());
    const QString candidate = WavCandidate(index);
    if (candidate.isEmpty()) return tr("No WAV file: the sample's name holds a folder separator");
    return tr("No WAV file found for \"%1\" in %2")
        .arg(QFileInfo(candidate).fileName(), QDir::toNativeSeparators(QFileInfo(candidate).absolutePath()));
}
