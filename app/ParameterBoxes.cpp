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

void Form1::NameParameterBoxes()
{
    // The named handles the effect chain's view and the tests use.
    const auto box = [this](const char *name) { return findChild<ValueBox *>(QString::fromLatin1(name)); };
    const auto caption = [this](const char *name) { return findChild<ClickLabel *>(QString::fromLatin1(name)); };
    Text15 = box("Text15"); Text16 = box("Text16"); Text17 = box("Text17"); Text18 = box("Text18");
    Text19 = box("Text19"); Text20 = box("Text20"); Text21 = box("Text21"); Text22 = box("Text22");
    Text23 = box("Text23"); Text24 = box("Text24"); Text25 = box("Text25"); Text26 = box("Text26");
    Text27 = box("Text27"); Text28 = box("Text28"); Text29 = box("Text29"); Text30 = box("Text30");
    Text31 = box("Text31"); Text32 = box("Text32"); Text33 = box("Text33"); Text34 = box("Text34");
    Text35 = box("Text35"); Text36 = box("Text36"); Text37 = box("Text37");
    Label19 = caption("Label19"); Label20 = caption("Label20"); Label21 = caption("Label21"); Label22 = caption("Label22");
    Label23 = caption("Label23"); Label24 = caption("Label24"); Label26 = caption("Label26"); Label27 = caption("Label27");
    Label28 = caption("Label28"); Label29 = caption("Label29"); Label30 = caption("Label30"); Label31 = caption("Label31");
    Label32 = caption("Label32"); Label34 = caption("Label34"); Label35 = caption("Label35"); Label36 = caption("Label36");
    Label37 = caption("Label37"); Label38 = caption("Label38"); Label39 = caption("Label39"); Label40 = caption("Label40");
    Label41 = caption("Label41"); Label42 = caption("Label42"); Label43 = caption("Label43");
}
