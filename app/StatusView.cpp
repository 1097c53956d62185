// The status bar: which file is open, whether it has unsaved changes and how
// many samples it lists. The window's caption stays the program's own.
#include "app/MainWindow.h"

#include "ui/ListBox.h"

#include <QDir>
#include <QLabel>
#include <QStatusBar>

namespace {

QLabel *AddStatusField(QStatusBar *bar, const char *name, int stretch)
{
    auto *field = new QLabel(bar);
    field->setObjectName(QLatin1String(name));
    bar->addWidget(field, stretch);
    return field;
}

}  // namespace

void MainWindow::BuildStatusBar()
{
    StatusPath = AddStatusField(statusBar(), "StatusPath", 1);
    StatusModified = AddStatusField(statusBar(), "StatusModified", 0);
    StatusSamples = AddStatusField(statusBar(), "StatusSamples", 0);
    StatusSound = AddStatusField(statusBar(), "StatusSound", 0);
    StatusSound->hide();
}

void MainWindow::ShowDocumentState()
{
    const QString &path = document_->path();
    StatusPath->setText(path.isEmpty() ? tr("Untitled") : QDir::toNativeSeparators(path));
    StatusModified->setText(document_->isModified() ? tr("Unsaved changes") : tr("No unsaved changes"));
    const int samples = document_->sampleCount();
    StatusSamples->setText(samples == 1 ? tr("1 sample") : tr("%n samples", nullptr, samples));
}
