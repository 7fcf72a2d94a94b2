#pragma once

#include <QFont>

namespace window {

// The font for the comma key's caption, given the font the digit keys show and the device pixel
// ratio they are painted at. What tells a comma from a full stop at a glance is its tail, the ink
// below the baseline that a full stop has not; at a small size, hinted and antialiased, a face's
// comma may paint little more than a full stop. The font returned is empty (none of the key's
// own) where the comma shows its tail in the digits' font; else it sets the least heavier weight
// that does, or where none does the weight whose tail is longest. It sets nothing but the weight,
// so that the key follows the digits' font in all else.
QFont CommaCaptionFont(const QFont& keys, qreal device_pixel_ratio);

}  // namespace window
