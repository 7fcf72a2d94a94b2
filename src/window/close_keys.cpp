/*
 * Compares the whole key combination, so an extra modifier such as Shift prevents a match.
 */
#include "window/close_keys.h"

namespace window {

bool ClosesWindow(const QKeyEvent& event) {
  const QKeyCombination key = event.keyCombination();
  return key == QKeyCombination(Qt::ControlModifier, Qt::Key_Q) ||
         key == QKeyCombination(Qt::ControlModifier, Qt::Key_W);
}

}  // namespace window
