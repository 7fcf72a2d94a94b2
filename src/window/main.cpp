#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "window/command_line.h"
#include "window/form1_window.h"
#include "window/qt_german.h"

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
  if (const auto status = window::AnswerCommandLine(argc, argv)) {
    return *status;
  }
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
  QApplication::setApplicationVersion(ZIFFERLO_VERSION);
  QApplication::setOrganizationDomain(ZIFFERLO_ORGANIZATION_DOMAIN);
  QGuiApplication::setDesktopFileName(ZIFFERLO_DESKTOP_ID);
  window::UseQtGermanStrings();

  window::Form1Window form;
  const QRect screen = form.screen()->availableGeometry();
  form.move(screen.center() - form.rect().center());
  form.show();
  return QApplication::exec();
}
