#pragma once

#include <QColor>
#include <QPalette>

// The palette of a surface whose background colour the design fixes: black
// text on it, white boxes and light buttons, whatever the desktop's theme.
// A dark theme's white text would be unreadable on such a light background.
QPalette FixedLightPalette(const QColor &background);
