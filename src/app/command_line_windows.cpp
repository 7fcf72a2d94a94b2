#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "app/command_line_system.h"
#include "app/windows_console.h"
#include "app/windows_console_write.h"

namespace app {
namespace {

bool Write(HANDLE handle, const QString& text) {
  return WriteConsoleText(handle, text.toStdWString());
}

// Without a console or a stream, as started from Explorer or a shortcut, a wrong command line is
// told in the program's language, German, in a box that says what the program takes, with the
// error below for whoever looks into it.
void ShowRefusal(const QString& error) {
  ShowMessageBox(QString::fromUtf8(
                     "Zifferlo kann mit diesen Argumenten nicht starten. Es öffnet keine Dateien "
                     "und nimmt nur die Standardoptionen von Qt (wie -platform und -style) an, "
                     "dazu --help, /? und --version.\n\nTechnische Angabe:\nzifferlo: ") +
                     error,
                 BoxIcon::kError);
}

}  // namespace

// The wide command line, as Qt reads it on Windows: argv holds the arguments in the ANSI code
// page, which may lack letters of a file's name.
QStringList ProgramArguments(int argc, char* argv[]) {
  QStringList arguments;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    for (int i = 0; i < argc; ++i) {
      arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
  }
  for (int i = 0; i < count; ++i) {
    arguments << QString::fromWCharArray(wide[i]);
  }
  LocalFree(static_cast<void*>(wide));
  return arguments;
}

// Where there is no stdout, as from Explorer, the answer is shown in a box, as Windows' own
// programs show their help.
int GiveAnswer(const QString& text, const QString& write_error) {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!LeadsSomewhere(out)) {
    ShowMessageBox(text, BoxIcon::kInformation);
    return 0;
  }
  if (Write(out, text)) {
    return 0;
  }
  const QString line = "zifferlo: " + write_error + ": " +
                       QString::fromStdWString(SystemErrorText(GetLastError())) + '\n';
  const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  if (LeadsSomewhere(err)) {
    (void)Write(err, line);
  }
  return 1;
}

void RefuseCommandLine(const QString& error, const QString& hint) {
  const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  if (LeadsSomewhere(err)) {
    (void)Write(err, QString("zifferlo: %1\n%2\n").arg(error, hint));
  } else {
    ShowRefusal(error);
  }
}

}  // namespace app
