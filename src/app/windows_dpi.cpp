#include "app/windows_dpi.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellscalingapi.h>

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include "app/qt_option.h"

namespace app {
namespace {

QtMessageHandler previous_handler = nullptr;

bool PlatformNamed(int argc, char* argv[]) {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         QtOptionValue(argc, argv, "platform") != nullptr;
}

BOOL CALLBACK AtTheSystemDpi(HMONITOR monitor, HDC /*unused*/, LPRECT /*unused*/, LPARAM all) {
  UINT x = 0;
  UINT y = 0;
  const UINT system = GetDpiForSystem();
  if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) || x != system || y != system) {
    // The callback's argument is the flag's address, which EnumDisplayMonitors passes on.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    *reinterpret_cast<bool*>(all) = false;
    return FALSE;
  }
  return TRUE;
}

bool EveryMonitorAtTheSystemDpi() {
  bool all = true;
  EnumDisplayMonitors(nullptr, nullptr, AtTheSystemDpi, reinterpret_cast<LPARAM>(&all));
  return all;
}

// Qt's line when EnableNonClientDpiScaling fails, a critical one with the error it got; only the
// one of a Windows that does not implement the call is dropped. The match is on Qt's own wording:
// a Qt that words it otherwise has its line printed.
void DropTheUnimplementedFrameScaling(QtMsgType type, const QMessageLogContext& context,
                                      const QString& text) {
  static const QRegularExpression kUnimplemented(
      QString(R"(^EnableNonClientDpiScaling\(\) failed for HWND \S+ \(%1\))")
          .arg(ERROR_CALL_NOT_IMPLEMENTED));
  if (type == QtCriticalMsg && kUnimplemented.match(text).hasMatch() &&
      EveryMonitorAtTheSystemDpi()) {
    return;
  }
  previous_handler(type, context, text);
}

}  // namespace

void AskQtForTheManifestsDpiAwareness(int argc, char* argv[]) {
  if (IsValidDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) != FALSE) {
    return;
  }
  if (!PlatformNamed(argc, argv)) {
    qputenv("QT_QPA_PLATFORM", "windows:dpiawareness=2");
  }
  previous_handler = qInstallMessageHandler(DropTheUnimplementedFrameScaling);
}

}  // namespace app
