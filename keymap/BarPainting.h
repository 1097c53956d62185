#pragma once

#include "keymap/core/KeyMapGeometry.h"

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// How the key map draws a slot's row and the coverage strip.
namespace keymap {

QString NoteText(int note);  // 60 -> C3

struct BarRow {
    QRect rect;
    const kit::SlotRange &range;
    QString name;
    QString distinct;  // the part of the name that tells it from the kit's others
    bool selected = false;
    bool alternate = false;  // every other row is shaded
    bool sounding = false;   // its sample plays now
    bool fixed = false;      // PITCH FIXED: its own pitch on every key
};

// The row's background, its bar (or the warning of a reversed range) with
// the notes another slot shares hatched, its KEY mark and its name (its
// distinct part when the whole does not fit); a bar that sounds is lit and
// outlined, and a FIXED one carries an "F" at its right end.
void PaintBarRow(QPainter &painter, const NoteAxis &axis, const BarRow &row, const kit::KeyCoverage &coverage);

// Gaps in yellow, notes more than one slot plays in red.
void PaintCoverage(QPainter &painter, const NoteAxis &axis, QRect rect, const kit::KeyCoverage &coverage,
                   const QColor &background);

}  // namespace keymap
