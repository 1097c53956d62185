#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <algorithm>

namespace {

bool Fixed(const QString &family) { return family == QLatin1String("Terminal"); }

// The faces a design family is shown with, the first installed of them only
// (looked up once): a family the system lacks would otherwise be looked for
// again, with fontconfig's fallbacks for it, at every size and weight the
// windows ask for. Tahoma, Verdana, MS Sans Serif and Terminal are rarely
// installed here; the faces after them keep the metrics close.
QStringList Faces(const QString &family)
{
    static QHash<QString, QStringList> resolved;
    const auto found = resolved.constFind(family);
    if (found != resolved.cend()) return *found;
    QStringList faces = Fixed(family) ? QStringList{family, QStringLiteral("DejaVu Sans Mono")}
                                      : QStringList{family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    // The installed families as they are, without fontconfig's aliases, which cost as much as a fallback.
    const QStringList families = QFontDatabase::families();
    const auto installed = std::find_if(faces.cbegin(), faces.cend(), [&families](const QString &face) {
        return families.contains(face, Qt::CaseInsensitive);
    });
    if (installed != faces.cend()) faces = QStringList{*installed};
    return *resolved.insert(family, faces);
}

}  // namespace

QFont DesignFont(const QString &family, double points, bool bold, bool underline)
{
    QFont font;
    font.setFamilies(Faces(family));
    font.setStyleHint(Fixed(family) ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
