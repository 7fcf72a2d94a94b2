#pragma once

#include <QLineEdit>

namespace window {

// The one-line display: read-only, but its text can be selected and copied, and the
// selection stays when the focus moves to a button.
class DisplayBox : public QLineEdit {
 public:
  explicit DisplayBox(QWidget* parent);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace window
