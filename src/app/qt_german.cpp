/*
 * Loads Qt's German catalogue into a translator owned by the application object, and deletes it
 * again if loading fails.
 */
#include "app/qt_german.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

void UseQtGermanStrings() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace app
