/*
 * Turns a key press into a row of kKeyTable, an edit or a request to close, and looks up the key
 * to announce for a button. The functions keep no state, so the caller decides which test comes
 * first.
 */
#include "window/keyboard.h"

namespace window {

std::optional<std::size_t> KeyRowFor(const QKeyEvent& event) {
  // Shift and the keypad are part of typing these characters; any other modifier means a
  // shortcut of someone else's, such as Ctrl+C in the display.
  if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) {
    return std::nullopt;
  }
  const QByteArray typed = event.text().toUtf8();
  for (std::size_t i = 0; i < kKeyTable.size(); ++i) {
    const KeyRow& row = kKeyTable[i];
    const bool by_key = row.key != Qt::Key_unknown && row.key == event.key();
    // Without the test for empty, a key that types nothing, such as Shift alone, would match the
    // Return row and click equals.
    const bool by_text =
        !row.typed.empty() && std::string_view(typed.constData(), typed.size()) == row.typed;
    if (by_key || by_text) {
      return i;
    }
  }
  return std::nullopt;
}

QString AnnouncedKey(calc::Key button) {
  // The first row wins: kDecimalPoint gives ",", not ".".
  for (const KeyRow& row : kKeyTable) {
    if (row.button == button) {
      return QString::fromUtf8(row.name.empty() ? row.typed : row.name);
    }
  }
  return {};
}

EditKey EditKeyFor(const QKeyEvent& event) {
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

bool ClosesWindow(const QKeyEvent& event) {
  // Compares the modifiers exactly, so Ctrl+Shift+Q does not close.
  const QKeyCombination key = event.keyCombination();
  return key == QKeyCombination(Qt::ControlModifier, Qt::Key_Q) ||
         key == QKeyCombination(Qt::ControlModifier, Qt::Key_W);
}

}  // namespace window
