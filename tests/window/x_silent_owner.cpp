// Takes the X11 clipboard and never answers a request for it, as a hung program would; prints
// "owner" once it holds it, and ends when killed.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("x_silent_owner: cannot open the display\n", stderr);
    return 1;
  }
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  XSetSelectionOwner(display, clipboard, window, CurrentTime);
  XSync(display, False);
  if (XGetSelectionOwner(display, clipboard) != window) {
    std::fputs("x_silent_owner: could not take the clipboard\n", stderr);
    return 1;
  }
  std::puts("owner");
  std::fflush(stdout);
  for (XEvent event;;) {
    XNextEvent(display, &event);  // requests are read and left unanswered
  }
}
