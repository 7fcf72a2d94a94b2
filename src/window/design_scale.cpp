/*
 * Finds one growth factor for the whole design and applies it to rectangles and sizes, rounding to
 * whole pixels.
 */
#include "window/design_scale.h"

#include <algorithm>
#include <cmath>

namespace window {

double DesignScale(std::span<const DesignFit> fits, QSize design, QSize available) {
  double scale = 1.0;
  for (const DesignFit& fit : fits) {
    // The cast keeps the fraction: 30 pixels needed in 20 give 1.5.
    scale = std::max(scale, static_cast<double>(fit.needed) / fit.design);
  }
  const double room = std::min(static_cast<double>(available.width()) / design.width(),
                               static_cast<double>(available.height()) / design.height());
  // With a scale of 3 and room for 2.5 the result is 2.5; with room for 0.8 it is 1.
  return std::max(1.0, std::min(scale, room));
}

QRect Scaled(const QRect& design, double scale) {
  const auto pixels = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
  return {pixels(design.x()), pixels(design.y()), pixels(design.width()), pixels(design.height())};
}

QSize Scaled(const QSize& design, double scale) {
  return Scaled(QRect(QPoint(), design), scale).size();
}

}  // namespace window
