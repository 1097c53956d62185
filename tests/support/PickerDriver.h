#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

class NotePicker;
class SliderPicker;
class QWidget;

// Drives the two pickers as a user does. Positions are in twips and may lie
// between pixels, so the mouse events are built here.
namespace picker_driver {

// A mouse event of `type` on `widget` at (x, y) twips from its top left.
void SendMouse(QWidget *widget, QEvent::Type type, double x, double y, Qt::MouseButton button,
               Qt::MouseButtons buttons);

// Height of the slider's track in twips.
double TrackHeight(const SliderPicker &slider);

// A move over the track, with `buttons` held, at y twips below its top.
void MoveOnTrack(SliderPicker &slider, double y, Qt::MouseButtons buttons = Qt::LeftButton);

// Presses on the track, moves to where `value` is shown and releases there.
void DragTo(SliderPicker &slider, int value);

// Presses `button` on the keyboard at (x, y) twips from its left end and top.
void PressKeyboard(NotePicker &keyboard, double x, double y, Qt::MouseButton button = Qt::LeftButton);

// Runs `act` on the modal popup of type Popup as soon as one is open. Arm it
// before the click that opens the popup; it gives up after a few seconds.
template <class Popup>
void WhenOpen(std::function<void(Popup &)> act, int triesLeft = 300)
{
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto *popup = qobject_cast<Popup *>(QApplication::activeModalWidget())) {
            act(*popup);
        } else if (triesLeft > 0) {
            WhenOpen<Popup>(act, triesLeft - 1);
        }
    });
}

}  // namespace picker_driver
