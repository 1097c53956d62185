/*
 * Turns positions in twips into Qt mouse events for the pickers' Picture2. Presses, moves and
 * releases all go through SendMouse, which delivers synchronously, so the widget's handlers have
 * run by the time a call returns.
 */
#include "support/PickerDriver.h"

#include "pickers/NotePicker.h"
#include "pickers/SliderPicker.h"
#include "ui/PictureBox.h"
#include "ui/Twips.h"

#include <QMouseEvent>

namespace picker_driver {

void SendMouse(QWidget *widget, QEvent::Type type, double x, double y, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // Kept fractional: at 96 DPI, 100 twips is about 6.67 pixels.
    const QPointF local(x * twips::DpiX() / twips::PerInch, y * twips::DpiY() / twips::PerInch);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

double TrackHeight(const SliderPicker &slider) { return twips::Height(slider.Picture2); }

void MoveOnTrack(SliderPicker &slider, double y, Qt::MouseButtons buttons)
{
    SendMouse(slider.Picture2, QEvent::MouseMove, 100, y, Qt::NoButton, buttons);
}

void DragTo(SliderPicker &slider, int value)
{
    // Aim at the middle of the value's band, away from the truncation edges.
    const int min = slider.MinValue, max = slider.MaxValue;
    double exact = value;  // the ends of the track are exact
    // Zero needs no shift, as truncation from both sides already centres its band on it. With a
    // range of -10 to 10 and a height of 2000, value 3 becomes 3.5 and y 650.
    if (value != min && value != max && value != 0) exact += value > 0 ? 0.5 : -0.5;
    const double y = (exact - max) * TrackHeight(slider) / (min - max);
    SendMouse(slider.Picture2, QEvent::MouseButtonPress, 100, y, Qt::LeftButton, Qt::LeftButton);
    MoveOnTrack(slider, y);
    // Qt leaves the released button out of the held ones.
    SendMouse(slider.Picture2, QEvent::MouseButtonRelease, 100, y, Qt::LeftButton, Qt::NoButton);
}

void PressKeyboard(NotePicker &keyboard, double x, double y, Qt::MouseButton button)
{
    SendMouse(keyboard.Picture2, QEvent::MouseButtonPress, x, y, button, button);
}

}  // namespace picker_driver
