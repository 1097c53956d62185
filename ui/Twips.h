#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>

class QWidget;

// Window geometry is designed in twips (1440 to the inch) and mapped to
// pixels through the screen's logical DPI.
namespace twips {

constexpr double PerInch = 1440.0;

double DpiX();
double DpiY();
int ToPxX(double twips);
int ToPxY(double twips);
double FromPxX(double px);
double FromPxY(double px);
QPoint ToPx(QPointF twipsPoint);
QRect ToPx(double left, double top, double width, double height);

// Places `widget` at (left, top) in its parent with the given size, all in twips.
void Place(QWidget *widget, double left, double top, double width, double height);

// Geometry of a widget read back in twips.
double Left(const QWidget *widget);
double Top(const QWidget *widget);
double Width(const QWidget *widget);
double Height(const QWidget *widget);

}  // namespace twips

// A colour written &H00BBGGRR&.
inline QColor FromBgr(unsigned bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
