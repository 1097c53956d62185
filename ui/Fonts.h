#pragma once

#include <QFont>
#include <QString>

// A font by the designer's family and point size, falling back on the
// nearest face the system has.
QFont DesignFont(const QString &family, double points, bool bold = false, bool underline = false);
