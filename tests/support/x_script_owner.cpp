// Takes the X11 clipboard (with --primary first, the primary selection) and answers requests for
// it in one of the ways real programs do, well or badly, so that a test can paste from it. Like
// Qt's own owner, it refuses a request older than its hold on the selection.
//   x_script_owner [--primary] MODE [ARGUMENTS]
//   text TEXT            TEXT as UTF8_STRING (and as STRING)
//   latin1 TEXT          refuses UTF8_STRING; TEXT's bytes as a Latin-1 STRING
//   text-only TEXT       refuses UTF8_STRING and STRING; TEXT's bytes for the target TEXT, as
//                        a Latin-1 STRING (as older programs answer)
//   text-utf8 TEXT       refuses UTF8_STRING and STRING; TEXT's bytes for the target TEXT, named
//                        UTF8_STRING
//   plain-utf8 TEXT      serves only text/plain;charset=utf-8
//   silent               never answers, as a hung program would
//   noproperty           names a property in its answer but never sets it
//   format16 TEXT        TEXT in 16-bit units
//   nul TEXT             TEXT and one NUL byte
//   incr TEXT CHUNK      TEXT piece by piece (INCR), CHUNK bytes a piece
//   incr-stall SIZE      announces SIZE bytes piece by piece, then sends nothing
//   incr-die TEXT CHUNK  sends the first piece of TEXT, then ends
//   incr-slow CHUNK MS   sends pieces of CHUNK bytes every MS milliseconds, never the last one
//   incr16 TEXT CHUNK    TEXT piece by piece, in pieces of 16-bit units
//   late TEXT            first answers the request before, as a late owner would: "99" into its
//                        property, with its target and time; 300 ms later TEXT, the late "99"
//                        once more, then the notice of TEXT
//   stale TEXT           first a refusal with an older time and a notice for another target,
//                        then TEXT 300 ms later
// Prints a line as things happen, each ending in the time (AT, in milliseconds of a steady clock):
// "owner AT" once it holds the clipboard; "request time=T window=W AT" for each request (T the
// request's X server time, W the requestor's window), then "refused-old time=T AT" where T is
// older than its hold; for each piece by piece transfer
// "announced AT", "taken AT" (the requestor took the first piece), "done AT" or "gone AT" (the
// requestor's window went away); "lost AT" when another program took the clipboard, and
// "disconnected AT" when the X server went away. As ICCCM asks of an owner, it still finishes the
// transfers under way once it lost the clipboard, and ends when none is left, or when killed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "x_log.h"

namespace {

using x_log::Say;

struct Transfer {
  Atom property = None;
  std::size_t sent = 0;
  std::size_t pieces = 0;
  bool last_sent = false;
};

// Something to do later, at `due` on the steady clock.
struct Later {
  std::chrono::steady_clock::time_point due;
  std::function<void()> what;
};

struct Owner {
  Display* display = nullptr;
  Time since = CurrentTime;
  std::vector<Later> later;
  XSelectionRequestEvent previous{};
  bool has_previous = false;
  std::string mode;
  std::string text;
  std::size_t chunk = 0;
  std::size_t announced = 0;
  int pause_ms = 0;
  Atom utf8 = None;
  Atom text_atom = None;
  Atom plain_utf8 = None;
  Atom incremental = None;
  std::map<Window, Transfer> transfers;
  bool lost = false;

  [[nodiscard]] bool Incremental() const { return mode.starts_with("incr"); }

  void Set(Window requestor, Atom property, Atom type, int format, const void* data, int items) {
    XChangeProperty(display, requestor, property, type, format, PropModeReplace,
                    static_cast<const unsigned char*>(data), items);
  }

  // Once it lost the clipboard, it ends with the last transfer under way.
  void EndWhenDone() const {
    if (lost && transfers.empty()) {
      std::exit(0);
    }
  }

  // Writes the next piece of the transfer to `requestor`; the empty piece after the last.
  void SendPiece(Window requestor, Transfer& transfer) {
    if (transfer.pieces == 1) {
      Say("taken");
    }
    ++transfer.pieces;
    const std::size_t size = std::min(chunk, text.size() - std::min(text.size(), transfer.sent));
    if (mode == "incr-slow") {
      const std::string piece(chunk, '1');
      Set(requestor, transfer.property, utf8, 8, piece.data(), static_cast<int>(piece.size()));
      return;
    }
    if (size == 0) {
      transfer.last_sent = true;
    }
    if (mode == "incr16") {
      Set(requestor, transfer.property, utf8, 16,
          text.data() + std::min(transfer.sent, text.size()), static_cast<int>(size / 2));
    } else {
      Set(requestor, transfer.property, utf8, 8, text.data() + std::min(transfer.sent, text.size()),
          static_cast<int>(size));
    }
    transfer.sent += size;
    if (mode == "incr-die") {
      XSync(display, False);
      std::exit(0);
    }
  }

