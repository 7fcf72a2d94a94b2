#pragma once

#include <QKeyEvent>

namespace window {

// Whether a key press closes the window, as the close box does: Ctrl+Q, as in every other
// calculator, or Ctrl+W.
bool ClosesWindow(const QKeyEvent& event);

}  // namespace window
