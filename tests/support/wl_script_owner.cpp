// A Wayland clipboard owner scripted by its arguments, for the tests. It shows a small window to
// be given the keyboard, takes the clipboard (or with --primary the primary selection) with the
// keyboard's serial, closes the window so that the keyboard goes back, and answers each request
// for its text as told:
//   text TEXT     writes TEXT and closes the pipe
//   trickle TEXT  writes one byte of TEXT every 0.9 s, then closes the pipe
//   never         keeps the pipe open and writes nothing
//   close         closes the pipe at once, unwritten
//   huge BYTES    writes BYTES "5"s as fast as the reader takes them, then closes the pipe
//   flood COUNT   takes the selection anew COUNT times, a thousand a second, each a new source
//                 that writes "9"; prints "owner: flooded" when done
// Before the mode, --primary takes the primary selection instead, --close-first closes the pipe
// of the first request after "owner: set" unwritten and answers the others as the mode says
// (mutter asks for the selection itself as it is set, before that), and --type TYPE
// offers the text as TYPE alone ("STRING": TEXT is written as Latin-1, given in UTF-8).
// It prints "owner: set" once the compositor has the selection, "owner: asked" at each request
// and "owner: let go" when a reader closes its end of a pipe still open, and ends when another
// program takes the selection, or on SIGTERM.
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "primary-selection-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kTrickle = 900ms;
constexpr int kFloodPerSecond = 1000;
constexpr int kSide = 8;

struct Pipe {
  int fd;
  std::size_t written;
  Clock::time_point next;
};

struct Owner {
  std::string mode;
  std::string text;
  bool primary = false;
  bool close_first = false;
  std::vector<std::string> types = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING"};
  int asked = 0;
  uint32_t serial = 0;
  wl_data_device* device = nullptr;
  wl_data_source* source = nullptr;
  long flood_left = 0;
  long flooded = 0;
  Clock::time_point flood_start;
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  xdg_wm_base* shell = nullptr;
  wl_seat* seat = nullptr;
  wl_keyboard* keyboard = nullptr;
  wl_data_device_manager* manager = nullptr;
  zwp_primary_selection_device_manager_v1* primary_manager = nullptr;
  wl_surface* surface = nullptr;
  xdg_surface* shell_surface = nullptr;
  xdg_toplevel* toplevel = nullptr;
  bool set = false;
  bool told = false;
  bool done = false;
  std::vector<Pipe> pipes;
};

void Asked(Owner& owner, int fd) {
  std::printf("owner: asked\n");
  std::fflush(stdout);
  if (owner.mode == "close" || (owner.close_first && owner.told && ++owner.asked == 1)) {
    close(fd);
    return;
  }
  fcntl(fd, F_SETFL, O_NONBLOCK);
  owner.pipes.push_back({fd, 0, Clock::now()});
}

// Latin-1 for STRING: the characters of TEXT, given in UTF-8, below U+0100.
std::string Latin1(const std::string& utf8) {
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte >= 0xc2 && byte <= 0xc3 && i + 1 < utf8.size()) {
      latin1 += static_cast<char>(((byte & 0x03) << 6) | (utf8[++i] & 0x3f));
    } else {
      latin1 += utf8[i];
    }
  }
  return latin1;
}

const wl_data_source_listener kSourceListener = {
    .target = [](void*, wl_data_source*, const char*) {},
    .send = [](void* data, wl_data_source*, const char*,
               int32_t fd) { Asked(*static_cast<Owner*>(data), fd); },
    // A flood's own earlier sources are cancelled as it goes.
    .cancelled =
        [](void* data, wl_data_source* source) {
          auto& owner = *static_cast<Owner*>(data);
          if (source == owner.source) {
            owner.done = true;
          } else {
            wl_data_source_destroy(source);
          }
        },
    .dnd_drop_performed = [](void*, wl_data_source*) {},
    .dnd_finished = [](void*, wl_data_source*) {},
    .action = [](void*, wl_data_source*, uint32_t) {},
};

