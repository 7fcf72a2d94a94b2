#pragma once

#include <QRect>
#include <QSize>
#include <span>

namespace window {

// One length of the design that a text must fit in: the design's pixels, and the pixels the
// text needs there, the control's own frame and margins included (they do not grow with it).
// Or a text's extent at the design's font and at the current one, so that the room around it
// grows with it.
struct DesignFit {
  int design;
  int needed;
};

// How much the whole design grows so that every text fits: 1 where the design fits as it is,
// else just as much as the tightest fit needs. It stops growing where the window of `design`
// size would no longer fit in `available`, the screen's room for windows, but never shrinks.
double DesignScale(std::span<const DesignFit> fits, QSize design, QSize available);

// A rectangle of the design, in pixels, at a scale.
QRect Scaled(const QRect& design, double scale);
QSize Scaled(const QSize& design, double scale);

}  // namespace window
