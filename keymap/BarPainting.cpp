#include "keymap/BarPainting.h"

#include "msp/Codecs.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace keymap {

namespace {

const QColor RowBack(248, 248, 252);
const QColor RowBackAlt(236, 238, 246);
const QColor SelectedBack(255, 236, 200);
const QColor OctaveLine(200, 204, 220);
const QColor BarFill(140, 176, 226);
const QColor BarEdge(40, 70, 140);
const QColor SelectedFill(245, 170, 70);
const QColor SelectedEdge(150, 80, 0);
const QColor WarningFill(230, 60, 50);
const QColor KeyMark(20, 20, 60);
const QColor OverlapMark(220, 40, 40);
const QColor GapMark(245, 205, 40);
const QColor Text(20, 20, 30);
const QColor SoundingFill(120, 220, 120);
const QColor SoundingEdge(0, 110, 0);

bool Shared(const kit::KeyCoverage &coverage, int note)
{
    return coverage.slotsAt[static_cast<std::size_t>(note)].size() > 1;
}

}  // namespace

QString NoteText(int note) { return QString::fromStdString(msp::NoteName(static_cast<std::uint8_t>(note))); }

void PaintBarRow(QPainter &painter, const NoteAxis &axis, const BarRow &row, const kit::KeyCoverage &coverage)
{
    const QRect rect = row.rect;
    const kit::SlotRange &range = row.range;
    const bool selected = row.selected;
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, selected ? SelectedBack : (row.alternate ? RowBackAlt : RowBack));
    painter.setPen(OctaveLine);
    for (int c = 0; c < NoteCount; c += 12)
        painter.drawLine(QPointF(axis.Left(c), rect.top()), QPointF(axis.Left(c), rect.bottom()));

    const Span span = BarSpan(axis, range);
    const QRectF bar(span.left, rect.top() + 1, std::max(span.right - span.left, 1.0), rect.height() - 2);
    QString label = row.name;
    if (range.Reversed()) {
        // START above END plays nothing: a hatched warning across both ends.
        painter.fillRect(bar, QBrush(WarningFill.lighter(170)));
        painter.fillRect(bar, QBrush(WarningFill, Qt::BDiagPattern));
        painter.setPen(QPen(WarningFill, 2));
        painter.drawRect(bar.adjusted(1, 1, -1, -1));
        label += QCoreApplication::translate("KeyMapView", "  START %1 above END %2").arg(NoteText(range.first), NoteText(range.last));
    } else {
        painter.fillRect(bar, row.sounding ? SoundingFill : (selected ? SelectedFill : BarFill));
        painter.setPen(row.sounding ? QPen(SoundingEdge, 3) : QPen(selected ? SelectedEdge : BarEdge, selected ? 2 : 1));
        painter.drawRect(bar.adjusted(0.5, 0.5, -0.5, -0.5));
        // Grips at both ends show where a drag takes hold.
        painter.fillRect(QRectF(bar.left(), bar.top(), 2, bar.height()), selected ? SelectedEdge : BarEdge);
        painter.fillRect(QRectF(bar.right() - 2, bar.top(), 2, bar.height()), selected ? SelectedEdge : BarEdge);
        // The part another slot plays too.
        for (int note = Playable(range.first); note <= Playable(range.last); ++note)
            if (Shared(coverage, note))
                painter.fillRect(QRectF(axis.Left(note), bar.top(), axis.NoteWidth(), bar.height()),
                                 QBrush(OverlapMark, Qt::DiagCrossPattern));
    }

    // KEY: a triangle pointing down at the key's column, in the row's lower
    // part; a KEY outside START..END plays nothing as set, hence the warning colour.
    const double keyX = axis.Centre(Playable(range.key));
    const double half = std::clamp(axis.NoteWidth() / 2, 3.0, 6.0);
    const double markTop = rect.top() + rect.height() * (1 - KeyMarkShare);
    const QPointF mark[3] = {{keyX - half, markTop}, {keyX + half, markTop}, {keyX, double(rect.bottom())}};
    const bool keyOutside = !range.Reversed() && (range.key < range.first || range.key > range.last);
    painter.setPen(keyOutside ? QPen(WarningFill.darker(160), 1) : QPen(Qt::NoPen));
    painter.setBrush(keyOutside ? WarningFill : KeyMark);
    painter.drawPolygon(mark, 3);

    QFont font = painter.font();
    font.setPixelSize(std::clamp(rect.height() - 4, 7, 13));
    painter.setFont(font);
    painter.setPen(range.Reversed() ? WarningFill.darker(150) : Text);
    if (range.Reversed()) {
        // The warning reads across the row.
        const QRectF textRect(bar.left() + 4, rect.top(), rect.width() - bar.left() - 4, rect.height() * 0.62);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label);
    } else {
        // A name stays inside its bar, so that it is never taken for another
        // row's; the full name is in the row's tooltip. Cut short, names that
        // share a prefix would all read alike: the part that differs is shown.
        QRectF textRect(bar.left() + 4, rect.top(), std::max(bar.width() - 8, 0.0), rect.height() * 0.62);
        if (row.fixed) {
            QFont bold = font;
            bold.setBold(true);
            painter.setFont(bold);
            painter.drawText(textRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("F"));
            painter.setFont(font);
            textRect.setRight(textRect.right() - painter.fontMetrics().horizontalAdvance(QStringLiteral("F ")));
        }
        painter.setClipRect(textRect.intersected(QRectF(rect)));
        const int room = static_cast<int>(textRect.width());
        const QFontMetrics metrics = painter.fontMetrics();
        // Measured as the eliding measures, which a text's advance can fall short of.
        const auto fits = [&](const QString &text) { return metrics.elidedText(text, Qt::ElideRight, room) == text; };
        QString part = label;
        if (!fits(part) && row.distinct != label) part = QStringLiteral("…") + row.distinct;
        if (!fits(part)) part = row.distinct;
        const QString shown = metrics.elidedText(part, Qt::ElideRight, room);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
    painter.restore();
}

void PaintCoverage(QPainter &painter, const NoteAxis &axis, QRect rect, const kit::KeyCoverage &coverage,
                   const QColor &background)
{
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(rect, background);
    // Each mark is at least 4 pixels wide and outlined in a dark shade of its
    // colour, so that a one-note gap stands out of any background.
    auto mark = [&](const kit::NoteSpan &notes, const QColor &color, Qt::BrushStyle hatch) {
        const double left = axis.Left(notes.first);
        const double width = std::max(axis.Right(notes.last) - left, 4.0);
        const QRectF area(left, rect.top() + 2, width, rect.height() - 4);
        painter.fillRect(area, color);
        if (hatch != Qt::NoBrush) painter.fillRect(area, QBrush(color.darker(300), hatch));
        painter.setPen(QPen(color.darker(250), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    };
    for (const kit::NoteSpan &gap : coverage.gaps) mark(gap, GapMark, Qt::BDiagPattern);
    for (int note = 0; note < NoteCount; ++note)
        if (Shared(coverage, note)) mark({note, note}, OverlapMark, Qt::NoBrush);
    painter.restore();
}

}  // namespace keymap
