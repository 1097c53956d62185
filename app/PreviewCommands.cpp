// Previewing and playing the selected sample's WAV file.
#include "app/MainWindow.h"

#include "audio/qt/AudioOutput.h"
#include "preview/SamplePreviewPanel.h"
#include "ui/ListBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

void MainWindow::WirePreview()
{
    connect(sampleList_, &ListBox::MouseUp, this, &MainWindow::PreviewSelectedSample);
    connect(samplePreview_, &SamplePreviewPanel::PlayRequested, this, [this] { PlayIt(WavPath); });
}

void MainWindow::PreviewSelectedSample()
{
    const QString found = FindSelectedWav();
    if (found.isEmpty()) return;
    WavPath = found;
    samplePreview_->ShowWav(WavPath);
    if (autoPlayBox_->isChecked()) PlayIt(WavPath);
}

void MainWindow::PlayIt(const QString &Fichier)
{
    samplePreview_->PlayPreview(Fichier);
    if (!Fichier.isEmpty()) TellIfNoSound();
}

void MainWindow::TellIfNoSound()
{
    if (!StatusSound->isHidden()) return;
    // The output looks for its device on a thread of its own: a first sound may come before the answer.
    const auto tell = [this] {
        if (!AudioOutput::Shared()->Missing() || !StatusSound->isHidden()) return;
        StatusSound->setText(tr("No sound output (no sound server or device): nothing can be heard"));
        StatusSound->show();
    };
    tell();
    QTimer::singleShot(1000, this, tell);
}
