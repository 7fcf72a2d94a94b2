/*
 * Names the application from the window's title and the ZIFFERLO_ macros, then installs Qt's
 * German strings, whose translator the application object owns.
 */
#include "app/application.h"

#include <QApplication>

#include "app/qt_german.h"
#include "window/form1_window.h"

namespace app {

void SetUpApplication() {
  QApplication::setApplicationName(window::Form1Window::kTitle);
  QApplication::setApplicationVersion(ZIFFERLO_VERSION);
  QApplication::setOrganizationDomain(ZIFFERLO_ORGANIZATION_DOMAIN);
  QGuiApplication::setDesktopFileName(ZIFFERLO_DESKTOP_ID);
  UseQtGermanStrings();
}

}  // namespace app
