#pragma once

#include "ui/Twips.h"

#include <QString>
#include <QWidget>

// A control of type W in `parent`, named `name` (its objectName, by which
// tests find it) and placed in twips.
template <class W>
W *MakeControl(QWidget *parent, const char *name, double left, double top, double width, double height)
{
    auto *control = new W(parent);
    control->setObjectName(QLatin1String(name));
    twips::Place(control, left, top, width, height);
    return control;
}
