#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <optional>

class ClickLabel;
class PictureBox;
class QFrame;

// The slider popup: the user picks a whole number from MinValue (bottom of
// the track) to MaxValue (top) by dragging the thumb, or with the keys (Up
// and Down one step, Page Up and Page Down ten, Home and End the ends) and
// the wheel (one step a notch). It lays itself out when constructed,
// starting at `value`. Closing it by "X", the value label or Enter accepts
// the shown value; Esc rejects, handing back the starting value.
class SliderPicker : public QDialog {
    Q_OBJECT
public:
    SliderPicker(std::int16_t value, std::int16_t minValue, std::int16_t maxValue, QWidget *parent = nullptr);

    // Shows the slider modally: the value picked, or nothing on Esc.
    std::optional<std::int16_t> Choose();
    // The value handed back once closed: the one shown when accepted, the starting one otherwise.
    std::int16_t Value() const { return value_; }

    std::int16_t MinValue;
    std::int16_t MaxValue;

    // Controls, named as their objectName.
    QFrame *Shape1 = nullptr;
    ClickLabel *Label2 = nullptr;
    PictureBox *Picture2 = nullptr;  // the track
    PictureBox *Picture1 = nullptr;  // the thumb
    ClickLabel *Text1 = nullptr;     // the value
    std::array<ClickLabel *, 3> Label1{};  // scale: top, middle, bottom
    std::array<QFrame *, 2> Line1{};       // ticks at the track's top and bottom
    QFrame *Line2 = nullptr;               // tick at the track's middle

    // Every way of closing ends here.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void StepBy(int steps);
    void ShowValue(int value);
    void BuildControls();
    void Load();
    void Picture2_MouseDown();
    void Picture2_MouseMove(int buttons, double x, double y);
    void Picture2_MouseUp();

    std::int16_t startValue_;
    std::int16_t value_;
    int wheelTurn_ = 0;
};
