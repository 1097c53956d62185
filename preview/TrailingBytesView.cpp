/*
 * Turns a caret position and two scroll bar values into drawn cells. SetText replaces the text and
 * its line index, and a timer reads the index on between events. Keys and the mouse move the caret
 * through MoveCaret or SetCaretIndex, which read the index on as far as they need, correct the
 * position and scroll to it. Painting starts from the scroll bars' values, so their ranges must be
 * renewed whenever the lines counted, the font or the view's size changes.
 */
#include "preview/TrailingBytesView.h"

#include "msp/CodePages.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <climits>

namespace {

const std::array<QChar, 256> &Glyphs()
{
    static const std::array<QChar, 256> glyphs = [] {
        std::array<QChar, 256> table;
        for (int byte = 0; byte < 256; ++byte) table[byte] = QChar(msp::OemGlyph(static_cast<std::uint8_t>(byte)));
        return table;
    }();
    return glyphs;
}

// How much of the text is indexed between two events: a few milliseconds' work.
constexpr std::size_t CountedPerStep = 8u << 20;

int ClampToInt(std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, INT_MAX)); }

}  // namespace

TrailingBytesView::TrailingBytesView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both bars count in cells and lines, not pixels; the vertical one, though hidden, still holds
    // the top line's number.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    connect(&counting_, &QTimer::timeout, this, &TrailingBytesView::CountMoreLines);
}

void TrailingBytesView::SetText(preview::TrailingText text)
{
    text_ = std::move(text);
    lines_ = preview::LineIndex(text_);
    // A short text is counted at once; for a longer one the zero timer fires whenever the event
    // loop has handled its waiting events.
    if (lines_.ScanMore(CountedPerStep)) counting_.stop();
    else counting_.start(0);
    caret_ = 0;
    UpdateScrollRanges();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void TrailingBytesView::CountMoreLines()
{
    if (lines_.ScanMore(CountedPerStep)) counting_.stop();
    UpdateScrollRanges();
}

void TrailingBytesView::SetCaretIndex(std::size_t index)
{
    caret_ = std::min(index, text_.Size());
    // LineOf and Length are final only for lines already read on to their end, so this comes
    // before the line is looked up.
    lines_.ScanTo(caret_);
    // The caret never sits between the CR and the LF that end a line.
    const std::size_t line = CaretLine();
    // In "ab CR LF cd", index 3 lies inside the pair: its line is 0 with length 2, so the caret
    // goes to 2.
    caret_ = lines_.Start(line) + std::min(caret_ - lines_.Start(line), lines_.Length(line));
    UpdateScrollRanges();  // reading on to the caret may have counted more lines
    ScrollToCaret();
    viewport()->update();
}

std::optional<std::uint8_t> TrailingBytesView::ByteAfterCaret() const
{
    // At the end of the text the read is empty and there is no byte; at the end of an earlier line
    // the byte is the CR, 13.
    const std::string byte = text_.Read(caret_, 1);
    if (byte.empty()) return std::nullopt;
    return static_cast<std::uint8_t>(byte[0]);
}

// At least 1, as the callers divide by it.
int TrailingBytesView::CellWidth() const { return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M'))); }

int TrailingBytesView::LineHeight() const { return std::max(1, fontMetrics().height()); }

int TrailingBytesView::VisibleColumns() const { return std::max(1, viewport()->width() / CellWidth()); }

int TrailingBytesView::VisibleLines() const { return std::max(1, viewport()->height() / LineHeight()); }

void TrailingBytesView::MoveCaret(std::size_t line, std::size_t column)
{
    // Asking for one line more makes the end of `line` known. The column is cut to the line's
    // length and not remembered: passing from column 10 over a line of 3 leaves the caret at
    // column 3.
    lines_.ScanLines(line + 1);
    line = std::min(line, lines_.Count() - 1);
    SetCaretIndex(lines_.Start(line) + std::min(column, lines_.Length(line)));
}

void TrailingBytesView::UpdateScrollRanges()
{
    // The longest line's width comes from its length alone: every cell is as wide as the next.
    const int columns = ClampToInt(lines_.Longest() + 1);
    // The extra column leaves room for the caret after the last character: with a longest line of
    // 100 and 40 columns in view, the range ends at 61.
    horizontalScrollBar()->setRange(0, std::max(0, columns - VisibleColumns()));
    horizontalScrollBar()->setPageStep(VisibleColumns());
    verticalScrollBar()->setRange(0, std::max(0, ClampToInt(lines_.Count()) - VisibleLines()));
    verticalScrollBar()->setPageStep(VisibleLines());
}

void TrailingBytesView::ScrollToCaret()
{
    const int line = ClampToInt(CaretLine());
    const int column = ClampToInt(CaretColumn());
    QScrollBar *across = horizontalScrollBar();
    QScrollBar *down = verticalScrollBar();
    if (line < down->value()) down->setValue(line);
    if (line >= down->value() + VisibleLines()) down->setValue(line - VisibleLines() + 1);
    // Going left, the view shows the line's start when the caret is within its first page.
    if (column < across->value()) across->setValue(column < VisibleColumns() ? 0 : column);
    // With 40 columns in view from 0 and the caret at column 45, the bar goes to 6 and 45 is the
    // last whole column shown.
    if (column >= across->value() + VisibleColumns()) across->setValue(column - VisibleColumns() + 1);
}

void TrailingBytesView::PaintLine(QPainter &painter, std::size_t line, int y) const
{
    const std::size_t first = static_cast<std::size_t>(horizontalScrollBar()->value());
    const std::size_t length = lines_.Length(line);
    if (first >= length) return;
    // One cell more than fits whole, for the one cut off at the right edge; only these bytes are
    // read, however long the line.
    const std::size_t end = std::min(length, first + static_cast<std::size_t>(VisibleColumns()) + 1);
    const std::string text = text_.Read(lines_.Start(line) + first, end - first);
    const int baseline = y + fontMetrics().ascent();
    const int cell = CellWidth();
    // Each glyph in its own cell, so that a glyph the font lacks cannot shift the ones after it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int x = static_cast<int>(i) * cell;
        painter.drawText(QPoint(x, baseline), QString(Glyphs()[static_cast<std::uint8_t>(text[i])]));
    }
}

void TrailingBytesView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const std::size_t firstLine = static_cast<std::size_t>(verticalScrollBar()->value());
    const int rows = VisibleLines() + 1;
    for (int row = 0; row < rows && firstLine + row < lines_.Count(); ++row)
        PaintLine(painter, firstLine + row, row * LineHeight());
    // The caret is drawn only with the focus, so both focus handlers repaint the view.
    if (!hasFocus()) return;
    const int x = (ClampToInt(CaretColumn()) - horizontalScrollBar()->value()) * CellWidth();
    const int y = (ClampToInt(CaretLine()) - verticalScrollBar()->value()) * LineHeight();
    painter.fillRect(QRect(x, y, 2, LineHeight()), palette().color(QPalette::Text));
}

