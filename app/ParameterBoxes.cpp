// The value boxes and captions the parameter table makes, found by their objectNames.
#include "app/Form1.h"

#include "app/ParameterTable.h"
#include "ui/ClickLabel.h"
#include "ui/ValueBox.h"

ValueBox *Form1::BoxOf(const ParameterRow &row) const
{
    return findChild<ValueBox *>(QString::fromLatin1(row.box));
}

ClickLabel *Form1::CaptionOf(const ParameterRow &row) const
{
    return findChild<ClickLabel *>(QString::fromLatin1(row.caption));
}

QList<ValueBox *> Form1::ValueBoxes() const
{
    QList<ValueBox *> boxes;
    for (const ParameterRow &row : ParameterRows()) boxes << BoxOf(row);
    return boxes;
}

