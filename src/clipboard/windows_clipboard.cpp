#include "clipboard/windows_clipboard.h"

#include <QtGui/private/qguiapplication_p.h>
#include <windows.h>

#include <QGuiApplication>
#include <QString>
#include <atomic>
#include <chrono>
#include <cwchar>
#include <future>
#include <memory>
#include <thread>
#include <utility>

// Written by hand rather than left to QClipboard: Qt reads the text through OLE whole, into a
// copy of its own and a QString besides (300 MB and more for a 100 MiB text), before anyone can
// ask how long it is. Win32 tells a text's size (GlobalSize) before any of it is read, and reads
// it on a thread of its own, so that an owner slow to render its delayed text (Windows asks it
// with WM_RENDERFORMAT and waits) never holds up the window for more than a second.

namespace clipboard {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestWait = 1s;
// Another program holds the clipboard open while it writes it, for a moment.
constexpr int kOpenTries = 20;
constexpr DWORD kOpenPauseMs = 10;

// True while a read runs; a read that outlived its second is not joined by another.
std::atomic_bool read_running{false};

class OpenedClipboard {
 public:
  OpenedClipboard() {
    for (int attempt = 0; attempt < kOpenTries && !opened_; ++attempt) {
      opened_ = OpenClipboard(nullptr) != 0;
      if (!opened_) {
        Sleep(kOpenPauseMs);
      }
    }
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  ~OpenedClipboard() {
    if (opened_) {
      CloseClipboard();
    }
  }
  [[nodiscard]] bool opened() const { return opened_; }

 private:
  bool opened_ = false;
};

ClipboardText ReadOpenedClipboard(qsizetype longest) {
  // Windows offers CF_UNICODETEXT for every text, converting CF_TEXT and CF_OEMTEXT itself.
  if (IsClipboardFormatAvailable(CF_UNICODETEXT) == 0) {
    return {{}, false, true};
  }
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  if (data == nullptr) {
    return {{}, false, true};
  }
  // The size counts the closing NUL, and may be rounded up: the text is never shorter.
  const SIZE_T units = GlobalSize(data) / sizeof(wchar_t);
  if (units > static_cast<SIZE_T>(longest) + 1) {
    return {{}, true};
  }
  const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
  if (text == nullptr) {
    return {{}, false, true};
  }
  QString read = QString::fromWCharArray(text, static_cast<qsizetype>(wcsnlen(text, units)));
  GlobalUnlock(data);
  return Bounded(std::move(read), longest);
}

ClipboardText ReadClipboard(qsizetype longest) {
  const OpenedClipboard clipboard;
  if (!clipboard.opened()) {
    return {};
  }
  return ReadOpenedClipboard(longest);
}

}  // namespace

std::optional<ClipboardText> ReadWindowsClipboard(qsizetype longest) {
  if (qGuiApp->nativeInterface<QNativeInterface::Private::QWindowsApplication>() == nullptr) {
    return std::nullopt;
  }
  if (read_running.exchange(true)) {
    return ClipboardText{};
  }
  auto answer = std::make_shared<std::promise<ClipboardText>>();
  auto text = answer->get_future();
  // Left to finish on its own when the owner takes longer than the wait.
  std::thread([answer, longest] {
    answer->set_value(ReadClipboard(longest));
    read_running = false;
  }).detach();
  if (text.wait_for(kLongestWait) != std::future_status::ready) {
    return ClipboardText{};
  }
  return text.get();
}

}  // namespace clipboard
