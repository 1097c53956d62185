/*
 * Draws a kit's key ranges as one bar per row above a coverage strip, and lets the mouse drag a
 * bar's START, END or KEY. SetKit, the setters and the drag handlers change the fields first, then
 * have RedrawRows repaint the affected rows into a cached pixmap, which paintEvent copies to the
 * screen. A resize or a new row count discards that pixmap, and the next paint rebuilds it. A drag
 * edits only the ranges held here: on release RangeDragged reports it, and unless SetKit is called
 * during that signal the old range is put back.
 */
#include "keymap/KeyMapView.h"

#include "keymap/BarPainting.h"
#include "keymap/core/NameParts.h"
#include "msp/Codecs.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <vector>

using keymap::Handle;

namespace {

constexpr int CoverageHeight = 16;
constexpr int BarsTop = 2;
constexpr std::uint8_t FixedPitch = 1;

// A row's pitch settings; a slot's defaults when none were given.
msp::SlotPitch PitchOf(const std::vector<msp::SlotPitch> &pitches, std::size_t row)
{
    // SetKit's pitches may be left out, and then each row takes the second branch.
    return row < pitches.size() ? pitches[row] : msp::SlotPitch{0, 0, 60};
}

QString HandleName(Handle handle)
{
    switch (handle) {
    case Handle::Start: return QStringLiteral("START");
    case Handle::End: return QStringLiteral("END");
    case Handle::Key: return QStringLiteral("KEY");
    default: return {};
    }
}

int HandleNote(const kit::SlotRange &range, Handle handle)
{
    switch (handle) {
    case Handle::Start: return range.first;
    case Handle::End: return range.last;
    default: return range.key;
    }
}

// Blank names stay in the list, since SetKit and DrawRow look the parts up by row index.
QStringList DistinctNames(const QStringList &names)
{
    std::vector<std::string> trimmed;
    for (const QString &name : names) trimmed.push_back(name.trimmed().toStdString());
    QStringList parts;
    for (const std::string &part : keymap::DistinctParts(trimmed)) parts << QString::fromStdString(part);
    return parts;
}

}  // namespace

KeyMapView::KeyMapView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KeyMapView"));
    // Qt no longer clears the background, so paintEvent has to cover each exposed pixel itself;
    // the cache is filled edge to edge for that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is down, and UpdateCursor would not run
    // on hover.
    setMouseTracking(true);
    setMinimumHeight(120);
}

keymap::Rows KeyMapView::BarRows() const
{
    const int count = static_cast<int>(ranges_.size());
    // What the strip and the margins of 2 above and below the bars leave: a height of 120 gives
    // 120 - 16 - 2 - 2 = 100 for the rows.
    const double available = height() - CoverageHeight - BarsTop - 2;
    return {BarsTop, keymap::FittingRowHeight(available, count), count};
}

bool KeyMapView::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const keymap::Rows rows = BarRows();
    const double at = (help->pos().y() - rows.top) / rows.rowHeight;
    // The cast drops the fraction towards zero, so without the test a position just above the
    // bars, say -0.1, would count as row 0.
    const int row = rows.rowHeight > 0 && at >= 0 ? static_cast<int>(at) : -1;
    if (row < 0 || row >= static_cast<int>(ranges_.size()) || row >= names_.size()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const kit::SlotRange &range = ranges_[static_cast<std::size_t>(row)];
    const msp::SlotPitch pitch = PitchOf(pitches_, static_cast<std::size_t>(row));
    QString text = tr("%1\nSTART %2, END %3, KEY %4, FINE %5")
                       .arg(names_[row], keymap::NoteText(range.first), keymap::NoteText(range.last),
                            keymap::NoteText(range.key))
                       .arg(msp::FineShown(pitch.Fine));
    if (pitch.PitchMode == FixedPitch) text += tr("\nPITCH FIXED: its own pitch on every key");
    // Given the row's rectangle, Qt hides the tip once the pointer leaves that row.
    QToolTip::showText(help->globalPos(), text, this, RowRect(row));
    return true;
}

