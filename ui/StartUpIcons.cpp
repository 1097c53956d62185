/*
 * The style proxy hands out one icon whose engine holds just a style pointer and an icon number;
 * painting and size queries go through Icon(), which fetches the real icon at first use and keeps
 * it. Other standard icons come straight from the proxied style.
 */
#include "ui/StartUpIcons.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>

#include <optional>

namespace {

// Asks the style for its icon the first time the icon is used; nothing,
// should the style be gone by then (replaced while the program runs).
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override { return Icon().pixmap(size, mode, state); }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override { return Icon().actualSize(size, mode, state); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override { return Icon().availableSizes(mode, state); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon &Icon()
    {
        // A null icon is kept too, so a style that is gone is not asked again.
        if (!icon_) icon_ = style_ ? style_->standardIcon(which_) : QIcon();
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon PngIcon(const QString &path)
{
    QImageReader reader(path, "png");
    // Without this, the reader could go by the file's content and try other formats despite "png".
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

QIcon StartUpStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    // The engine must ask the base style: asking this one would yield another deferred icon,
    // without end.
    if (which == SP_ToolBarHorizontalExtensionButton) return QIcon(new DeferredIconEngine(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}
