#include "ui/Fonts.h"

#include <QStringList>

QFont DesignFont(const QString &family, double points, bool bold, bool underline)
{
    // Tahoma, Verdana, MS Sans Serif and Terminal are rarely installed here;
    // the faces after them keep the metrics close.
    const bool fixed = family == QLatin1String("Terminal");
    QFont font;
    font.setFamilies(fixed ? QStringList{family, QStringLiteral("DejaVu Sans Mono")}
                           : QStringList{family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
