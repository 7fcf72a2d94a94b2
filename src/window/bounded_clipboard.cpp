#include "window/bounded_clipboard.h"

#include <poll.h>

#include <QGuiApplication>
#include <chrono>
#include <memory>
#include <thread>

// After every Qt header: Xlib's macros (None, Status, Bool) would break Qt's.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace window {
namespace {

using Clock = std::chrono::steady_clock;

// How long another program may take to answer, in all, and how long a text too long to read may
// take to arrive piece by piece while we throw it away.
constexpr auto kLongestWait = std::chrono::milliseconds(1000);
constexpr auto kLongestDrain = std::chrono::seconds(60);

ClipboardText Bounded(QString text, qsizetype longest) {
  if (text.size() > longest) {
    return {{}, true};
  }
  return {std::move(text), false};
}

struct CloseDisplay {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, CloseDisplay>;

// Waits, at most until `deadline`, for an event of `type` on our window.
bool Await(Display* display, Window window, int type, XEvent& event, Clock::time_point deadline) {
  while (XCheckTypedWindowEvent(display, window, type, &event) == False) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      return false;
    }
    pollfd readable{ConnectionNumber(display), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left));
  }
  return true;
}

// A text sent piece by piece (INCR) is too long for a number, but the owner must still be let
// finish, or some give up serving the clipboard altogether: each piece is taken and thrown away,
// on a thread of its own so that the window goes on at once.
void DrainInBackground(DisplayConnection display, Window window, Atom property) {
  std::thread([display = std::move(display), window, property] {
    const auto deadline = Clock::now() + kLongestDrain;
    XEvent event;
    while (Await(display.get(), window, PropertyNotify, event, deadline)) {
      if (event.xproperty.atom != property || event.xproperty.state != PropertyNewValue) {
        continue;
      }
      Atom type = None;
      int format = 0;
      unsigned long items = 0;
      unsigned long bytes_after = 0;
      unsigned char* piece = nullptr;
      XGetWindowProperty(display.get(), window, property, 0, 0x1fffffff, True, AnyPropertyType,
                         &type, &format, &items, &bytes_after, &piece);
      XFree(piece);
      // The last piece is an empty one; a property already gone (the notice of the INCR
      // announcement itself, read before) is none.
      if (type != None && items == 0) {
        return;
      }
    }
  }).detach();
}

enum class Answer { kText, kRefused, kNoAnswer };

struct Reading {
  Answer answer = Answer::kNoAnswer;
  ClipboardText text;
};

// Asks another program for the selection as `target`, on a connection of our own so that Qt's is
// left alone, and reads no more of the answer than `longest` characters can take in UTF-8.
Reading ReadForeignSelection(const char* display_name, Atom selection, const char* target_name,
                             qsizetype longest, Clock::time_point deadline) {
  DisplayConnection display(XOpenDisplay(display_name));
  if (display == nullptr) {
    return {};
  }
  Display* x = display.get();
  const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(x, window, PropertyChangeMask);
  const Atom target = XInternAtom(x, target_name, False);
  const Atom property = XInternAtom(x, "ZIFFERLO_PASTE", False);
  const Atom incremental = XInternAtom(x, "INCR", False);
  XConvertSelection(x, selection, target, property, window, CurrentTime);
  XEvent event;
  if (!Await(x, window, SelectionNotify, event, deadline)) {
    return {};
  }
  if (event.xselection.property == None) {
    return {Answer::kRefused, {}};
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
    return {};
  }
  const std::unique_ptr<unsigned char, int (*)(void*)> held(data, XFree);
  if (type == incremental) {
    DrainInBackground(std::move(display), window, property);
    return {Answer::kText, {{}, true}};
  }
  if (bytes_after > 0) {
    return {Answer::kText, {{}, true}};
  }
  if (data == nullptr || format != 8) {
    return {Answer::kRefused, {}};
  }
  const auto* bytes = reinterpret_cast<const char*>(data);
  const auto size = static_cast<qsizetype>(items);
  return {Answer::kText, Bounded(type == XA_STRING ? QString::fromLatin1(bytes, size)
                                                   : QString::fromUtf8(bytes, size),
                                 longest)};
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
  // One wait in all: a program that does not answer is not asked a second time.
  const auto deadline = Clock::now() + kLongestWait;
  Reading reading = ReadForeignSelection(display_name, selection, "UTF8_STRING", longest, deadline);
  if (reading.answer == Answer::kRefused) {
    reading = ReadForeignSelection(display_name, selection, "STRING", longest, deadline);
  }
  return reading.text;
}

}  // namespace window
