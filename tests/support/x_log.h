#pragma once

// The lines the tests' own X11 clients print for a test script to read: each one flushed at once,
// its times in milliseconds of the steady clock, which every process on the machine shares, so
// that a script can set one program's moment against another's.
#include <chrono>
#include <cstdio>
#include <string>

namespace x_log {

inline long long Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// `what`, then the time now.
inline void Say(const std::string& what) {
  std::printf("%s %lld\n", what.c_str(), Now());
  std::fflush(stdout);
}

// A window's id as xwininfo and xdotool write it.
inline std::string Hex(unsigned long id) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lx", id);
  return text;
}

}  // namespace x_log
