/*
 * Sends text to a standard handle and words system errors using Win32 alone. WriteConsoleText
 * picks UTF-16 or UTF-8 by the kind of handle, and both paths end in WriteWhole, which repeats the
 * system call until nothing is left. The two remaining functions keep no state and stand apart
 * from that path.
 */
#include "app/windows_console_write.h"

#include <string>

namespace app {
namespace {

// Counts are in the call's own units: wchar_t for a console, bytes for a file or pipe.
template <typename Write, typename Unit>
bool WriteWhole(Write write, const Unit* next, DWORD left) {
  while (left > 0) {
    DWORD written = 0;
    // A call that succeeds but writes nothing must end the loop, or it would never finish.
    if (write(next, left, &written) == FALSE || written == 0) {
      return false;
    }
    next += written;
    left -= written;
  }
  return true;
}

}  // namespace

bool WriteConsoleText(HANDLE handle, std::wstring_view text) {
  DWORD mode = 0;
  // GetConsoleMode succeeds only on a console handle, so its result, not the mode, chooses the
  // path.
  if (GetConsoleMode(handle, &mode) != FALSE) {
    return WriteWhole(
        [handle](const wchar_t* next, DWORD left, DWORD* written) {
          return WriteConsoleW(handle, next, left, written, nullptr);
        },
        text.data(), static_cast<DWORD>(text.size()));
  }
  std::wstring lines;
  for (const wchar_t letter : text) {
    // "a\nb" becomes "a\r\nb"; a "\r" already there is kept and gains another.
    if (letter == L'\n') {
      lines += L'\r';
    }
    lines += letter;
  }
  std::string bytes;
  // WideCharToMultiByte fails on a length of zero; empty text then writes nothing and returns
  // true.
  if (!lines.empty()) {
    const auto size = static_cast<int>(lines.size());
    // The first call only measures the bytes; with an explicit length no terminating null is
    // counted.
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, lines.data(), size, nullptr, 0, nullptr, nullptr));
    WideCharToMultiByte(CP_UTF8, 0, lines.data(), size, bytes.data(),
                        static_cast<int>(bytes.size()), nullptr, nullptr);
  }
  return WriteWhole(
      [handle](const char* next, DWORD left, DWORD* written) {
        return WriteFile(handle, next, left, written, nullptr);
      },
      bytes.data(), static_cast<DWORD>(bytes.size()));
}

bool LeadsSomewhere(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

std::wstring SystemErrorText(DWORD error) {
  wchar_t* words = nullptr;
  // With ALLOCATE_BUFFER the system stores its own buffer's address in words, hence the cast.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
  std::wstring reason =
      length > 0 ? std::wstring(words, length) : L"error " + std::to_wstring(error);
  // Freed only after reason holds its copy; if the call failed, words is still null, which
  // LocalFree accepts.
  LocalFree(words);
  while (!reason.empty() &&
         (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L' ')) {
    reason.pop_back();
  }
  return reason;
}

}  // namespace app
