#include "window/display_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "window/display_box.h"

namespace window {

QMenu* PopUpDisplayMenu(DisplayBox& display, const QPoint& position, bool can_copy,
                        const std::function<void()>& copy_value,
                        const std::function<void()>& paste) {
  QMenu* menu = display.createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  auto* copy = menu->findChild<QAction*>("edit-copy");
  QObject::disconnect(copy, &QAction::triggered, nullptr, nullptr);
  QObject::connect(copy, &QAction::triggered, menu, copy_value);
  copy->setEnabled(can_copy);
  const auto actions = menu->actions();
  const auto after_copy = actions.indexOf(copy) + 1;
  auto* paste_action =
      new QAction(QString::fromUtf8("&Einfügen") + '\t' +
                      QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText),
                  menu);
  QObject::connect(paste_action, &QAction::triggered, menu, paste);
  menu->insertAction(after_copy < actions.size() ? actions[after_copy] : nullptr, paste_action);
  menu->popup(display.mapToGlobal(position));
  return menu;
}

}  // namespace window
