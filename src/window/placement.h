#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace window {

// Where a window of the given size goes on a screen's available area: centred, but never with
// its top-left corner above or left of the area, so that on a screen smaller than the window the
// display row and the first buttons stay in reach.
QPoint PlacedTopLeft(const QRect& available, const QSize& window);

// Moves a window that is not yet shown to that place on its screen.
void PlaceOnScreen(QWidget& window);

}  // namespace window
