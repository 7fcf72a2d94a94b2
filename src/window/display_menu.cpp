#include "window/display_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace window {

QMenu* PopUpDisplayMenu(QLineEdit& display, const QPoint& position, bool can_copy,
                        const std::function<void()>& copy, const std::function<void()>& paste) {
  QMenu* menu = display.createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Qt's entries carry no names; the copy entry is known by its (translated) caption.
  const QString copy_caption = QCoreApplication::translate("QLineEdit", "&Copy");
  const auto actions = menu->actions();
  QAction* after_copy = nullptr;
  for (qsizetype i = 0; i < actions.size(); ++i) {
    QAction* action = actions[i];
    if (!action->text().startsWith(copy_caption)) {
      continue;
    }
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    QObject::connect(action, &QAction::triggered, menu, copy);
    action->setEnabled(can_copy);
    after_copy = i + 1 < actions.size() ? actions[i + 1] : nullptr;
    break;
  }
  auto* paste_action =
      new QAction(QString::fromUtf8("&Einfügen") + '\t' +
                      QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText),
                  menu);
  QObject::connect(paste_action, &QAction::triggered, menu, paste);
  menu->insertAction(after_copy, paste_action);
  menu->popup(display.mapToGlobal(position));
  return menu;
}

}  // namespace window
