#include <QApplication>
#include <csignal>

#include "app/application.h"
#include "app/command_line.h"
#include "app/font_set.h"
#include "app/start_failure.h"
#ifdef ZIFFERLO_WINDOWS_CONSOLE
#include "app/windows_console.h"
#include "app/windows_dpi.h"
#include "app/windows_running.h"
#endif
#include "window/form1_window.h"
#include "window/placement.h"

int main(int argc, char* argv[]) {
#ifdef ZIFFERLO_WINDOWS_CONSOLE
  app::UseParentConsole();
#endif
  // A launcher may have closed the stream our errors go to; a warning of Qt's must not end the
  // program then. Windows has no such signal.
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);
#endif
  if (const auto status = app::AnswerCommandLine(argc, argv)) {
    return *status;
  }
  if (!app::CheckDisplayNamed(argc, argv)) {
    return 1;
  }
#ifdef ZIFFERLO_WINDOWS_CONSOLE
  app::MarkRunning();
  app::AskQtForTheManifestsDpiAwareness(argc, argv);
#endif
  app::WatchStart(argc, argv);
  app::UseTrimmedFontSet();
  QApplication application(argc, argv);
  app::EndStartWatch();
  app::SetUpApplication();
  app::KeepDesktopFont();

  window::Form1Window form;
  window::PlaceOnScreen(form);
  form.show();
  return QApplication::exec();
}
