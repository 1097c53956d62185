#pragma once

#include "keymap/core/KeyMapGeometry.h"

#include <QPixmap>
#include <QWidget>
#include <set>

// The 128 notes C-2 to G8 as a piano keyboard, on the key map's note axis.
// Pressing a key raises NotePressed, releasing it NoteReleased; a drag
// across the keys releases each key as it leaves it and presses the next.
class KeyboardStrip : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardStrip(QWidget *parent = nullptr);

    keymap::NoteAxis Axis() const { return {double(width())}; }
    // The note held down with the mouse; -1 for none.
    int HeldNote() const { return held_; }
    // The notes that sound now, from whatever source: lit on the keys.
    void SetLit(const std::set<int> &notes);
    const std::set<int> &Lit() const { return lit_; }

signals:
    void NotePressed(int note);
    void NoteReleased(int note);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void DrawKeys();
    int NoteAt(QPointF at) const;
    void Hold(int note);

    QPixmap keys_;
    int held_ = -1;
    std::set<int> lit_;
};
