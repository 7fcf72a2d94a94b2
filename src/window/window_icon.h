#pragma once

class QWidget;

namespace window {

// Gives a window the program's icon: the design's own 16 and 32 pixel images before it is shown,
// the larger sizes rendered from the scalable icon once it has painted its first frame, so that
// decoding them does not hold up the window. Docks and task switchers read a window's icon again
// whenever it changes; a window that is never painted keeps the two small sizes.
void SetUpWindowIcon(QWidget& window);

}  // namespace window