const zwp_primary_selection_source_v1_listener kPrimarySourceListener = {
    .send = [](void* data, zwp_primary_selection_source_v1*, const char*,
               int32_t fd) { Asked(*static_cast<Owner*>(data), fd); },
    .cancelled = [](void* data,
                    zwp_primary_selection_source_v1*) { static_cast<Owner*>(data)->done = true; },
};

wl_data_source* NewSource(Owner& owner) {
  auto* source = wl_data_device_manager_create_data_source(owner.manager);
  wl_data_source_add_listener(source, &kSourceListener, &owner);
  for (const std::string& type : owner.types) {
    wl_data_source_offer(source, type.c_str());
  }
  return source;
}

// Takes the selection anew as many times as are due since the flood began.
void Flood(Owner& owner) {
  const auto since =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - owner.flood_start);
  const long due =
      std::min(owner.flood_left, since.count() * kFloodPerSecond / 1000 - owner.flooded);
  for (long i = 0; i < due; ++i) {
    owner.source = NewSource(owner);
    wl_data_device_set_selection(owner.device, owner.source, owner.serial);
  }
  owner.flooded += due;
  owner.flood_left -= due;
  if (due > 0 && owner.flood_left == 0) {
    std::printf("owner: flooded\n");
    std::fflush(stdout);
  }
}

void TakeSelection(Owner& owner, uint32_t serial) {
  if (owner.primary) {
    auto* device =
        zwp_primary_selection_device_manager_v1_get_device(owner.primary_manager, owner.seat);
    auto* source = zwp_primary_selection_device_manager_v1_create_source(owner.primary_manager);
    zwp_primary_selection_source_v1_add_listener(source, &kPrimarySourceListener, &owner);
    for (const std::string& type : owner.types) {
      zwp_primary_selection_source_v1_offer(source, type.c_str());
    }
    zwp_primary_selection_device_v1_set_selection(device, source, serial);
  } else {
    owner.device = wl_data_device_manager_get_data_device(owner.manager, owner.seat);
    owner.source = NewSource(owner);
    wl_data_device_set_selection(owner.device, owner.source, serial);
  }
  owner.serial = serial;
  owner.set = true;
  // The window has done its part: the keyboard goes back to the window that had it.
  xdg_toplevel_destroy(owner.toplevel);
  xdg_surface_destroy(owner.shell_surface);
  wl_surface_destroy(owner.surface);
}

const wl_keyboard_listener kKeyboardListener = {
    .keymap = [](void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); },
    .enter =
        [](void* data, wl_keyboard*, uint32_t serial, wl_surface*, wl_array*) {
          auto& owner = *static_cast<Owner*>(data);
          if (!owner.set) {
            TakeSelection(owner, serial);
          }
        },
    .leave = [](void*, wl_keyboard*, uint32_t, wl_surface*) {},
    .key = [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .modifiers = [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .repeat_info = [](void*, wl_keyboard*, int32_t, int32_t) {},
};

const wl_seat_listener kSeatListener = {
    .capabilities =
        [](void* data, wl_seat* seat, uint32_t capabilities) {
          auto& owner = *static_cast<Owner*>(data);
          if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0 && owner.keyboard == nullptr) {
            owner.keyboard = wl_seat_get_keyboard(seat);
            wl_keyboard_add_listener(owner.keyboard, &kKeyboardListener, &owner);
          }
        },
    .name = [](void*, wl_seat*, const char*) {},
};

const xdg_wm_base_listener kShellListener = {
    .ping = [](void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); },
};