  void Notify(Window requestor, const XSelectionRequestEvent& request, Atom property, Time time) {
    XSelectionEvent answer{};
    answer.type = SelectionNotify;
    answer.requestor = requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.time = time;
    answer.property = property;
    XSendEvent(display, requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
  }

  // The answer a late owner gives to `earlier` on the window of `request`, which may be another.
  void AnswerLate(const XSelectionRequestEvent& earlier, const XSelectionRequestEvent& request) {
    const std::string_view late = "99";
    Set(request.requestor, earlier.property, utf8, 8, late.data(), static_cast<int>(late.size()));
    Notify(request.requestor, earlier, earlier.property, earlier.time);
  }

  void Request(const XSelectionRequestEvent& request) {
    Say("request time=" + std::to_string(request.time) +
        " window=" + x_log::Hex(request.requestor));
    if (request.time != CurrentTime && request.time < since) {
      Say("refused-old time=" + std::to_string(request.time));
      Notify(request.requestor, request, None, request.time);
      XFlush(display);
      return;
    }
    if (mode == "silent") {
      return;
    }
    const auto soon = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    if (mode == "late") {
      const XSelectionRequestEvent earlier = previous;
      const bool late = has_previous;
      previous = request;
      has_previous = true;
      if (late) {
        AnswerLate(earlier, request);
      }
      later.push_back(
          {soon, [this, earlier, late, request] { Answer(request, late ? &earlier : nullptr); }});
      XFlush(display);
      return;
    }
    if (mode == "stale") {
      Notify(request.requestor, request, None, request.time - 1);
      XSelectionRequestEvent other = request;
      other.target = XInternAtom(display, "TARGETS", False);
      Notify(request.requestor, other, request.property, request.time);
      XFlush(display);
      later.push_back({soon, [this, request] { Answer(request); }});
      return;
    }
    Answer(request);
  }

  // Answers the request; with `late`, the late answer's property is written once more between the
  // answer's property and its notice.
  void Answer(const XSelectionRequestEvent& request, const XSelectionRequestEvent* late = nullptr) {
    XSelectionEvent answer{};
    answer.type = SelectionNotify;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.time = request.time;
    answer.property = request.property;
    const bool text_target =
        mode == "text-only" || mode == "text-utf8" ? request.target == text_atom
        : mode == "plain-utf8"                     ? request.target == plain_utf8
                               : request.target == utf8 || request.target == XA_STRING;
    if (!text_target || (mode == "latin1" && request.target != XA_STRING)) {
      answer.property = None;
    } else if (Incremental()) {
      XSelectInput(display, request.requestor, PropertyChangeMask | StructureNotifyMask);
      const long size = static_cast<long>(announced);
      Set(request.requestor, request.property, incremental, 32, &size, 1);
      transfers[request.requestor] = Transfer{request.property};
      Say("announced");
    } else if (mode == "format16") {
      Set(request.requestor, request.property, request.target, 16, text.data(),
          static_cast<int>(text.size() / 2));
    } else if (mode != "noproperty") {
      const std::string sent = mode == "nul" ? text + '\0' : text;
      const Atom type = mode == "text-only"   ? XA_STRING
                        : mode == "text-utf8" ? utf8
                                              : request.target;
      Set(request.requestor, request.property, type, 8, sent.data(), static_cast<int>(sent.size()));
    }
    if (late != nullptr) {
      const std::string_view again = "99";
      Set(request.requestor, late->property, utf8, 8, again.data(), static_cast<int>(again.size()));
    }
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
    XFlush(display);
  }

  void Handle(const XEvent& event) {
    if (event.type == SelectionRequest) {
      Request(event.xselectionrequest);
    } else if (event.type == SelectionClear) {
      Say("lost");
      lost = true;
      EndWhenDone();
    } else if (event.type == DestroyNotify) {
      if (transfers.erase(event.xdestroywindow.window) > 0) {
        Say("gone");
        EndWhenDone();
      }
    } else if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
      const auto found = transfers.find(event.xproperty.window);
      if (found == transfers.end() || found->second.property != event.xproperty.atom ||
          mode == "incr-stall" || mode == "incr-slow") {
        return;
      }
      if (found->second.last_sent) {
        transfers.erase(found);
        Say("done");
        EndWhenDone();
        return;
      }
      SendPiece(found->first, found->second);
      XFlush(display);
    }
  }

