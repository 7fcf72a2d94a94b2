#include "window/bounded_clipboard.h"

#include <poll.h>

#include <QGuiApplication>
#include <chrono>
#include <memory>
#include <optional>

// After every Qt header: Xlib's macros (None, Status, Bool) would break Qt's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace window {
namespace {

constexpr auto kLongestWait = std::chrono::milliseconds(1000);

ClipboardText Bounded(QString text, qsizetype longest) {
  if (text.size() > longest) {
    return {{}, true};
  }
  return {std::move(text), false};
}

struct CloseDisplay {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// Waits, at most until `deadline`, for the owner's answer to our request.
bool AwaitSelectionNotify(Display* display, Window window, XEvent& event,
                          std::chrono::steady_clock::time_point deadline) {
  while (XCheckTypedWindowEvent(display, window, SelectionNotify, &event) == False) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      return false;
    }
    pollfd readable{ConnectionNumber(display), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left.count()));
  }
  return true;
}

// Asks another program for the selection as `target`, on a connection of our own so that Qt's
// is left alone, and reads no more of the answer than `longest` characters can take in UTF-8.
// Nothing when the owner gives no text of that kind.
std::optional<ClipboardText> ReadForeignSelection(const char* display_name, Atom selection,
                                                  const char* target_name, qsizetype longest) {
  const std::unique_ptr<Display, CloseDisplay> display(XOpenDisplay(display_name));
  if (display == nullptr) {
    return std::nullopt;
  }
  Display* x = display.get();
  const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  const Atom target = XInternAtom(x, target_name, False);
  const Atom property = XInternAtom(x, "ZIFFERLO_PASTE", False);
  const Atom incremental = XInternAtom(x, "INCR", False);
  XConvertSelection(x, selection, target, property, window, CurrentTime);
  XEvent event;
  if (!AwaitSelectionNotify(x, window, event, std::chrono::steady_clock::now() + kLongestWait) ||
      event.xselection.property == None) {
    return std::nullopt;
  }
  // UTF-8 takes up to four bytes a character; the property is read in 32-bit units.
  const long units = static_cast<long>(longest) + 1;
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long bytes_after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(x, window, property, 0, units, True, AnyPropertyType, &type, &format,
                         &items, &bytes_after, &data) != Success) {
    return std::nullopt;
  }
  const std::unique_ptr<unsigned char, int (*)(void*)> held(data, XFree);
  // A text too large for one property comes piece by piece (INCR); none of ours is that large.
  if (type == incremental || bytes_after > 0) {
    return ClipboardText{{}, true};
  }
  if (data == nullptr || format != 8) {
    return std::nullopt;
  }
  const auto* bytes = reinterpret_cast<const char*>(data);
  const auto size = static_cast<qsizetype>(items);
  return Bounded(
      type == XA_STRING ? QString::fromLatin1(bytes, size) : QString::fromUtf8(bytes, size),
      longest);
}

}  // namespace

ClipboardText ReadClipboardText(QClipboard::Mode mode, qsizetype longest) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const bool ours =
      mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Our own clipboard is at hand, and elsewhere than X11 Qt's reading is all there is.
  if (ours || x11 == nullptr || x11->display() == nullptr) {
    return Bounded(clipboard->text(mode), longest);
  }
  const char* display_name = XDisplayString(x11->display());
  const Atom selection =
      mode == QClipboard::Selection ? XA_PRIMARY : XInternAtom(x11->display(), "CLIPBOARD", False);
  if (auto text = ReadForeignSelection(display_name, selection, "UTF8_STRING", longest)) {
    return *text;
  }
  return ReadForeignSelection(display_name, selection, "STRING", longest).value_or(ClipboardText{});
}

}  // namespace window