int KeyMapView::PreferredHeight() const
{
    constexpr int ReadableRow = 18;
    // The reverse of the sum in BarRows: 10 rows ask for 2 + 180 + 2 + 16 = 200, which leaves them
    // 180, or 18 each.
    return BarsTop + ReadableRow * static_cast<int>(ranges_.size()) + 2 + CoverageHeight;
}

QRect KeyMapView::CoverageRect() const { return {0, height() - CoverageHeight, width(), CoverageHeight}; }

QRect KeyMapView::RowRect(int row) const
{
    const keymap::Rows rows = BarRows();
    const int top = static_cast<int>(rows.Top(row));
    // The height runs to the next row's truncated top, so fractional row heights leave no gap or
    // overlap: tops of 9.5 and 17 give top 9 and height 8.
    return {0, top, width(), static_cast<int>(rows.Top(row + 1)) - top};
}

void KeyMapView::SetKit(const std::vector<kit::SlotRange> &ranges, const QStringList &names,
                        const std::vector<msp::SlotPitch> &pitches)
{
    // A change made elsewhere ends any drag: its row no longer means the same.
    if (drag_) {
        drag_.reset();
        emit DragText({});
    }
    // Counts calls, even those that bring the same kit; mouseReleaseEvent compares it to learn
    // whether its signal was answered.
    ++kitVersion_;
    // Only the counts are compared; with equal counts, the loop below finds which rows differ.
    const bool sameRows = ranges.size() == ranges_.size() && names.size() == names_.size();
    std::vector<int> changed;
    bool rangesChanged = false;
    if (sameRows) {
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const kit::SlotRange &a = ranges[i], &b = ranges_[i];
            const bool rangeChanged = a.first != b.first || a.last != b.last || a.key != b.key || a.slot != b.slot;
            rangesChanged = rangesChanged || rangeChanged;
            if (rangeChanged || names[static_cast<int>(i)] != names_[static_cast<int>(i)] || PitchOf(pitches, i) != PitchOf(pitches_, i))
                changed.push_back(static_cast<int>(i));
        }
    }
    ranges_ = ranges;
    names_ = names;
    pitches_ = pitches;
    // A name changed changes what tells the others apart too.
    const QStringList distinct = DistinctNames(names);
    if (sameRows)
        for (int i = 0; i < distinct.size(); ++i)
            if (distinct[i] != distinct_.value(i) && std::find(changed.begin(), changed.end(), i) == changed.end())
                changed.push_back(i);
    distinct_ = distinct;
    // Must come after ranges_ is replaced, because it works from that field. It may list a row a
    // second time, which is then drawn twice.
    if (rangesChanged || !sameRows) UpdateCoverage(changed);
    if (!sameRows) {
        cacheValid_ = false;
        update();
        return;
    }
    RedrawRows(changed, rangesChanged);
}

void KeyMapView::SetSelectedSlot(int slot)
{
    if (slot == selected_) return;
    const int previous = selected_;
    selected_ = slot;
    // Slot n is redrawn as row n - 1. Going from none (0) to slot 3 asks for rows -1 and 2, and
    // RedrawRows skips the -1.
    RedrawRows({previous - 1, slot - 1}, false);
}

void KeyMapView::SetSoundingSlots(const std::vector<int> &playing)
{
    if (playing == sounding_) return;
    // Both the slots that stop and those that start need a redraw. DrawRow reads sounding_, so it
    // is replaced before RedrawRows runs.
    std::vector<int> rows;
    for (const int slot : sounding_) rows.push_back(slot - 1);
    for (const int slot : playing) rows.push_back(slot - 1);
    sounding_ = playing;
    RedrawRows(rows, false);
}

void KeyMapView::RedrawRows(const std::vector<int> &rows, bool coverage)
{
    // The pixmap may be missing or of the old size; paintEvent will rebuild it whole from the
    // current fields, so drawing single rows now would be wasted.
    if (!cacheValid_) {
        update();
        return;
    }
    QPainter painter(&cache_);
    for (const int row : rows) {
        if (row < 0 || row >= static_cast<int>(ranges_.size())) continue;
        DrawRow(painter, row);
        update(RowRect(row));
    }
    if (coverage) {
        DrawCoverage(painter);
        update(CoverageRect());
    }
}

