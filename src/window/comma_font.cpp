#include "window/comma_font.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <cmath>

namespace window {
namespace {

// A pixel's worth of ink is what a short stroke needs to show at all; the quarter more leaves room
// for where between two pixels the key's caption lands, which this measure does not know.
constexpr double kTailPixels = 1.25;

// The ink a text paints below its baseline, in device pixels' worth of full ink. It is painted,
// black on white as a key paints its caption, rather than read from the font's metrics: the font
// engine's hinting, antialiasing and gamma decide how much of a small glyph shows, and a metric
// tells none of them.
double InkBelowTheBaseline(const QString& text, const QFont& font, qreal device_pixel_ratio) {
  // A line's height above and below the baseline holds any glyph; the baseline on a row's edge.
  const int line = static_cast<int>(std::ceil(QFontMetricsF(font).height() * device_pixel_ratio));
  QImage image(3 * line, 2 * line, QImage::Format_RGB32);
  image.setDevicePixelRatio(device_pixel_ratio);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const qreal origin = line / device_pixel_ratio;
    painter.drawText(QPointF(origin, origin), text);
  }
  double ink = 0.0;
  for (int y = line; y < image.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      ink += (255 - qGray(pixels[x])) / 255.0;
    }
  }
  return ink;
}

double TailOfTheComma(const QFont& font, qreal device_pixel_ratio) {
  return InkBelowTheBaseline(",", font, device_pixel_ratio) -
         InkBelowTheBaseline(".", font, device_pixel_ratio);
}

}  // namespace

QFont CommaCaptionFont(const QFont& keys, qreal device_pixel_ratio) {
  double longest = TailOfTheComma(keys, device_pixel_ratio);
  if (longest >= kTailPixels) {
    return {};
  }
  QFont chosen;
  constexpr std::array kHeavier{QFont::DemiBold, QFont::Bold, QFont::ExtraBold, QFont::Black};
  for (const QFont::Weight weight : kHeavier) {
    if (weight <= keys.weight()) {
      continue;
    }
    QFont heavier = keys;
    heavier.setWeight(weight);
    const double tail = TailOfTheComma(heavier, device_pixel_ratio);
    if (tail > longest) {
      longest = tail;
      chosen = QFont();
      chosen.setWeight(weight);
    }
    if (tail >= kTailPixels) {
      break;
    }
  }
  return chosen;
}

}  // namespace window
