// Watches the windows right below the root window, where programs put their top-level windows,
// tooltips among them, and where the clipboard's readers put the windows they ask with, and
// prints when the X server tells of each being created, mapped, unmapped or destroyed:
// "create WINDOW AT", "map WINDOW AT", "unmap WINDOW AT", "destroy WINDOW AT" (AT in
// milliseconds of a steady clock), after "watching AT" once it watches. Ends with the X server.
// A test times windows by these lines: they are as late as one wake-up of this program, where
// a script that polls on a loaded machine may see a change seconds late.
#include <X11/Xlib.h>

#include <cstdio>

#include "x_log.h"

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("x_window_watch: cannot open the display\n", stderr);
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  x_log::Say("watching");
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    switch (event.type) {
      case CreateNotify:
        x_log::Say("create " + x_log::Hex(event.xcreatewindow.window));
        break;
      case MapNotify:
        x_log::Say("map " + x_log::Hex(event.xmap.window));
        break;
      case UnmapNotify:
        x_log::Say("unmap " + x_log::Hex(event.xunmap.window));
        break;
      case DestroyNotify:
        x_log::Say("destroy " + x_log::Hex(event.xdestroywindow.window));
        break;
      default:
        break;
    }
  }
}
