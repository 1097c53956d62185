// What each control of the main window does, for its tooltip and for screen
// readers: every value box is named by the caption above it (a buddy, so the
// name follows a caption that changes with the effect chain) and described
// with what it sets and its range.
#include "app/MainWindow.h"

#include "app/ParameterTable.h"

#include "ui/ClickLabel.h"
#include "ui/ListBox.h"
#include "ui/ValueBox.h"

#include <QCheckBox>
#include <QPushButton>

void MainWindow::DescribeControls()
{
    for (const ParameterRow &row : ParameterRows()) {
        ValueBox *box = BoxOf(row);
        CaptionOf(row)->setBuddy(box);
        const QString text = tr(row.help);
        box->setToolTip(text);
        box->setAccessibleDescription(text);
    }
    effectChainLabel_->setAccessibleName(tr("EFFECTS"));
    const QString effects = tr("The effect chain, OFF or one of nine chains; opens a list.");
    effectChainLabel_->setToolTip(effects);
    effectChainLabel_->setAccessibleDescription(effects);
    octaveList_->setAccessibleName(tr("OCTAVE choices"));
    effectChainList_->setAccessibleName(tr("EFFECTS choices"));

    sampleList_->setAccessibleName(tr("Samples"));
    sampleList_->setAccessibleDescription(
        tr("The kit's samples, one a line; selecting one shows its settings and previews its WAV file."));
    addButton_->setAccessibleDescription(tr("Adds WAV files as samples, up to 64."));
    removeButton_->setAccessibleDescription(tr("Removes the selected sample from the kit."));
    autoPlayBox_->setAccessibleDescription(tr("Plays a sample's WAV file as soon as it is selected."));
    setAccessibleDescription(tr("Editor of Ketron SD1 multisample (MSP) files."));
}
