#include "app/start_failure.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/qt_option.h"

namespace app {
namespace {

QtMessageHandler previous_handler = nullptr;
QString x_display;
// What Qt could not open, in the order it tried, as the end of our line.
QStringList failures;

void PrintFailure(const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); }
void (*report_failure)(const QString& line) = PrintFailure;

QString WaylandSocket() {
  const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
  const QString directory = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return name.startsWith('/') || directory.isEmpty() ? name : directory + '/' + name;
}

QString Failure(const QString& platform, bool installed) {
  if (platform == "xcb") {
    return x_display.isEmpty() ? QString("the X display (DISPLAY is empty)")
                               : QString("the display \"%1\"").arg(x_display);
  }
  if (platform.startsWith("wayland")) {
    return QString("the Wayland display \"%1\"").arg(WaylandSocket());
  }
  return installed ? QString("the Qt platform \"%1\"").arg(platform)
                   : QString("the Qt platform \"%1\", which is not installed").arg(platform);
}

// Qt names each platform plugin that failed, one message each, before its fatal message.
void NoteFailure(const QMessageLogContext& context, const QString& text) {
  static const QRegularExpression kFailed(
      R"re(^Could not (load|find) the Qt platform plugin "([^"]*)")re");
  if (context.category == nullptr || std::strcmp(context.category, "qt.qpa.plugin") != 0) {
    return;
  }
  const auto match = kFailed.match(text);
  if (match.hasMatch()) {
    failures.append(Failure(match.captured(2), match.captured(1) == "load"));
    failures.removeDuplicates();
  }
}

void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const QString what =
        failures.isEmpty() ? "the window: " + text.section('\n', 0, 0) : failures.join(" nor ");
    report_failure("zifferlo: cannot open " + what);
    std::_Exit(1);
  }
  NoteFailure(context, text);
  previous_handler(type, context, text);
}

// Once running, Qt warns when the X server or the Wayland compositor went away, then ends the
// program under a live QApplication; ending at once with a line of our own leaves no exit
// handler to race with. The match is on Qt's own wording, which a new Qt may change:
// tests/system/real_window_test.sh ends the X server under the window (idle, under a drain,
// during a paste) and tests/system/wayland_clipboard_test.sh the compositor, each expecting this
// line.
void WatchConnection(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith("The X11 connection broke")) {
    std::fprintf(stderr, "zifferlo: lost the connection to the display \"%s\"\n",
                 qPrintable(x_display));
    std::_Exit(1);
  }
  if (text.startsWith("The Wayland connection broke") ||
      text.startsWith("The Wayland connection experienced a fatal error")) {
    std::fprintf(stderr, "zifferlo: lost the connection to the Wayland display \"%s\"\n",
                 qPrintable(WaylandSocket()));
    std::_Exit(1);
  }
  previous_handler(type, context, text);
}

}  // namespace

bool CheckDisplayNamed([[maybe_unused]] int argc, [[maybe_unused]] char* argv[]) {
#ifdef ZIFFERLO_DISPLAY_FROM_ENVIRONMENT
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
      QtOptionValue(argc, argv, "platform") != nullptr ||
      QtOptionValue(argc, argv, "display") != nullptr) {
    return true;
  }
  std::fputs("zifferlo: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are empty)\n",
             stderr);
  return false;
#else
  // Windows and macOS have one display of their own, named nowhere.
  return true;
#endif
}

void WatchStart(int argc, char* argv[]) {
  // The X platform takes its display from -display before the environment.
  const char* named = QtOptionValue(argc, argv, "display");
  x_display = named != nullptr ? QString::fromLocal8Bit(named) : qEnvironmentVariable("DISPLAY");
  failures.clear();
  previous_handler = qInstallMessageHandler(WatchMessages);
}

void ReportStartFailureWith(void (*report)(const QString& line)) { report_failure = report; }

void EndStartWatch() { qInstallMessageHandler(WatchConnection); }

}  // namespace app
