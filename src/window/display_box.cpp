#include "window/display_box.h"

#include <limits>

namespace window {

DisplayBox::DisplayBox(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // By default QLineEdit cuts its text at 32,767 characters, and a long run of typed zeros gets
  // there.
  setMaxLength(std::numeric_limits<int>::max());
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
