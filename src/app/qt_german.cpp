/*
 * Installs a translator owned by the application object, which must exist first; one that fails to
 * load is deleted.
 */
#include "app/qt_german.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app {

void UseQtGermanStrings() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(":/i18n/qtbase_de.qm")) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace app
