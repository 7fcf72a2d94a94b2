// A pointer for the tests under a wlroots compositor (its virtual pointer protocol), which lives
// as long as its standard input is open, so that the seat keeps a pointer. Each line read is a
// command, answered by "done" once the compositor has taken it:
//   at X Y WIDTH HEIGHT   moves the pointer to X, Y of a layout WIDTH by HEIGHT pixels large
//   middle [N]            presses and releases the middle button, N times (once by default)
#include <wayland-client.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "wl_virtual_pointer-client-protocol.h"

namespace {

constexpr uint32_t kMiddleButton = 0x112;  // BTN_MIDDLE

struct Globals {
  wl_seat* seat = nullptr;
  zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

const wl_registry_listener kRegistryListener = {
    .global =
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
          auto& globals = *static_cast<Globals*>(data);
          const std::string_view offered = interface;
          if (offered == wl_seat_interface.name && globals.seat == nullptr) {
            globals.seat =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
          } else if (offered == zwlr_virtual_pointer_manager_v1_interface.name) {
            globals.manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
                wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
          }
        },
    .global_remove = [](void*, wl_registry*, uint32_t) {},
};

}  // namespace

int main() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "wl_script_pointer: no Wayland display\n");
    return 1;
  }
  Globals globals;
  wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &globals);
  wl_display_roundtrip(display);
  if (globals.manager == nullptr) {
    std::fprintf(stderr, "wl_script_pointer: the compositor has no virtual pointer\n");
    return 1;
  }
  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
  wl_display_roundtrip(display);
  std::printf("ready\n");
  std::fflush(stdout);
  uint32_t time = 0;
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "at") {
      uint32_t x = 0;
      uint32_t y = 0;
      uint32_t width = 0;
      uint32_t height = 0;
      words >> x >> y >> width >> height;
      zwlr_virtual_pointer_v1_motion_absolute(pointer, ++time, x, y, width, height);
      zwlr_virtual_pointer_v1_frame(pointer);
    } else if (command == "middle") {
      int clicks = 1;
      words >> clicks;
      for (int click = 0; click < clicks; ++click) {
        zwlr_virtual_pointer_v1_button(pointer, ++time, kMiddleButton,
                                       WL_POINTER_BUTTON_STATE_PRESSED);
        zwlr_virtual_pointer_v1_frame(pointer);
        zwlr_virtual_pointer_v1_button(pointer, ++time, kMiddleButton,
                                       WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(pointer);
      }
    }
    if (wl_display_roundtrip(display) < 0) {
      return 1;
    }
    std::printf("done\n");
    std::fflush(stdout);
  }
  wl_display_disconnect(display);
  return 0;
}