  // The slow sender writes its next pieces whenever the requestor has taken the last one.
  void SendSlowPieces() {
    for (auto& [requestor, transfer] : transfers) {
      Atom type = None;
      int format = 0;
      unsigned long items = 0;
      unsigned long after = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, requestor, transfer.property, 0, 0, False, AnyPropertyType,
                             &type, &format, &items, &after, &data) == Success) {
        XFree(data);
        if (type == None) {
          SendPiece(requestor, transfer);
        }
      }
    }
    XFlush(display);
  }
};

// A requestor that went away while we asked after it is no error of ours.
int IgnoreErrors(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

// Xlib ends the program after this returns, as it must once the connection is gone.
int ServerGone(Display* /*display*/) {
  Say("disconnected");
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fputs("usage: x_script_owner MODE [ARGUMENTS]\n", stderr);
    return 2;
  }
  Owner owner;
  const bool primary = std::string_view(argv[1]) == "--primary";
  const int first = primary ? 2 : 1;
  const auto argument = [&](int i) {
    return first + i - 1 < argc ? std::string(argv[first + i - 1]) : std::string();
  };
  owner.mode = argument(1);
  if (owner.mode == "incr-stall") {
    owner.announced = std::strtoul(argument(2).c_str(), nullptr, 10);
  } else if (owner.mode == "incr-slow") {
    owner.chunk = std::strtoul(argument(2).c_str(), nullptr, 10);
    owner.pause_ms = std::atoi(argument(3).c_str());
    owner.announced = 1U << 30U;
  } else {
    owner.text = argument(2);
    owner.chunk = std::strtoul(argument(3).c_str(), nullptr, 10);
    owner.announced = owner.text.size();
  }
  owner.display = XOpenDisplay(nullptr);
  if (owner.display == nullptr) {
    std::fputs("x_script_owner: cannot open the display\n", stderr);
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  XSetIOErrorHandler(ServerGone);
  Display* display = owner.display;
  owner.utf8 = XInternAtom(display, "UTF8_STRING", False);
  owner.text_atom = XInternAtom(display, "TEXT", False);
  owner.plain_utf8 = XInternAtom(display, "text/plain;charset=utf-8", False);
  owner.incremental = XInternAtom(display, "INCR", False);
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = primary ? XA_PRIMARY : XInternAtom(display, "CLIPBOARD", False);
  // The hold begins at the server's time now, the time of a change to a property of its own.
  XSelectInput(display, window, PropertyChangeMask);
  const Atom now = XInternAtom(display, "X_SCRIPT_OWNER_TIME", False);
  XChangeProperty(display, window, now, XA_STRING, 8, PropModeAppend, nullptr, 0);
  for (XEvent event; owner.since == CurrentTime;) {
    XNextEvent(display, &event);
    if (event.type == PropertyNotify && event.xproperty.atom == now) {
      owner.since = event.xproperty.time;
    }
  }
  XSetSelectionOwner(display, clipboard, window, owner.since);
  XSync(display, False);
  if (XGetSelectionOwner(display, clipboard) != window) {
    std::fputs("x_script_owner: could not take the clipboard\n", stderr);
    return 1;
  }
  Say("owner");
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      owner.Handle(event);
    }
    int wait_ms = owner.pause_ms > 0 ? owner.pause_ms : -1;
    const auto now = std::chrono::steady_clock::now();
    for (const Later& next : owner.later) {
      const auto left = std::max(
          0, static_cast<int>(
                 std::chrono::duration_cast<std::chrono::milliseconds>(next.due - now).count()));
      wait_ms = wait_ms < 0 ? left : std::min(wait_ms, left);
    }
    pollfd readable{ConnectionNumber(display), POLLIN, 0};
    poll(&readable, 1, wait_ms);
    std::vector<Later> due;
    std::erase_if(owner.later, [&](Later& next) {
      if (next.due > std::chrono::steady_clock::now()) {
        return false;
      }
      due.push_back(std::move(next));
      return true;
    });
    for (const Later& next : due) {
      next.what();
    }
    if (owner.mode == "incr-slow") {
      owner.SendSlowPieces();
    }
  }
}
