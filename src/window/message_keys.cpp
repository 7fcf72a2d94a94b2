#include "window/message_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <algorithm>
#include <array>

namespace window {
namespace {

// A key that only modifies others: pressed alone, it types nothing.
bool IsModifier(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch:
      return true;
    default:
      return false;
  }
}

constexpr std::array kBoxKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space};

bool BoxTakes(const QMessageBox& box, const QKeyEvent& event) {
  const auto key = static_cast<Qt::Key>(event.key());
  if (IsModifier(key) || std::ranges::find(kBoxKeys, key) != kBoxKeys.end() ||
      event.matches(QKeySequence::Copy)) {
    return true;
  }
  if ((event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != Qt::NoModifier) {
    return false;
  }
  const QList<QAbstractButton*> buttons = box.buttons();
  return std::ranges::any_of(buttons, [key](const QAbstractButton* button) {
    const QKeySequence mnemonic = button->shortcut();
    return !mnemonic.isEmpty() && mnemonic[0].key() == key;
  });
}

// Sits on the box itself: a key reaches it when the box has no focused button or when the
// focused button did not take it (the button takes Space and the focus keys), once either way.
class IgnoredKeyBell : public QObject {
 public:
  explicit IgnoredKeyBell(QMessageBox& box) : QObject(&box), box_(box) {
    box.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &box_ && event->type() == QEvent::KeyPress &&
        !BoxTakes(box_, *static_cast<QKeyEvent*>(event))) {
      QApplication::beep();
    }
    return false;
  }

 private:
  QMessageBox& box_;
};

}  // namespace

void BeepAtKeysItIgnores(QMessageBox& box) { new IgnoredKeyBell(box); }

}  // namespace window
