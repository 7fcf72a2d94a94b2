#include <QApplication>
#include <csignal>

#include "window/command_line.h"
#include "window/form1_window.h"
#include "window/placement.h"
#include "window/qt_german.h"
#include "window/start_failure.h"

int main(int argc, char* argv[]) {
  // A launcher may have closed the stream our errors go to; a warning of Qt's must not end the
  // program then.
  std::signal(SIGPIPE, SIG_IGN);
  if (const auto status = window::AnswerCommandLine(argc, argv)) {
    return *status;
  }
  if (!window::CheckDisplayNamed()) {
    return 1;
  }
  window::WatchStart(argc, argv);
  QApplication application(argc, argv);
  window::EndStartWatch();
  QApplication::setApplicationName(window::Form1Window::kTitle);
  QApplication::setApplicationVersion(ZIFFERLO_VERSION);
  QApplication::setOrganizationDomain(ZIFFERLO_ORGANIZATION_DOMAIN);
  QGuiApplication::setDesktopFileName(ZIFFERLO_DESKTOP_ID);
  window::UseQtGermanStrings();

  window::Form1Window form;
  window::PlaceOnScreen(form);
  form.show();
  return QApplication::exec();
}