// Callers put the rows they changed into the list themselves; this adds others affected by them.
// If one bar covers 40 to 50 and another grows from 51..60 to 48..60, notes 48 to 50 become shared
// and the first bar needs new hatching.
void KeyMapView::UpdateCoverage(std::vector<int> &rows)
{
    const kit::KeyCoverage before = std::move(coverage_);
    coverage_ = kit::CoverageOf(ranges_);
    for (int row = 0; row < static_cast<int>(ranges_.size()); ++row) {
        const kit::SlotRange &range = ranges_[static_cast<std::size_t>(row)];
        for (int note = keymap::Playable(range.first); note <= keymap::Playable(range.last); ++note) {
            const auto n = static_cast<std::size_t>(note);
            // Only the step between unshared and shared counts: going from one slot to two adds
            // the row, from two to three does not.
            if ((before.slotsAt[n].size() > 1) != (coverage_.slotsAt[n].size() > 1)) {
                rows.push_back(row);
                break;
            }
        }
    }
}

void KeyMapView::RebuildCache()
{
    cache_ = QPixmap(size() * devicePixelRatioF());
    // The pixmap holds device pixels, but painting on it uses widget coordinates: a widget of 800
    // x 300 at ratio 2 gets 1600 x 600 pixels.
    cache_.setDevicePixelRatio(devicePixelRatioF());
    cache_.fill(palette().color(QPalette::Base));
    rowsDrawn_ = 0;
    QPainter painter(&cache_);
    for (int row = 0; row < static_cast<int>(ranges_.size()); ++row) DrawRow(painter, row);
    DrawCoverage(painter);
    cacheValid_ = true;
}

void KeyMapView::DrawRow(QPainter &painter, int row)
{
    ++rowsDrawn_;
    const kit::SlotRange &range = ranges_[static_cast<std::size_t>(row)];
    const bool sounding = std::find(sounding_.begin(), sounding_.end(), range.slot) != sounding_.end();
    const keymap::BarRow bar{RowRect(row), range, names_.value(row).trimmed(), distinct_.value(row),
                             range.slot == selected_, row % 2 == 1, sounding,
                             PitchOf(pitches_, static_cast<std::size_t>(row)).PitchMode == FixedPitch};
    keymap::PaintBarRow(painter, Axis(), bar, coverage_);
}

void KeyMapView::DrawCoverage(QPainter &painter)
{
    keymap::PaintCoverage(painter, Axis(), CoverageRect(), coverage_, palette().color(QPalette::Window));
}

QString KeyMapView::DragLabel() const
{
    if (!drag_) return {};
    const kit::SlotRange &range = ranges_[static_cast<std::size_t>(drag_->row)];
    // Reads the note from the range as shown, not from the pointer, so the label tells what
    // Dragged made of the movement.
    return HandleName(drag_->handle) + QLatin1Char(' ') + keymap::NoteText(HandleNote(range, drag_->handle));
}

// Depends on dragAt_ and the label's text, so the mouse handlers call update() with it both before
// and after they change these; otherwise the old label would stay on screen.
QRect KeyMapView::DragLabelRect() const
{
    if (!drag_) return {};
    const QSize size = fontMetrics().size(Qt::TextSingleLine, DragLabel()) + QSize(10, 6);
    QPoint at = dragAt_ + QPoint(12, -size.height() - 4);
    // Keeps the label inside the widget: at width 300, a label 80 wide with the pointer at 250
    // moves from 262 to 220. The inner max keeps the upper bound from falling below 0 when the
    // label is wider than the widget, which std::clamp does not allow.
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - size.width())));
    at.setY(std::max(at.y(), 0));
    return {at, size};
}

