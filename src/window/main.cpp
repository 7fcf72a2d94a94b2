#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "window/form1_window.h"

namespace {

// Without a display Qt aborts with a core dump; say what is missing instead.
bool DisplayReachable() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!DisplayReachable()) {
    std::fputs(
        "zifferlo: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are empty)\n",
        stderr);
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(window::Form1Window::kTitle);

  window::Form1Window form;
  const QRect screen = form.screen()->availableGeometry();
  form.move(screen.center() - form.rect().center());
  form.show();
  return QApplication::exec();
}
