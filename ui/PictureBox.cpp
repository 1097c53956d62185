/*
 * Drawing calls convert twips to pixels, paint at once into a backing pixmap and request a
 * repaint; paintEvent then copies that pixmap over the background colour. They call EnsurePixmap
 * first, so that the pixmap matches the widget's size, and afterwards move the current point, from
 * which LineTo and Print start. Mouse events go the other way, from pixels to twips, and leave as
 * signals.
 */
#include "ui/PictureBox.h"

#include "ui/Twips.h"

#include <QMouseEvent>
#include <QPainter>

int ButtonState(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0)
        | (buttons & Qt::MiddleButton ? 4 : 0);
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // Qt no longer erases the widget before painting, so paintEvent must cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetBackColor(const QColor &color)
{
    back_ = color;
    // A new background colour wipes the drawing and returns the current point to the origin.
    Cls();
}

void PictureBox::SetBorder(bool on)
{
    setContentsMargins(on ? QMargins(1, 1, 1, 1) : QMargins());
    update();
}

QPointF PictureBox::ToPixels(QPointF p) const
{
    // At 96 DPI, 1440 twips give 96 pixels, so 15 twips make one. The result stays fractional.
    return {p.x() * twips::DpiX() / twips::PerInch, p.y() * twips::DpiY() / twips::PerInch};
}

void PictureBox::EnsurePixmap()
{
    if (pixmap_.size() == size()) return;
    QPixmap grown(size());
    grown.fill(back_);
    QPainter painter(&grown);
    // The old drawing stays at the top left: growth adds background, while shrinking cuts off what
    // lies outside for good.
    painter.drawPixmap(0, 0, pixmap_);
    pixmap_ = grown;
}

void PictureBox::Cls()
{
    pixmap_ = QPixmap(size());
    pixmap_.fill(back_);
    current_ = {};
    update();
}

void PictureBox::PSet(QPointF point)
{
    EnsurePixmap();
    QPainter painter(&pixmap_);
    painter.setPen(fore_);
    painter.drawPoint(ToPixels(point));
    current_ = point;
    update();
}

void PictureBox::Line(QPointF from, QPointF to, const QColor &color)
{
    EnsurePixmap();
    QPainter painter(&pixmap_);
    painter.setPen(color);
    painter.drawLine(ToPixels(from), ToPixels(to));
    current_ = to;
    update();
}

void PictureBox::LineTo(QPointF to) { Line(current_, to, fore_); }

void PictureBox::Polyline(const QList<QPointF> &points, const QColor &color)
{
    // An empty list leaves the current point alone, and points.last() below needs an element.
    if (points.isEmpty()) return;
    EnsurePixmap();
    QList<QPointF> pixels;
    pixels.reserve(points.size());
    for (const QPointF &p : points) pixels.append(ToPixels(p));
    QPainter painter(&pixmap_);
    painter.setPen(color);
    painter.drawPolyline(pixels.constData(), static_cast<int>(pixels.size()));
    current_ = points.last();
    update();
}

void PictureBox::FillRect(QPointF from, QPointF to, const QColor &color)
{
    EnsurePixmap();
    QPainter painter(&pixmap_);
    painter.fillRect(QRectF(ToPixels(from), ToPixels(to)).normalized(), color);
    current_ = to;
    update();
}

void PictureBox::Print(const QString &text)
{
    EnsurePixmap();
    QPainter painter(&pixmap_);
    painter.setPen(fore_);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    const QPointF at = ToPixels(current_);
    // drawText takes the baseline, so adding the ascent makes the current point the top of the
    // text.
    painter.drawText(at + QPointF(0, metrics.ascent()), text);
    current_ = {current_.x(), current_.y() + twips::FromPxY(metrics.height())};
    update();
}

void PictureBox::SetPicture(const QPixmap &picture)
{
    resize(picture.size());
    pixmap_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    painter.drawPixmap(0, 0, pixmap_);
    if (!contentsMargins().isNull()) {
        painter.setPen(Qt::black);
        // The outline reaches one pixel past its rectangle's size; without the -1, the right and
        // bottom edges would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    EnsurePixmap();
}

void PictureBox::mousePressEvent(QMouseEvent *e)
{
    emit MouseDown(ButtonState(e->buttons() | e->button()), twips::FromPxX(e->position().x()),
                   twips::FromPxY(e->position().y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent *e)
{
    emit MouseMove(ButtonState(e->buttons()), twips::FromPxX(e->position().x()),
                   twips::FromPxY(e->position().y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent *e)
{
    // Qt has already dropped the released button from buttons(), so button() names it.
    emit MouseUp(ButtonState(e->button()), twips::FromPxX(e->position().x()),
                 twips::FromPxY(e->position().y()));
}
