#include "window/application.h"

#include <QApplication>

#include "window/form1_window.h"
#include "window/qt_german.h"

namespace window {

void SetUpApplication() {
  QApplication::setApplicationName(Form1Window::kTitle);
  QApplication::setApplicationVersion(ZIFFERLO_VERSION);
  QApplication::setOrganizationDomain(ZIFFERLO_ORGANIZATION_DOMAIN);
  QGuiApplication::setDesktopFileName(ZIFFERLO_DESKTOP_ID);
  UseQtGermanStrings();
}

}  // namespace window
