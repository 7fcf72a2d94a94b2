#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// Starts argv[1] with the rest of argv as its arguments, its standard output to /dev/null: the
// program's own output would hold up whoever reads the clock's. The child's pid, or -1 with the
// reason on stderr, named for the clock (`who`).
inline pid_t StartQuietChild(char* argv[], const char* who) {
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    execv(argv[1], argv + 1);
    std::perror((std::string(who) + ": exec").c_str());
    _exit(127);
  }
  if (child < 0) {
    std::perror((std::string(who) + ": fork").c_str());
  }
  return child;
}
