// zifferlo.com, the console program beside zifferlo.exe that cmd finds first when "zifferlo" is
// typed, as PATHEXT names .COM before .EXE. cmd does not wait for a program of the GUI subsystem:
// its help would come after the next prompt and %ERRORLEVEL% would not be its status. This one
// runs zifferlo.exe with the same command line and standard handles, waits for it and ends with
// its status. A program of the console subsystem gets a console window of its own where it is
// started without one (from Explorer, "start zifferlo"): it then hands zifferlo.exe nothing of
// that console, lets the window go and ends at once, so that the window stays no longer than
// it takes to start the program. Win32 alone: no Qt, so that it starts in no time.
#include <windows.h>

#include <array>
#include <string>

#include "app/windows_console_write.h"

namespace {

constexpr int kFailureStatus = 1;

// This program's path, however long.
std::wstring OwnPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      return {};
    }
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// zifferlo.exe for zifferlo.com: the same name beside it.
std::wstring WindowedProgram(std::wstring path) {
  const auto dot = path.find_last_of(L'.');
  const auto folder = path.find_last_of(L"\\/");
  if (dot != std::wstring::npos && (folder == std::wstring::npos || dot > folder)) {
    path.resize(dot);
  }
  return path + L".exe";
}

// An inheritable copy of a standard handle, or none where there is none.
HANDLE Inheritable(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  HANDLE copy = nullptr;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
      DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE,
                      DUPLICATE_SAME_ACCESS) == FALSE) {
    return nullptr;
  }
  return copy;
}

// Whether the console was made for this program alone and its output goes there: nobody who
// started it reads what it says.
bool AloneInConsole() {
  std::array<DWORD, 2> processes{};
  DWORD mode = 0;
  return GetConsoleProcessList(processes.data(), static_cast<DWORD>(processes.size())) == 1 &&
         GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != FALSE;
}

}  // namespace

int main() {
  const std::wstring program = WindowedProgram(OwnPath());
  std::wstring command_line = GetCommandLineW();
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  // "start /min zifferlo" asks for a minimized window.
  STARTUPINFOW own{};
  GetStartupInfoW(&own);
  if ((own.dwFlags & STARTF_USESHOWWINDOW) != 0) {
    startup.dwFlags |= STARTF_USESHOWWINDOW;
    startup.wShowWindow = own.wShowWindow;
  }
  // Alone, it hands on no handles at all, rather than leave the system to give zifferlo.exe those
  // of a console that goes.
  const bool alone = AloneInConsole();
  startup.dwFlags |= STARTF_USESTDHANDLES;
  if (!alone) {
    startup.hStdInput = Inheritable(STD_INPUT_HANDLE);
    startup.hStdOutput = Inheritable(STD_OUTPUT_HANDLE);
    startup.hStdError = Inheritable(STD_ERROR_HANDLE);
  }
  PROCESS_INFORMATION started{};
  if (CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, alone ? FALSE : TRUE,
                     CREATE_SUSPENDED, nullptr, nullptr, &startup, &started) == FALSE) {
    (void)app::WriteConsoleText(GetStdHandle(STD_ERROR_HANDLE),
                                L"zifferlo: cannot start " + program + L": " +
                                    app::SystemErrorText(GetLastError()) + L"\n");
    return kFailureStatus;
  }
  // Let go before zifferlo.exe looks for the console of the program that started it.
  if (alone) {
    FreeConsole();
  }
  // The window may come to the front, as it would started from the shell itself.
  AllowSetForegroundWindow(started.dwProcessId);
  ResumeThread(started.hThread);
  CloseHandle(started.hThread);
  DWORD status = 0;
  if (!alone) {
    WaitForSingleObject(started.hProcess, INFINITE);
    if (GetExitCodeProcess(started.hProcess, &status) == FALSE) {
      status = kFailureStatus;
    }
  }
  CloseHandle(started.hProcess);
  return static_cast<int>(status);
}
