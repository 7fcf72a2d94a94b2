// map_clock for Windows: starts a program and prints the milliseconds from CreateProcess to the
// moment the program's first top-level window is visible, then, after one idle second, its
// working set in kB, and ends it.
//   window_clock PROGRAM [ARGUMENT...]   prints "MS WORKING_SET_KB"
// Windows tells another process's windows only when asked: the clock asks every millisecond,
// which is fine-grained beside a start of tens of milliseconds.
#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

struct Search {
  DWORD process;
  bool found;
};

BOOL CALLBACK visible_window_of(HWND window, LPARAM context) {
  // The enumeration's context is the search, as EnumWindows passes it on.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  auto* search = reinterpret_cast<Search*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->process && IsWindowVisible(window) != FALSE &&
      GetWindow(window, GW_OWNER) == nullptr) {
    search->found = true;
    return FALSE;
  }
  return TRUE;
}

// Quoted as CommandLineToArgvW reads it back.
std::wstring quoted(const std::wstring& argument) {
  std::wstring result = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    result.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    result += c;
  }
  result.append(2 * backslashes, L'\\');
  return result + L"\"";
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  if (argc < 2) {
    std::fputs("usage: window_clock PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  std::wstring command_line;
  for (int i = 1; i < argc; ++i) {
    command_line += (i > 1 ? L" " : L"") + quoted(argv[i]);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  constexpr DWORD kTimeoutMs = 60000;

  const auto start = std::chrono::steady_clock::now();
  if (CreateProcessW(argv[1], command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &process) == FALSE) {
    std::fprintf(stderr, "window_clock: cannot start the program (error %lu)\n", GetLastError());
    return 1;
  }
  Search search{process.dwProcessId, false};
  while (true) {
    EnumWindows(visible_window_of, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
      break;
    }
    const std::chrono::duration<double, std::milli> waited =
        std::chrono::steady_clock::now() - start;
    if (waited.count() > kTimeoutMs || WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) {
      std::fputs("window_clock: no window was shown in time\n", stderr);
      TerminateProcess(process.hProcess, 1);
      return 1;
    }
  }
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;

  std::this_thread::sleep_for(std::chrono::seconds(1));
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  const bool measured = GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory) != FALSE;
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, kTimeoutMs);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!measured) {
    std::fprintf(stderr, "window_clock: no memory figures (error %lu)\n", GetLastError());
    return 1;
  }
  std::printf("%.2f %llu\n", elapsed.count(),
              static_cast<unsigned long long>(memory.WorkingSetSize / 1024));
  return 0;
}
