/*
 * Centres a window on its screen's available area.
 */
#include "window/placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace window {

QPoint PlacedTopLeft(const QRect& available, const QSize& window) {
  // Width 1000 with a window of 600 gives an offset of 200; with 1200, -100 becomes 0.
  return {available.left() + std::max(0, (available.width() - window.width()) / 2),
          available.top() + std::max(0, (available.height() - window.height()) / 2)};
}

void PlaceOnScreen(QWidget& window) {
  window.move(PlacedTopLeft(window.screen()->availableGeometry(), window.size()));
}

}  // namespace window
