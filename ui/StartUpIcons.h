#pragma once

#include <QIcon>
#include <QProxyStyle>

// Icons that cost nothing until they are drawn. Qt's image reader, asked for
// an icon file, first loads every installed image plugin (SVG, GIF, ICO,
// JPEG...) to ask each whether it reads the file: a few milliseconds at
// start-up, before the window is on screen, for icons that are never drawn
// then or that Qt reads itself.

// A PNG read by Qt's own reader alone.
QIcon PngIcon(const QString &path);

// The application's style with the menu bar's overflow button icon, which
// shows only when the menus do not fit, read when it is first drawn.
class StartUpStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override;
};
