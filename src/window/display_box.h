#pragma once

#include <QLineEdit>

namespace window {

// The one-line display: read-only, but its text can be selected and copied, and the
// selection stays when the focus moves to a button. It holds the whole text it is given, however
// long a run of typed zeros makes it.
class DisplayBox : public QLineEdit {
 public:
  explicit DisplayBox(QWidget* parent);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace window
