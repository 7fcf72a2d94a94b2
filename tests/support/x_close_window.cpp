// Asks an X11 window to close as a window manager's close box would: with WM_DELETE_WINDOW.
#include <X11/Xlib.h>

#include <charconv>
#include <cstdio>
#include <cstring>

// Sends a single client message to the window whose decimal id is given and exits without waiting
// for it to close: 2 for a bad argument, 1 for no display.
int main(int argc, char* argv[]) {
  unsigned long id = 0;
  if (argc != 2 || std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), id).ec != std::errc{}) {
    std::fputs("usage: x_close_window WINDOW_ID\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("x_close_window: cannot open the display\n", stderr);
    return 1;
  }
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = id;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers this to the client that created the window,
  // whatever events it selected.
  XSendEvent(display, id, False, NoEventMask, &event);
  // Closing also flushes the queued message to the server; XSendEvent alone may leave it in Xlib's
  // buffer.
  XCloseDisplay(display);
  return 0;
}
