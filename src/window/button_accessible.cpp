/*
 * Gives Qt an accessible interface for push buttons that have a key. Qt calls ButtonFactory, which
 * finds the key by the button's object name and hands it to a KeyButtonAccessible; for other
 * objects it returns null, and Qt looks further. The interface adds the key and the press action,
 * and leaves other questions to QAccessibleWidget.
 */
#include "window/button_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QPushButton>

#include "window/control_table.h"
#include "window/keyboard.h"

namespace window {
namespace {

// What Qt's own interface for a push button gives, and the button's key besides.
class KeyButtonAccessible : public QAccessibleWidget {
 public:
  KeyButtonAccessible(QAbstractButton* button, QString key)
      : QAccessibleWidget(button, QAccessible::Button), key_(std::move(key)) {}

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    if (const auto* push = qobject_cast<const QPushButton*>(Button())) {
      state.defaultButton = push->isDefault();
    }
    return state;
  }

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Accelerator ? key_ : QAccessibleWidget::text(kind);
  }

  [[nodiscard]] QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (!widget()->isEnabled()) {
      return;
    }
    if (action == pressAction()) {
      // Shows the button down and clicks it a moment later, so this call returns before the click
      // is handled.
      Button()->animateClick();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

  [[nodiscard]] QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{key_}
                                   : QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  // The cast holds because the constructor takes nothing but a QAbstractButton.
  [[nodiscard]] QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }

  QString key_;
};

QAccessibleInterface* ButtonFactory(const QString& class_name, QObject* object) {
  // Qt asks by class name from the object's own class upwards, so a class derived from QPushButton
  // is matched when its base's turn comes.
  if (class_name != QLatin1String(QPushButton::staticMetaObject.className())) {
    return nullptr;
  }
  auto* button = qobject_cast<QPushButton*>(object);
  if (button == nullptr) {
    return nullptr;
  }
  // The name is read when Qt asks, so it must be set by then.
  const QByteArray name = button->objectName().toUtf8();
  const auto button_key = KeyOfButton(std::string_view(name.constData(), name.size()));
  if (!button_key) {
    return nullptr;
  }
  QString key = AnnouncedKey(*button_key);
  return key.isEmpty() ? nullptr : new KeyButtonAccessible(button, std::move(key));
}

}  // namespace

void InstallButtonAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(ButtonFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace window
