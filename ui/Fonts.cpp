#include "ui/Fonts.h"

#include <QStringList>

QFont DesignFont(const QString &family, double points, bool bold, bool underline)
{
    QFont font(family);
    // Tahoma, Verdana and MS Sans Serif are rarely installed here; a plain
    // sans face keeps the metrics close.
    font.setFamilies(QStringList{family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(family == QLatin1String("Terminal") ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
