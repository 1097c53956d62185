/*
 * Paints a piano keyboard and turns left-button presses, drags and releases into note signals. The
 * plain keys are drawn into the pixmap keys_, which resizeEvent empties and the next paintEvent
 * fills again. Held and lit keys are painted over that pixmap, so a change in either costs no
 * redraw of the keys. The mouse handlers go through Hold, the one place that changes held_ and
 * emits the signals.
 */
#include "keymap/KeyboardStrip.h"

#include "msp/Codecs.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace {

const QColor HeldKey(90, 140, 230);

}  // namespace

KeyboardStrip::KeyboardStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Keyboard"));
    // Qt then skips clearing the background, so paintEvent has to cover the whole widget; the
    // white-filled pixmap does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedHeight(64);
}

void KeyboardStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    keys_ = QPixmap();
}

void KeyboardStrip::DrawKeys()
{
    // Sized in device pixels and tagged with the ratio, so the code below draws in widget
    // coordinates and stays sharp on a scaled display.
    keys_ = QPixmap(size() * devicePixelRatioF());
    keys_.setDevicePixelRatio(devicePixelRatioF());
    keys_.fill(Qt::white);
    QPainter painter(&keys_);
    const keymap::NoteAxis axis = Axis();
    const double h = height();
    const double blackBottom = h * keymap::BlackKeyShare;
    painter.setPen(Qt::black);
    for (int note = 0; note < keymap::NoteCount; ++note) {
        if (keymap::IsBlackKey(note)) continue;
        // Below the black keys each white key is a seventh of its octave;
        // above them it keeps to its own column.
        const keymap::Span bottom = keymap::WhiteKeyBottom(axis, note);
        painter.drawLine(QPointF(bottom.left, blackBottom), QPointF(bottom.left, h));
        // Between E and F, and between B and C, no black key marks the boundary, so a line has to.
        if (note == 0 || !keymap::IsBlackKey(note - 1))
            painter.drawLine(QPointF(axis.Left(note), 0), QPointF(axis.Left(note), blackBottom));
    }
    for (int note = 0; note < keymap::NoteCount; ++note)
        if (keymap::IsBlackKey(note))
            painter.fillRect(QRectF(axis.Left(note), 0, axis.NoteWidth(), blackBottom), Qt::black);
    painter.drawLine(QPointF(0, h - 0.5), QPointF(width(), h - 0.5));
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    for (int c = 0; c < keymap::NoteCount; c += 12) {
        const keymap::Span key = keymap::WhiteKeyBottom(axis, c);
        painter.drawText(QRectF(key.left, blackBottom, (key.right - key.left) * 2, h - blackBottom - 1),
                         Qt::AlignLeft | Qt::AlignBottom,
                         QString::fromStdString(msp::NoteName(static_cast<std::uint8_t>(c))));
    }
}

void KeyboardStrip::paintEvent(QPaintEvent *)
{
    if (keys_.isNull()) DrawKeys();
    QPainter painter(this);
    painter.drawPixmap(0, 0, keys_);
    // The held and sounding keys, drawn over the cached keys.
    std::set<int> lit = lit_;
    // Added to a copy: lit_ stays as SetLit left it, and a note both held and sounding is painted
    // once.
    if (held_ >= 0) lit.insert(held_);
    const keymap::NoteAxis axis = Axis();
    const double blackBottom = height() * keymap::BlackKeyShare;
    for (const int note : lit) {
        painter.fillRect(QRectF(axis.Left(note), 1, axis.NoteWidth(), blackBottom - 1), HeldKey);
        if (keymap::IsBlackKey(note)) continue;
        const keymap::Span bottom = keymap::WhiteKeyBottom(axis, note);
        // The one-pixel insets leave the separator on the left and the line along the bottom
        // visible.
        painter.fillRect(QRectF(bottom.left + 1, blackBottom, bottom.right - bottom.left - 1, height() - blackBottom - 1),
                         HeldKey);
    }
}

void KeyboardStrip::SetLit(const std::set<int> &notes)
{
    if (notes == lit_) return;
    lit_ = notes;
    update();
}

int KeyboardStrip::NoteAt(QPointF at) const
{
    // A drag can leave the strip at the top or bottom; clamping y keeps it on the nearest part of
    // the keys.
    return keymap::KeyboardNoteAt(Axis(), at.x(), std::clamp(at.y(), 0.0, double(height() - 1)), height());
}

void KeyboardStrip::Hold(int note)
{
    if (note == held_) return;
    const int previous = held_;
    // Stored before the signals go out, so a slot that calls HeldNote sees the new note. The old
    // note is released before the new one is pressed, and -1 on either side drops that signal.
    held_ = note;
    update();
    if (previous >= 0) emit NoteReleased(previous);
    if (note >= 0) emit NotePressed(note);
}

void KeyboardStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) Hold(NoteAt(event->position()));
}

void KeyboardStrip::mouseMoveEvent(QMouseEvent *event)
{
    if (held_ >= 0 && (event->buttons() & Qt::LeftButton)) Hold(NoteAt(event->position()));
}

void KeyboardStrip::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) Hold(-1);
}
