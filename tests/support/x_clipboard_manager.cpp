// Takes over every text copied to the X11 selections it is given (CLIPBOARD, PRIMARY), as the
// clipboard managers of the desktops do: once another program owns a selection, it asks that
// program for the text as UTF8_STRING and, with the answer, takes the selection itself and serves
// the text (as UTF8_STRING, STRING, TEXT and text/plain;charset=utf-8) until another program
// takes it back. It looks at the owners every 10 ms (the core protocol tells no one else of a new
// owner). Prints "manager AT" once it runs and "took SELECTION TEXT AT" for each text taken over,
// each ending in the time in milliseconds of a steady clock; it ends when killed or when the X
// server goes away.
//   x_clipboard_manager SELECTION...
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "x_log.h"

namespace {

using x_log::Say;

struct Managed {
  Atom selection = None;
  std::string name;
  Atom property = None;  // where the owner's answer goes
  bool asking = false;
  bool owning = false;
  std::string text;
};

class Manager {
 public:
  Manager(Display* display, const std::vector<std::string>& names)
      : display_(display),
        window_(XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)),
        utf8_(XInternAtom(display, "UTF8_STRING", False)),
        text_(XInternAtom(display, "TEXT", False)),
        mime_(XInternAtom(display, "text/plain;charset=utf-8", False)),
        targets_(XInternAtom(display, "TARGETS", False)) {
    for (const auto& name : names) {
      Managed managed;
      managed.selection = XInternAtom(display, name.c_str(), False);
      managed.name = name;
      managed.property = XInternAtom(display, ("MANAGED_" + name).c_str(), False);
      managed_.push_back(managed);
    }
  }

  void Run() {
    Say("manager");
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        Handle(event);
      }
      for (auto& each : managed_) {
        const Window owner = XGetSelectionOwner(display_, each.selection);
        if (!each.asking && owner != None && owner != window_) {
          each.owning = false;
          each.asking = true;
          XConvertSelection(display_, each.selection, utf8_, each.property, window_, CurrentTime);
        }
      }
      XFlush(display_);
      if (poll(&connection, 1, 10) > 0 && (connection.revents & (POLLERR | POLLHUP)) != 0) {
        return;
      }
    }
  }

 private:
  Managed* Find(Atom selection) {
    for (auto& each : managed_) {
      if (each.selection == selection) {
        return &each;
      }
    }
    return nullptr;
  }

  void Handle(const XEvent& event) {
    if (event.type == SelectionNotify) {
      Managed* managed = Find(event.xselection.selection);
      if (managed == nullptr || !managed->asking) {
        return;
      }
      managed->asking = false;
      if (event.xselection.property == None) {
        return;
      }
      Atom type = None;
      int format = 0;
      unsigned long items = 0;
      unsigned long left = 0;
      unsigned char* data = nullptr;
      XGetWindowProperty(display_, window_, managed->property, 0, 1 << 20, True, AnyPropertyType,
                         &type, &format, &items, &left, &data);
      if (data == nullptr || format != 8) {
        if (data != nullptr) {
          XFree(data);
        }
        return;
      }
      managed->text.assign(reinterpret_cast<const char*>(data), items);
      XFree(data);
      XSetSelectionOwner(display_, managed->selection, window_, CurrentTime);
      managed->owning = XGetSelectionOwner(display_, managed->selection) == window_;
      if (managed->owning) {
        Say("took " + managed->name + " " + managed->text);
      }
    } else if (event.type == SelectionRequest) {
      Answer(event.xselectionrequest);
    } else if (event.type == SelectionClear) {
      if (Managed* managed = Find(event.xselectionclear.selection)) {
        managed->owning = false;
      }
    }
  }

  void Answer(const XSelectionRequestEvent& request) {
    XSelectionEvent answer{};
    answer.type = SelectionNotify;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.time = request.time;
    answer.property = None;
    const Managed* managed = Find(request.selection);
    const Atom property = request.property == None ? request.target : request.property;
    if (managed != nullptr && managed->owning) {
      if (request.target == targets_) {
        const Atom targets[] = {targets_, utf8_, XA_STRING, text_, mime_};
        XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(targets), 5);
        answer.property = property;
      } else if (request.target == utf8_ || request.target == XA_STRING ||
                 request.target == text_ || request.target == mime_) {
        XChangeProperty(display_, request.requestor, property,
                        request.target == text_ ? utf8_ : request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(managed->text.data()),
                        static_cast<int>(managed->text.size()));
        answer.property = property;
      }
    }
    XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
  }

  Display* display_;
  Window window_;
  Atom utf8_;
  Atom text_;
  Atom mime_;
  Atom targets_;
  std::vector<Managed> managed_;
};

int OnIoError(Display* /*display*/) {
  Say("disconnected");
  std::_Exit(0);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fputs("usage: x_clipboard_manager SELECTION...\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("x_clipboard_manager: cannot open the display\n", stderr);
    return 1;
  }
  XSetIOErrorHandler(OnIoError);
  Manager manager(display, std::vector<std::string>(argv + 1, argv + argc));
  manager.Run();
  return 0;
}
