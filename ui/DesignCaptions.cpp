/*
 * Builds labels in one common look: MakeCaption creates, places and styles one, and MakeTitle
 * starts from such a caption and replaces its font and colour.
 */
#include "ui/DesignCaptions.h"

#include "ui/ClickLabel.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

ClickLabel *MakeCaption(QWidget *parent, const char *name, const QString &text, double left, double top, double width,
                        double height)
{
    auto *label = MakeControl<ClickLabel>(parent, name, left, top, width, height);
    label->setText(text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(DesignFont("Tahoma", 11.25, true));
    return label;
}

ClickLabel *MakeTitle(QWidget *parent, const char *name, const QString &text, double left, double top, double width,
                      double height)
{
    auto *label = MakeCaption(parent, name, text, left, top, width, height);
    label->setFont(DesignFont("Tahoma", 12, true, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, TitleBlue);
    label->setPalette(palette);
    // Comes after the text and the larger font, since the label is resized at once to fit both;
    // the width and height passed in then no longer hold.
    label->SetAutoSize(true);
    return label;
}