const xdg_surface_listener kShellSurfaceListener = {
    .configure =
        [](void* data, xdg_surface* shell_surface, uint32_t serial) {
          auto& owner = *static_cast<Owner*>(data);
          xdg_surface_ack_configure(shell_surface, serial);
          if (owner.set) {
            return;
          }
          const int stride = kSide * 4;
          const int size = stride * kSide;
          const int fd = memfd_create("owner", MFD_CLOEXEC);
          if (fd < 0 || ftruncate(fd, size) != 0) {
            return;
          }
          wl_shm_pool* pool = wl_shm_create_pool(owner.shm, fd, size);
          wl_buffer* buffer =
              wl_shm_pool_create_buffer(pool, 0, kSide, kSide, stride, WL_SHM_FORMAT_XRGB8888);
          wl_shm_pool_destroy(pool);
          close(fd);
          wl_surface_attach(owner.surface, buffer, 0, 0);
          wl_surface_commit(owner.surface);
        },
};

const xdg_toplevel_listener kToplevelListener = {
    .configure = [](void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {},
    .close = [](void*, xdg_toplevel*) {},
    .configure_bounds = [](void*, xdg_toplevel*, int32_t, int32_t) {},
    .wm_capabilities = [](void*, xdg_toplevel*, wl_array*) {},
};

const wl_registry_listener kRegistryListener = {
    .global =
        [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
          auto& owner = *static_cast<Owner*>(data);
          const std::string_view offered = interface;
          auto bind = [&](const wl_interface* kind) {
            return wl_registry_bind(registry, name, kind, 1);
          };
          if (offered == wl_compositor_interface.name) {
            owner.compositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface));
          } else if (offered == wl_shm_interface.name) {
            owner.shm = static_cast<wl_shm*>(bind(&wl_shm_interface));
          } else if (offered == xdg_wm_base_interface.name) {
            owner.shell = static_cast<xdg_wm_base*>(bind(&xdg_wm_base_interface));
          } else if (offered == wl_seat_interface.name && owner.seat == nullptr) {
            owner.seat = static_cast<wl_seat*>(bind(&wl_seat_interface));
          } else if (offered == wl_data_device_manager_interface.name) {
            owner.manager =
                static_cast<wl_data_device_manager*>(bind(&wl_data_device_manager_interface));
          } else if (offered == zwp_primary_selection_device_manager_v1_interface.name) {
            owner.primary_manager = static_cast<zwp_primary_selection_device_manager_v1*>(
                bind(&zwp_primary_selection_device_manager_v1_interface));
          }
        },
    .global_remove = [](void*, wl_registry*, uint32_t) {},
};

