// Starts a program and prints its process id and the milliseconds from exec to the moment its
// first top-level window is mapped. It listens on the root window before it starts the program,
// so no map is missed and the clock starts right before the exec. The program is left running.
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "quiet_child.h"

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fputs("usage: map_clock PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("map_clock: cannot open the display\n", stderr);
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = StartQuietChild(argv, "map_clock");
  if (child < 0) {
    return 1;
  }

  constexpr int kTimeoutMs = 30000;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (true) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) {
        const std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - start;
        std::printf("%d %.2f\n", static_cast<int>(child), elapsed.count());
        XCloseDisplay(display);
        return 0;
      }
    }
    if (poll(&connection, 1, kTimeoutMs) <= 0) {
      std::fputs("map_clock: no window was mapped in time\n", stderr);
      return 1;
    }
  }
}
