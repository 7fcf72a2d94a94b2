/*
 * Sorts a key press into an edit, testing Backspace first, then paste, then copy.
 */
#include "window/edit_keys.h"

namespace window {

EditKey EditKeyFor(const QKeyEvent& event) {
  // Ctrl+Backspace fails here, while the keypad flag is ignored.
  if (event.key() == Qt::Key_Backspace &&
      (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    return EditKey::kBackspace;
  }
  if (event.matches(QKeySequence::Paste)) {
    return EditKey::kPaste;
  }
  if (event.matches(QKeySequence::Copy)) {
    return EditKey::kCopy;
  }
  return EditKey::kNone;
}

}  // namespace window
