#include "window/display_menu.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>

#include "window/display_box.h"

namespace window {
namespace {

// The key as a German keyboard names it: Qt names it so only with its German strings.
// macOS writes its keys as symbols, the same in every language.
QString GermanKeyName(QKeySequence::StandardKey key) {
#ifdef Q_OS_MACOS
  return QKeySequence(key).toString(QKeySequence::NativeText);
#else
  static const QHash<QString, QString> kGerman{
      {"Ctrl", "Strg"}, {"Shift", "Umschalt"}, {"Ins", "Einfg"}, {"Del", "Entf"}};
  QStringList parts = QKeySequence(key).toString(QKeySequence::PortableText).split('+');
  for (QString& part : parts) {
    part = kGerman.value(part, part);
  }
  return parts.join('+');
#endif
}

QString WithShortcut(const QString& caption, QKeySequence::StandardKey key) {
  return caption + '\t' + GermanKeyName(key);
}

// The entries as Qt's German strings write a text field's, mnemonics included, held here so that
// the menu is German in one voice also where Qt's translations are not installed.
constexpr const char* kCopy = "&Kopieren";
constexpr const char* kPaste = "Einf&ügen";
constexpr const char* kSelectAll = "Alles auswählen";

}  // namespace

QMenu* PopUpDisplayMenu(DisplayBox& display, const QPoint& position, bool can_copy,
                        const std::function<void()>& copy, const std::function<void()>& paste) {
  auto* menu = new QMenu(&display);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addAction(WithShortcut(QString::fromUtf8(kCopy), QKeySequence::Copy), menu, copy)
      ->setEnabled(can_copy);
  menu->addAction(WithShortcut(QString::fromUtf8(kPaste), QKeySequence::Paste), menu, paste);
  menu->addSeparator();
  const QString& text = display.text();
  menu->addAction(WithShortcut(QString::fromUtf8(kSelectAll), QKeySequence::SelectAll), menu,
                  [&display] {
                    display.selectAll();
                    display.offerSelection();
                  })
      ->setEnabled(!text.isEmpty() && display.selectionLength() < text.size());
  menu->popup(display.mapToGlobal(position));
  return menu;
}

}  // namespace window
