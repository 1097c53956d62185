#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

// A drawing surface that keeps what was drawn on it: every operation paints
// into a backing pixmap, and painting the widget copies that pixmap. All
// coordinates are twips from the top left corner. Each drawing operation
// leaves its end point as the current point.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    QColor BackColor() const { return back_; }
    QColor ForeColor() const { return fore_; }
    void SetBackColor(const QColor &color);
    void SetForeColor(const QColor &color) { fore_ = color; }
    void SetBorder(bool on);

    QPointF CurrentPoint() const { return current_; }
    void SetCurrentPoint(QPointF point) { current_ = point; }

    void Cls();
    void PSet(QPointF point);
    void Line(QPointF from, QPointF to, const QColor &color);
    void LineTo(QPointF to);
    void Polyline(const QList<QPointF> &points, const QColor &color);
    void FillRect(QPointF from, QPointF to, const QColor &color);
    void Print(const QString &text);

    // Replaces the drawing with a picture that the box then takes the size of.
    void SetPicture(const QPixmap &picture);

    const QPixmap &Drawing() const { return pixmap_; }

signals:
    // Mouse position in twips; `buttons` is 1 for the left button alone.
    void MouseDown(int buttons, double x, double y);
    void MouseMove(int buttons, double x, double y);
    void MouseUp(int buttons, double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointF ToPixels(QPointF twipsPoint) const;
    void EnsurePixmap();

    QPixmap pixmap_;
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    QPointF current_;
};

// Mouse buttons in the classic form: 1 left, 2 right, 4 middle, summed.
int ButtonState(Qt::MouseButtons buttons);
