#pragma once

#include "preview/core/LineIndex.h"
#include "preview/core/TrailingText.h"

#include <QAbstractScrollArea>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>

// Shows the bytes that follow a WAV file's sample data as text in the
// terminal font: one fixed-width cell a byte, drawn with its OEM glyph, and
// a new line only after a CR LF pair. It keeps the bytes once, with a line
// index, and draws only the cells in view, so a part of many megabytes on
// one line opens and scrolls like a short one. The text cannot be edited;
// the caret moves with the arrow keys, Home and End, Page Up and Page Down
// (Ctrl+Home and Ctrl+End: to the start and end of the text) and the left
// mouse button.
class TrailingBytesView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TrailingBytesView(QWidget *parent = nullptr);

    // Replaces the text; the caret and the view go back to its start.
    void SetText(preview::TrailingText text);
    void SetBytes(std::string bytes) { SetText(preview::TrailingText(std::move(bytes))); }
    // The whole text, copied.
    std::string Bytes() const { return text_.Text(); }
    std::size_t Size() const { return text_.Size(); }
    // True once every line of the text has been counted.
    bool LinesCounted() const { return lines_.Complete(); }

    // The number of characters before the caret.
    std::size_t CaretIndex() const { return caret_; }
    void SetCaretIndex(std::size_t index);
    std::optional<std::uint8_t> ByteAfterCaret() const;

signals:
    // A key was released while the view had the focus.
    void KeyUp();
    // A mouse button was pressed over the view.
    void MouseDown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int CellWidth() const;
    int LineHeight() const;
    int VisibleColumns() const;
    int VisibleLines() const;
    std::size_t CaretLine() const { return lines_.LineOf(caret_); }
    std::size_t CaretColumn() const { return caret_ - lines_.Start(CaretLine()); }
    void MoveCaret(std::size_t line, std::size_t column);
    void UpdateScrollRanges();
    void ScrollToCaret();
    void PaintLine(QPainter &painter, std::size_t line, int y) const;
    void CountMoreLines();

    preview::TrailingText text_;
    preview::LineIndex lines_;
    QTimer counting_;
    std::size_t caret_ = 0;
};
