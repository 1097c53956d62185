#pragma once

#include <QColor>
#include <QString>

class ClickLabel;
class QWidget;

// The navy of the window's section titles and of the waveform.
inline const QColor TitleBlue(0, 0, 128);

// A caption of the main window: centred bold Tahoma, named `name` and placed in twips.
ClickLabel *MakeCaption(QWidget *parent, const char *name, const QString &text, double left, double top, double width,
                        double height);

// A section title: a larger bold underlined caption in navy that takes its text's width.
ClickLabel *MakeTitle(QWidget *parent, const char *name, const QString &text, double left, double top, double width,
                      double height);
