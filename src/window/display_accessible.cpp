#include "window/display_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <limits>

#include "calc/number_text.h"
#include "calc/plain_number.h"
#include "window/display_box.h"

namespace window {
namespace {

// The number a display text shows. The banner shows none: it stands for the empty entry, which
// the calculator reads as 0.
double ShownValue(const QString& text) {
  const auto plain = calc::PlainNumber(text.toStdString());
  return plain ? calc::ReadNumber(*plain) : 0.0;
}

class DisplayAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleValueInterface {
 public:
  explicit DisplayAccessible(DisplayBox* display)
      : QAccessibleWidget(display, QAccessible::EditableText), display_(display) {}

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectableText = true;
    return state;
  }

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Value ? display_->text() : QAccessibleWidget::text(kind);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::ValueInterface) {
      return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && display_->hasSelectedText()) {
      *start = display_->selectionStart();
      *end = *start + display_->selectionLength();
    }
  }
  [[nodiscard]] int selectionCount() const override { return display_->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int /*index*/) override { display_->deselect(); }
  void setSelection(int /*index*/, int start, int end) override {
    display_->setSelection(start, end - start);
  }
  [[nodiscard]] int cursorPosition() const override { return display_->cursorPosition(); }
  void setCursorPosition(int position) override { display_->setCursorPosition(position); }
  // As QLineEdit's, a reversed range reads nothing, and so does one that reaches outside the
  // text: QString::mid would read the rest of the text for either.
  [[nodiscard]] QString text(int start, int end) const override {
    const QString shown = display_->text();
    if (start < 0 || end < start || end > shown.size()) {
      return {};
    }
    return shown.mid(start, end - start);
  }
  [[nodiscard]] int characterCount() const override {
    return static_cast<int>(display_->text().size());
  }
  [[nodiscard]] QRect characterRect(int offset) const override {
    const QRect local = display_->characterRect(offset);
    return local.isNull() ? QRect() : QRect(display_->mapToGlobal(local.topLeft()), local.size());
  }
  [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
    return display_->cursorPositionAt(display_->mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    display_->setCursorPosition(end);
    display_->setCursorPosition(start);
  }
  // The display has one font and one colour: one run, with no attributes of its own, over the
  // whole text, at any offset in it or at its end (-1 and -2 stand for the end and the cursor, as
  // for Qt's own texts). Screen readers read a line run by run: an empty run at each offset would
  // end the line one character early.
  QString attributes(int offset, int* start, int* end) const override {
    const int length = characterCount();
    const bool in_text = offset >= -2 && offset <= length;
    *start = in_text ? 0 : -1;
    *end = in_text ? length : -1;
    return {};
  }

  // The value is the number shown, read-only as the text is; any double can be shown.
  [[nodiscard]] QVariant currentValue() const override { return ShownValue(display_->text()); }
  void setCurrentValue(const QVariant& /*value*/) override {}
  [[nodiscard]] QVariant maximumValue() const override {
    return std::numeric_limits<double>::max();
  }
  [[nodiscard]] QVariant minimumValue() const override {
    return std::numeric_limits<double>::lowest();
  }
  [[nodiscard]] QVariant minimumStepSize() const override { return 0.0; }

 private:
  DisplayBox* display_;
};

QAccessibleInterface* DisplayFactory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(DisplayBox::staticMetaObject.className())) {
    if (auto* display = qobject_cast<DisplayBox*>(object)) {
      return new DisplayAccessible(display);
    }
  }
  // Null leaves the object to Qt's other factories.
  return nullptr;
}

}  // namespace

void TellNewValue(DisplayBox& display) {
  QAccessibleValueChangeEvent event(&display, ShownValue(display.text()));
  QAccessible::updateAccessibility(&event);
}

void InstallDisplayAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(DisplayFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace window
