#include "app/windows_console.h"

#include <windows.h>

#include <QString>
#include <cstdio>
#include <string>

#include "app/start_failure.h"
#include "app/windows_console_write.h"

namespace app {
namespace {

constexpr UINT kMessageBoxSeconds = 60;

bool Leads(DWORD stream) { return LeadsSomewhere(GetStdHandle(stream)); }

BOOL CALLBACK CloseMessageBox(HWND window, LPARAM /*unused*/) {
  wchar_t name[16] = {};
  if (GetClassNameW(window, name, 16) > 0 && std::wstring(name) == L"#32770") {
    EndDialog(window, IDOK);
  }
  return TRUE;
}

// The message box's own loop runs the thread's timers.
void CALLBACK MessageBoxTimeUp(HWND /*unused*/, UINT /*unused*/, UINT_PTR /*unused*/,
                               DWORD /*unused*/) {
  EnumThreadWindows(GetCurrentThreadId(), CloseMessageBox, 0);
}

// Where Qt's platform cannot start and there is no console, Qt shows a message box of its own,
// with advice to reinstall and no end, before it fails. It is refused: the program's own says
// what failed, in one line, and ends.
HHOOK refusing_dialogs = nullptr;
constexpr ULONG_PTR kDialogClass = 32770;

LRESULT CALLBACK RefuseDialogs(int code, WPARAM window, LPARAM creation) {
  if (code == HCBT_CREATEWND) {
    // The hook's argument is a pointer, and a dialog's class name the atom 32770 in its place.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(creation);
    if (reinterpret_cast<ULONG_PTR>(create->lpcs->lpszClass) == kDialogClass) {
      return 1;
    }
  }
  return CallNextHookEx(nullptr, code, window, creation);
}

void ShowFailure(const QString& line) {
  // Without a console the program was started from Explorer or the Start menu: what failed is a
  // file of the program's folder (Qt's platform above all), so the box says how to get it whole
  // again, with the technical line below for whoever looks into it.
  const QString message = QString::fromUtf8(
                              "Zifferlo kann nicht starten: Eine Datei des Programms fehlt.\n\n"
                              "Installieren Sie Zifferlo neu, oder entpacken Sie das ZIP-Archiv "
                              "vollständig."
                              "\n\nTechnische Angabe:\n") +
                          line;
  ShowMessageBox(message, BoxIcon::kError);
}

// The Win32 stream of a console, for the program's own writes, and the C runtime's, for Qt's and
// the start failure's lines.
void JoinConsole(DWORD stream, std::FILE* c_stream) {
  const HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (console != INVALID_HANDLE_VALUE) {
    SetStdHandle(stream, console);
  }
  (void)std::freopen("CONOUT$", "w", c_stream);
}

}  // namespace

void ShowMessageBox(const QString& text, BoxIcon icon) {
  if (refusing_dialogs != nullptr) {
    UnhookWindowsHookEx(refusing_dialogs);
    refusing_dialogs = nullptr;
  }
  const std::wstring wide = text.toStdWString();
  const UINT_PTR timer = SetTimer(nullptr, 0, kMessageBoxSeconds * 1000, MessageBoxTimeUp);
  MessageBoxW(
      nullptr, wide.c_str(), L"Zifferlo",
      MB_OK | MB_SETFOREGROUND | (icon == BoxIcon::kError ? MB_ICONERROR : MB_ICONINFORMATION));
  KillTimer(nullptr, timer);
}

void UseParentConsole() {
  const bool out = Leads(STD_OUTPUT_HANDLE);
  const bool err = Leads(STD_ERROR_HANDLE);
  if (out && err) {
    return;
  }
  if (AttachConsole(ATTACH_PARENT_PROCESS) != FALSE) {
    if (!out) {
      JoinConsole(STD_OUTPUT_HANDLE, stdout);
    }
    if (!err) {
      JoinConsole(STD_ERROR_HANDLE, stderr);
    }
  } else if (!err) {
    refusing_dialogs = SetWindowsHookExW(WH_CBT, RefuseDialogs, nullptr, GetCurrentThreadId());
    ReportStartFailureWith(ShowFailure);
  }
}

}  // namespace app
