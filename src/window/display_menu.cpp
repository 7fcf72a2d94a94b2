#include "window/display_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

#include "window/display_box.h"

namespace window {
namespace {

QString WithShortcut(const QString& caption, QKeySequence::StandardKey key) {
  return caption + '\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

// Qt's own words for a text field's entries, in Qt's translations.
QString QtLineEditText(const char* text) { return QCoreApplication::translate("QLineEdit", text); }

}  // namespace

QMenu* PopUpDisplayMenu(DisplayBox& display, const QPoint& position, bool can_copy,
                        const std::function<void()>& copy, const std::function<void()>& paste) {
  auto* menu = new QMenu(&display);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(WithShortcut(QtLineEditText("&Copy"), QKeySequence::Copy), menu, copy)
      ->setEnabled(can_copy);
  menu->addAction(WithShortcut(QString::fromUtf8("&Einfügen"), QKeySequence::Paste), menu, paste);
  menu->addSeparator();
  const QString& text = display.text();
  menu->addAction(WithShortcut(QtLineEditText("Select All"), QKeySequence::SelectAll), menu,
                  [&display] {
                    display.selectAll();
                    display.offerSelection();
                  })
      ->setEnabled(!text.isEmpty() && display.selectionLength() < text.size());
  menu->popup(display.mapToGlobal(position));
  return menu;
}

}  // namespace window
