#pragma once

#include <QDialog>
#include <optional>

class PictureBox;
class QFrame;
class QScrollBar;

// The note picker: a scrollable piano keyboard that highlights the note it
// is given when it loads, scrolled so that the note's key is in view. A
// press on a key, or Enter, picks that key's (or the highlighted) note and
// closes the picker; Left and Right move the highlight; Esc closes it
// without a pick; the wheel scrolls the keyboard.
class NotePicker : public QDialog {
    Q_OBJECT
public:
    explicit NotePicker(int note, QWidget *parent = nullptr);

    // Shows the picker modally: the note picked, or nothing when closed without a pick.
    std::optional<int> Choose();
    // The note handed back once closed: the one picked, else the one given.
    int PickedNote() const { return picked_; }

    // Controls, named as their objectName.
    QFrame *Picture1 = nullptr;      // the viewport
    PictureBox *Picture2 = nullptr;  // the keyboard, inside the viewport
    QScrollBar *HScroll1 = nullptr;

    // True once a double-click on the picker's bare right edge has closed
    // it: the owner then closes its own window the usual way, asking to save.
    bool OwnerCloseAsked() const { return ownerCloseAsked_; }

    // The note the highlight marks.
    int HighlightedNote() const { return highlighted_; }

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void BuildControls();
    void Load();
    void DrawKeyboard(double height);
    void MoveHighlight(int note);
    void Pick(int note);
    double VisibleWidth() const;
    void HScroll1_Change(int value);
    void Picture2_MouseDown(int buttons, double x, double y);

    bool ownerCloseAsked_ = false;
    int picked_ = 0;
    int highlighted_ = 0;
    int wheelTurn_ = 0;
};
