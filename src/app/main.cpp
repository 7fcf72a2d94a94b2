#include <QApplication>
#include <csignal>

#include "window/application.h"
#include "window/command_line.h"
#include "window/form1_window.h"
#include "window/placement.h"
#include "window/start_failure.h"

int main(int argc, char* argv[]) {
  // A launcher may have closed the stream our errors go to; a warning of Qt's must not end the
  // program then. Windows has no such signal.
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);
#endif
  if (const auto status = window::AnswerCommandLine(argc, argv)) {
    return *status;
  }
  if (!window::CheckDisplayNamed()) {
    return 1;
  }
  window::WatchStart(argc, argv);
  QApplication application(argc, argv);
  window::EndStartWatch();
  window::SetUpApplication();

  window::Form1Window form;
  window::PlaceOnScreen(form);
  form.show();
  return QApplication::exec();
}
