#include "window/display_box.h"

namespace window {

DisplayBox::DisplayBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void DisplayBox::focusOutEvent(QFocusEvent* event) {
  // QLineEdit drops its selection when it loses the focus; put it back.
  const int start = selectionStart();
  const int length = selectionLength();
  QLineEdit::focusOutEvent(event);
  if (start >= 0 && length > 0) {
    setSelection(start, length);
  }
}

}  // namespace window
