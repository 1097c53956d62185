// The value boxes and captions the parameter table makes, found by their objectNames.
#include "app/MainWindow.h"

#include "app/ParameterTable.h"
#include "ui/ClickLabel.h"
#include "ui/ValueBox.h"

ValueBox *MainWindow::BoxOf(const ParameterRow &row) const
{
    return findChild<ValueBox *>(QString::fromLatin1(row.box));
}

ClickLabel *MainWindow::CaptionOf(const ParameterRow &row) const
{
    return findChild<ClickLabel *>(QString::fromLatin1(row.caption));
}

QList<ValueBox *> MainWindow::ValueBoxes() const
{
    QList<ValueBox *> boxes;
    for (const ParameterRow &row : ParameterRows()) boxes << BoxOf(row);
    return boxes;
}

