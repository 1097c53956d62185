#include "ui/FixedPalette.h"

QPalette FixedLightPalette(const QColor &background)
{
    // From a light window colour Qt derives black text and white bases.
    QPalette palette(QColor(240, 240, 240), background);
    palette.setColor(QPalette::PlaceholderText, QColor(110, 110, 110));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}
