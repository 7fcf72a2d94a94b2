#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "window/form1_window.h"
#include "window/placement.h"

namespace {

bool DisplayNamed() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QtMessageHandler qt_message_handler = nullptr;

// Qt aborts, with a core dump, when the display it is given cannot be opened. While the
// application starts, turn that into one line and a plain exit status instead.
void ExitOnFailedStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "zifferlo: cannot open the window: %s\n",
                 qPrintable(text.section('\n', 0, 0)));
    std::_Exit(1);
  }
  if (qt_message_handler != nullptr) {
    qt_message_handler(type, context, text);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!DisplayNamed()) {
    std::fputs(
        "zifferlo: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are empty)\n",
        stderr);
    return 1;
  }
  qt_message_handler = qInstallMessageHandler(ExitOnFailedStart);
  QApplication application(argc, argv);
  qInstallMessageHandler(qt_message_handler);
  QApplication::setApplicationName(window::Form1Window::kTitle);

  window::Form1Window form;
  window::PlaceOnScreen(form);
  form.show();
  return QApplication::exec();
}
