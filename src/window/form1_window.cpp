#include "window/form1_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

#include "window/control_table.h"
#include "window/display_box.h"
#include "window/display_clipboard.h"
#include "window/display_menu.h"
#include "window/edit_keys.h"
#include "window/key_table.h"
#include "window/window_icon.h"

namespace window {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToPixels(const ControlRow& row) {
  return {row.left / kTwipsPerPixel, row.top / kTwipsPerPixel, row.width / kTwipsPerPixel,
          row.height / kTwipsPerPixel};
}

constexpr int kPressedLookMs = 100;

}  // namespace

Form1Window::Form1Window(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("Form1");
  setWindowTitle(kTitle);
  SetUpWindowIcon(*this);
  setFixedSize(kClientWidth / kTwipsPerPixel, kClientHeight / kTwipsPerPixel);
  BuildControls();
  display_->setText(kBanner);
  display_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(display_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
    PopUpDisplayMenu(
        *display_, position, CanCopyFromDisplay(*display_), [this] { CopyFromDisplay(*display_); },
        [this] { PasteIntoForm(form_, QClipboard::Clipboard); });
  });
  qApp->installEventFilter(this);
}

void Form1Window::BuildControls() {
  std::map<std::string_view, QWidget*> containers{{"", this}};
  std::vector<std::pair<int, QWidget*>> focus_order;
  std::vector<QWidget*> frames_last_first;
  for (const auto& row : kControls) {
    QWidget* parent = containers.at(row.container);
    QWidget* control = nullptr;
    switch (row.kind) {
      case ControlKind::kDisplay:
        display_ = new DisplayBox(parent);
        control = display_;
        break;
      case ControlKind::kFrame:
        control = new QGroupBox(parent);
        containers[row.name] = control;
        frames_last_first.insert(frames_last_first.begin(), control);
        break;
      case ControlKind::kButton: {
        auto* button = new QPushButton(ToQString(row.caption), parent);
        const auto index = row.index;
        if (row.group == 1) {
          connect(button, &QPushButton::clicked, this,
                  [this, index] { form_.Command1_Click(index); });
        } else if (row.group == 2) {
          connect(button, &QPushButton::clicked, this,
                  [this, index] { form_.Command2_Click(index); });
        } else {
          connect(button, &QPushButton::clicked, this, [this] { form_.Command3_Click(); });
        }
        control = button;
        break;
      }
    }
    control->setObjectName(ToQString(row.name));
    control->setGeometry(ToPixels(row));
    control->setToolTip(ToQString(row.tooltip));
    control->setAccessibleName(ToQString(row.accessible_name));
    control->setAccessibleDescription(ToQString(row.accessible_description));
    focus_order.emplace_back(row.focus_order, control);
  }
  std::ranges::sort(focus_order, {}, &std::pair<int, QWidget*>::first);
  for (std::size_t i = 1; i < focus_order.size(); ++i) {
    setTabOrder(focus_order[i - 1].second, focus_order[i].second);
  }
  // The display and the frames overlap by a few pixels. Each frame goes below the frames before
  // it and the display on top of all, so no frame edge covers a button or the text.
  for (auto* frame : frames_last_first) {
    frame->raise();
  }
  display_->raise();
}

void Form1Window::SetDisplayText(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // Showing the same text again keeps the user's selection in it.
  if (display_->text() != shown) {
    display_->setText(shown);
  }
}

void Form1Window::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, kTitle, QString::fromStdString(text), QMessageBox::Ok, this);
  box.exec();
}

bool Form1Window::eventFilter(QObject* watched, QEvent* event) {
  if (watched == display_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
      QApplication::clipboard()->supportsSelection()) {
    PasteIntoForm(form_, QClipboard::Selection);
    return true;
  }
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this) {
    return QWidget::eventFilter(watched, event);
  }
  const auto& key = *static_cast<QKeyEvent*>(event);
  const auto name = ButtonForKey(key);
  if (!name.empty()) {
    ClickFromKeyboard(findChild<QAbstractButton*>(ToQString(name)));
    return true;
  }
  switch (EditKeyFor(key)) {
    case EditKey::kBackspace:
      form_.DeleteLastKey();
      return true;
    case EditKey::kPaste:
      PasteIntoForm(form_, QClipboard::Clipboard);
      return true;
    case EditKey::kCopy:
      CopyFromDisplay(*display_);
      return true;
    case EditKey::kNone:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1Window::ClickFromKeyboard(QAbstractButton* button) {
  // One click per key press, however fast they come; the pressed look is only shown after it.
  button->click();
  button->setDown(true);
  QTimer::singleShot(kPressedLookMs, button, [button] { button->setDown(false); });
}

}  // namespace window