// Writes what is due on each pipe; gives the milliseconds until the next byte is due (-1: none).
int Serve(Owner& owner) {
  int wait = -1;
  const auto now = Clock::now();
  for (auto pipe = owner.pipes.begin(); pipe != owner.pipes.end();) {
    bool finished = false;
    if (owner.mode == "text" || owner.mode == "flood") {
      const std::string text = owner.mode == "flood" ? std::string("9") : owner.text;
      const ssize_t written = write(pipe->fd, text.data(), text.size());
      static_cast<void>(written);
      finished = true;
    } else if (owner.mode == "huge") {
      static const std::string kPiece(std::size_t{1} << 16, '5');
      const std::size_t total = std::stoul(owner.text);
      ssize_t written = 0;
      while (pipe->written < total &&
             (written = write(pipe->fd, kPiece.data(),
                              std::min(kPiece.size(), total - pipe->written))) > 0) {
        pipe->written += static_cast<std::size_t>(written);
      }
      finished = pipe->written >= total || (written < 0 && errno != EAGAIN);
    } else if (owner.mode == "trickle") {
      if (pipe->next <= now) {
        finished = pipe->written == owner.text.size() ||
                   write(pipe->fd, owner.text.data() + pipe->written, 1) != 1;
        ++pipe->written;
        pipe->next = now + kTrickle;
      }
      const auto due =
          std::chrono::duration_cast<std::chrono::milliseconds>(pipe->next - now).count();
      wait = wait < 0 ? static_cast<int>(due) : std::min(wait, static_cast<int>(due));
    }
    if (finished) {
      close(pipe->fd);
      pipe = owner.pipes.erase(pipe);
    } else {
      ++pipe;
    }
  }
  return wait;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  Owner owner;
  int arg = 1;
  for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; ++arg) {
    if (std::strcmp(argv[arg], "--primary") == 0) {
      owner.primary = true;
    } else if (std::strcmp(argv[arg], "--close-first") == 0) {
      owner.close_first = true;
    } else if (std::strcmp(argv[arg], "--type") == 0 && arg + 1 < argc) {
      owner.types = {argv[++arg]};
    } else {
      break;
    }
  }
  if (arg >= argc) {
    std::fprintf(stderr,
                 "usage: wl_script_owner [--primary] [--close-first] [--type TYPE] "
                 "text|trickle|never|close|huge|flood [TEXT|BYTES|COUNT]\n");
    return 2;
  }
  owner.mode = argv[arg++];
  owner.text = arg < argc ? argv[arg] : "";
  if (owner.types.size() == 1 && owner.types.front() == "STRING") {
    owner.text = Latin1(owner.text);
  }
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "wl_script_owner: no Wayland display\n");
    return 1;
  }
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &owner);
  wl_display_roundtrip(display);
  if (owner.compositor == nullptr || owner.shm == nullptr || owner.shell == nullptr ||
      owner.seat == nullptr || owner.manager == nullptr ||
      (owner.primary && owner.primary_manager == nullptr)) {
    std::fprintf(stderr, "wl_script_owner: the compositor lacks a global this owner needs\n");
    return 1;
  }
  xdg_wm_base_add_listener(owner.shell, &kShellListener, &owner);
  wl_seat_add_listener(owner.seat, &kSeatListener, &owner);
  owner.surface = wl_compositor_create_surface(owner.compositor);
  owner.shell_surface = xdg_wm_base_get_xdg_surface(owner.shell, owner.surface);
  xdg_surface_add_listener(owner.shell_surface, &kShellSurfaceListener, &owner);
  owner.toplevel = xdg_surface_get_toplevel(owner.shell_surface);
  xdg_toplevel_add_listener(owner.toplevel, &kToplevelListener, &owner);
  xdg_toplevel_set_title(owner.toplevel, "wl_script_owner");
  wl_surface_commit(owner.surface);

  while (!owner.done) {
    if (owner.set && !owner.told) {
      wl_display_roundtrip(display);
      std::printf("owner: set\n");
      std::fflush(stdout);
      owner.told = true;
      if (owner.mode == "flood") {
        owner.flood_left = std::stol(owner.text);
        owner.flood_start = Clock::now();
      }
    }
    int wait = Serve(owner);
    if (owner.flood_left > 0) {
      Flood(owner);
      wait = 1;
    }
    wl_display_flush(display);
    // A pipe whose reader let go of it shows an error; a huge text is written as room comes.
    std::vector<pollfd> watched{{wl_display_get_fd(display), POLLIN, 0}};
    for (const Pipe& pipe : owner.pipes) {
      watched.push_back({pipe.fd, static_cast<short>(owner.mode == "huge" ? POLLOUT : 0), 0});
    }
    if (poll(watched.data(), watched.size(), wait) <= 0) {
      continue;
    }
    for (std::size_t i = watched.size() - 1; i > 0; --i) {
      if ((watched[i].revents & (POLLERR | POLLHUP)) != 0) {
        std::printf("owner: let go\n");
        std::fflush(stdout);
        close(owner.pipes[i - 1].fd);
        owner.pipes.erase(owner.pipes.begin() + static_cast<std::ptrdiff_t>(i - 1));
      }
    }
    if ((watched[0].revents & POLLIN) != 0 && wl_display_dispatch(display) < 0) {
      break;
    }
  }
  wl_display_disconnect(display);
  return 0;
}
