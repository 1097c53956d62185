#pragma once

#include <QPointF>

class QWidget;

// Moves the top-level `popup` to `offset` twips from the top left corner of
// `anchor` as it stands on the screen, then just far enough to lie wholly
// within the available area of the anchor's screen.
void PlaceBeside(QWidget *popup, const QWidget *anchor, QPointF offset);