void KeyMapView::paintEvent(QPaintEvent *event)
{
    // The size test also catches a changed device pixel ratio, which can come without a resize
    // when the window moves to another screen.
    if (!cacheValid_ || cache_.size() != size() * devicePixelRatioF()) RebuildCache();
    QPainter painter(this);
    for (const QRect &r : event->region()) {
        const qreal ratio = cache_.devicePixelRatio();
        // The target is in widget coordinates, the source in pixmap pixels: at ratio 2, the area
        // at (10, 20) of 30 x 40 is read from (20, 40) with 60 x 80.
        painter.drawPixmap(r, cache_, QRectF(r.topLeft() * ratio, r.size() * ratio));
    }
    if (drag_) {
        // The note being set follows the pointer; it is not part of the cache.
        const QRect label = DragLabelRect();
        painter.fillRect(label, QColor(255, 255, 225));
        painter.setPen(Qt::black);
        // drawRect's outline reaches one pixel past its rectangle's width and height; made
        // smaller, it stays within the area the mouse handlers repaint.
        painter.drawRect(label.adjusted(0, 0, -1, -1));
        painter.drawText(label, Qt::AlignCenter, DragLabel());
    }
}

void KeyMapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    cacheValid_ = false;
}

void KeyMapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPointF at = event->position();
    const keymap::Hit hit = keymap::HitTest(Axis(), BarRows(), ranges_, at.x(), at.y());
    if (hit.row < 0 || hit.handle == Handle::None) return;
    const kit::SlotRange &range = ranges_[static_cast<std::size_t>(hit.row)];
    emit SlotClicked(range.slot);
    // The click may have changed the kit; a drag only starts on what is still shown.
    if (hit.row >= static_cast<int>(ranges_.size()) || hit.handle == Handle::Body) return;
    // Looked up again because a SetKit during SlotClicked replaces ranges_, and the earlier
    // reference may then be dangling.
    const kit::SlotRange &now = ranges_[static_cast<std::size_t>(hit.row)];
    drag_ = Drag{hit.row, hit.handle, now, HandleNote(now, hit.handle)};
    dragAt_ = at.toPoint();
    update(DragLabelRect());
    emit DragText(DragLabel());
}

void KeyMapView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (!drag_) {
        UpdateCursor(at);
        return;
    }
    update(DragLabelRect());
    dragAt_ = at.toPoint();
    const int note = Axis().NoteAt(at.x());
    kit::SlotRange &range = ranges_[static_cast<std::size_t>(drag_->row)];
    // Each step starts from the range as it was at the press, not from the last one shown, so
    // intermediate positions leave no trace.
    const kit::SlotRange moved = keymap::Dragged(drag_->original, drag_->handle, note);
    // Movement within one note changes no range, so only the label is moved and no row is redrawn.
    if (moved.first != range.first || moved.last != range.last || moved.key != range.key) {
        range = moved;
        drag_->note = note;
        std::vector<int> rows{drag_->row};
        UpdateCoverage(rows);
        RedrawRows(rows, true);
        emit DragText(DragLabel());
    }
    update(DragLabelRect());
}

void KeyMapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !drag_) return;
    // Copied and cleared before any signal, so a SetKit called from RangeDragged finds no drag to
    // end. The label's area is taken before the reset, as it is empty without a drag.
    const Drag drag = *drag_;
    update(DragLabelRect());
    drag_.reset();
    emit DragText({});
    const kit::SlotRange shown = ranges_[static_cast<std::size_t>(drag.row)];
    // A drag that ends back on its starting range reports nothing.
    const bool moved =
        shown.first != drag.original.first || shown.last != drag.original.last || shown.key != drag.original.key;
    const int version = kitVersion_;
    if (moved) emit RangeDragged(drag.original.slot, drag.handle, drag.note);
    // The map shows the record: when the change did not come back through
    // SetKit, the row goes back to what it was.
    if (kitVersion_ == version && moved) {
        // The row index still holds here, since an unchanged kitVersion_ means SetKit has not
        // replaced the rows.
        ranges_[static_cast<std::size_t>(drag.row)] = drag.original;
        std::vector<int> rows{drag.row};
        UpdateCoverage(rows);
        RedrawRows(rows, true);
    }
}

void KeyMapView::UpdateCursor(QPointF at)
{
    const keymap::Hit hit = keymap::HitTest(Axis(), BarRows(), ranges_, at.x(), at.y());
    switch (hit.handle) {
    case Handle::Start: case Handle::End: setCursor(Qt::SizeHorCursor); break;
    case Handle::Key: setCursor(Qt::PointingHandCursor); break;
    // Covers a bar's body and empty space, so the cursor of a handle just left does not linger.
    default: unsetCursor(); break;
    }
}