void TrailingBytesView::keyPressEvent(QKeyEvent *event)
{
    const std::size_t line = CaretLine();
    const std::size_t column = CaretColumn();
    const std::size_t page = static_cast<std::size_t>(VisibleLines());
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
        if (column > 0) SetCaretIndex(caret_ - 1);
        else if (line > 0) MoveCaret(line - 1, lines_.Length(line - 1));
        break;
    case Qt::Key_Right:
        // At a line's end caret_ + 1 would fall between CR and LF and be put back, so the step
        // goes to the next line's start instead.
        if (column < lines_.Length(line)) SetCaretIndex(caret_ + 1);
        else if (line + 1 < lines_.Count()) MoveCaret(line + 1, 0);
        break;
    case Qt::Key_Up: MoveCaret(line > 0 ? line - 1 : 0, column); break;
    case Qt::Key_Down: MoveCaret(line + 1, column); break;
    case Qt::Key_PageUp: MoveCaret(line > page ? line - page : 0, column); break;
    case Qt::Key_PageDown: MoveCaret(line + page, column); break;
    case Qt::Key_Home: ctrl ? SetCaretIndex(0) : MoveCaret(line, 0); break;
    case Qt::Key_End: ctrl ? SetCaretIndex(text_.Size()) : MoveCaret(line, lines_.Length(line)); break;
    default: event->ignore(); return;
    }
    event->accept();
}

void TrailingBytesView::keyReleaseEvent(QKeyEvent *event)
{
    // A held key repeats its press, not its release.
    if (!event->isAutoRepeat()) emit KeyUp();
    event->ignore();
}

void TrailingBytesView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        const QPointF at = event->position();
        const std::size_t row = static_cast<std::size_t>(std::max(0.0, at.y()) / LineHeight());
        // Adding a half before the cut to a whole number picks the nearer edge of the cell: with
        // cells 10 wide, x = 14 gives column 1 and x = 16 gives 2.
        const double column = std::max(0.0, at.x()) / CellWidth() + 0.5;
        MoveCaret(static_cast<std::size_t>(verticalScrollBar()->value()) + row,
                  static_cast<std::size_t>(horizontalScrollBar()->value()) + static_cast<std::size_t>(column));
    }
    // Sent for any button, after the caret has moved, so that a receiver reading the byte after
    // the caret gets the new one.
    emit MouseDown();
}

void TrailingBytesView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges();
}

void TrailingBytesView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateScrollRanges();
}

void TrailingBytesView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TrailingBytesView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
