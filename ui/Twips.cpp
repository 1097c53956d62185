/*
 * Converts between twips and pixels by the primary screen's logical DPI, read afresh at each call
 * and separately for each axis. Pixels are rounded to whole numbers, while twips stay fractional.
 */
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace twips {
namespace {

QScreen *Screen() { return QGuiApplication::primaryScreen(); }

}  // namespace

double DpiX() { return Screen() ? Screen()->logicalDotsPerInchX() : 96.0; }
double DpiY() { return Screen() ? Screen()->logicalDotsPerInchY() : 96.0; }
// Halves round away from zero: at 96 DPI, 22.5 twips are 1.5 pixels and become 2.
int ToPxX(double t) { return static_cast<int>(std::lround(t * DpiX() / PerInch)); }
int ToPxY(double t) { return static_cast<int>(std::lround(t * DpiY() / PerInch)); }
double FromPxX(double px) { return px * PerInch / DpiX(); }
double FromPxY(double px) { return px * PerInch / DpiY(); }
QPoint ToPx(QPointF p) { return {ToPxX(p.x()), ToPxY(p.y())}; }

QRect ToPx(double left, double top, double width, double height)
{
    // Each value rounds alone: at 96 DPI, a left and width of 7 twips both give 0.
    return {ToPxX(left), ToPxY(top), ToPxX(width), ToPxY(height)};
}

void Place(QWidget *widget, double left, double top, double width, double height)
{
    widget->setGeometry(ToPx(left, top, width, height));
}

double Left(const QWidget *w) { return FromPxX(w->x()); }
double Top(const QWidget *w) { return FromPxY(w->y()); }
double Width(const QWidget *w) { return FromPxX(w->width()); }
double Height(const QWidget *w) { return FromPxY(w->height()); }

}  // namespace twips
