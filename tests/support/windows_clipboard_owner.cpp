// A Windows program that puts a text of "1"s of the asked length on the clipboard and ends:
// what it put there stays, as any program's clipboard text stays on Windows.
//   windows_clipboard_owner LENGTH
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: windows_clipboard_owner LENGTH\n", stderr);
    return 2;
  }
  const auto length = static_cast<SIZE_T>(std::strtoull(argv[1], nullptr, 10));
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (length + 1) * sizeof(wchar_t));
  auto* text = memory != nullptr ? static_cast<wchar_t*>(GlobalLock(memory)) : nullptr;
  if (text == nullptr) {
    std::fputs("windows_clipboard_owner: out of memory\n", stderr);
    return 1;
  }
  std::wmemset(text, L'1', length);
  text[length] = L'\0';
  GlobalUnlock(memory);
  // With no window of its own the clipboard would have no owner, and Windows would refuse the
  // text.
  HWND owner =
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (owner == nullptr || OpenClipboard(owner) == 0 || EmptyClipboard() == 0 ||
      SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
    std::fprintf(stderr, "windows_clipboard_owner: the clipboard refused the text (%lu)\n",
                 GetLastError());
    return 1;
  }
  CloseClipboard();
  return 0;
}
