// map_clock for sway: starts a program and prints its process id and the milliseconds from exec
// to the moment sway maps its first window, which sway tells its IPC clients as a window event
// "new" with the window's process id. It subscribes before it starts the program, so no map is
// missed and the clock starts right before the exec. The program is left running.
// The socket is $SWAYSOCK. The event is read by hand rather than with a JSON library: the clock
// needs two numbers of it and links nothing but the C library, so that it costs the same
// whatever is measured.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "quiet_child.h"

namespace {

constexpr std::string_view kMagic = "i3-ipc";
constexpr std::uint32_t kSubscribe = 2;
constexpr std::uint32_t kWindowEvent = 0x80000003;
constexpr int kTimeoutMs = 30000;

bool send_message(int socket, std::uint32_t type, std::string_view payload) {
  std::string message(kMagic);
  const auto length = static_cast<std::uint32_t>(payload.size());
  message.append(reinterpret_cast<const char*>(&length), sizeof length);
  message.append(reinterpret_cast<const char*>(&type), sizeof type);
  message.append(payload);
  return write(socket, message.data(), message.size()) == static_cast<ssize_t>(message.size());
}

bool read_exactly(int socket, char* buffer, std::size_t size) {
  pollfd readable{socket, POLLIN, 0};
  while (size > 0) {
    if (poll(&readable, 1, kTimeoutMs) <= 0) {
      return false;
    }
    const ssize_t got = read(socket, buffer, size);
    if (got <= 0) {
      return false;
    }
    buffer += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// One message: its type and payload; false when the socket ends or stays silent too long.
bool read_message(int socket, std::uint32_t& type, std::string& payload) {
  std::array<char, kMagic.size() + 2 * sizeof(std::uint32_t)> header{};
  if (!read_exactly(socket, header.data(), header.size())) {
    return false;
  }
  std::uint32_t length = 0;
  std::memcpy(&length, header.data() + kMagic.size(), sizeof length);
  std::memcpy(&type, header.data() + kMagic.size() + sizeof length, sizeof type);
  payload.resize(length);
  return read_exactly(socket, payload.data(), length);
}

// The text after "key": with the blanks json-c puts around the colon skipped.
std::string_view value_of(std::string_view json, std::string_view key) {
  const std::string quoted = "\"" + std::string(key) + "\"";
  const std::size_t at = json.find(quoted);
  if (at == std::string_view::npos) {
    return {};
  }
  std::string_view rest = json.substr(at + quoted.size());
  const std::size_t value = rest.find_first_not_of(" \t\n:");
  return value == std::string_view::npos ? std::string_view{} : rest.substr(value);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fputs("usage: sway_map_clock PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  const char* path = std::getenv("SWAYSOCK");
  sockaddr_un address{};
  if (path == nullptr || std::strlen(path) >= sizeof address.sun_path) {
    std::fputs("sway_map_clock: SWAYSOCK names no socket\n", stderr);
    return 1;
  }
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path);
  const int ipc = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (ipc < 0 || connect(ipc, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    std::perror("sway_map_clock: connect");
    return 1;
  }
  std::uint32_t type = 0;
  std::string payload;
  if (!send_message(ipc, kSubscribe, R"(["window"])") || !read_message(ipc, type, payload) ||
      value_of(payload, "success").substr(0, 4) != "true") {
    std::fputs("sway_map_clock: sway refused the subscription\n", stderr);
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = StartQuietChild(argv, "sway_map_clock");
  if (child < 0) {
    return 1;
  }

  const std::string pid = std::to_string(child);
  while (read_message(ipc, type, payload)) {
    if (type != kWindowEvent || value_of(payload, "change").substr(0, 5) != "\"new\"") {
      continue;
    }
    const std::string_view owner = value_of(payload, "pid");
    if (owner.substr(0, pid.size()) == pid &&
        owner.substr(pid.size()).find_first_of("0123456789") != 0) {
      const std::chrono::duration<double, std::milli> elapsed =
          std::chrono::steady_clock::now() - start;
      std::printf("%d %.2f\n", static_cast<int>(child), elapsed.count());
      return 0;
    }
  }
  std::fputs("sway_map_clock: no window was mapped in time\n", stderr);
  return 1;
}
