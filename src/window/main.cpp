#include <QApplication>
#include <csignal>

#include "window/form1_window.h"
#include "window/placement.h"
#include "window/start_failure.h"

int main(int argc, char* argv[]) {
  // A launcher may have closed the stream our errors go to; a warning of Qt's must not end the
  // program then.
  std::signal(SIGPIPE, SIG_IGN);
  if (!window::CheckDisplayNamed()) {
    return 1;
  }
  window::WatchStart(argc, argv);
  QApplication application(argc, argv);
  window::EndStartWatch();
  QApplication::setApplicationName(window::Form1Window::kTitle);

  window::Form1Window form;
  window::PlaceOnScreen(form);
  form.show();
  return QApplication::exec();
}
