/*
 * Finds an option's value in one pass over the arguments.
 */
#include "app/qt_option.h"

#include <cstring>

namespace app {

const char* QtOptionValue(int argc, char* argv[], const char* name) {
  const char* value = nullptr;
  // Stops before the last argument, which has no value after it.
  for (int i = 1; i + 1 < argc; ++i) {
    const char* option = argv[i];
    if (std::strncmp(option, "--", 2) == 0) {
      ++option;
    }
    if (option[0] == '-' && std::strcmp(option + 1, name) == 0) {
      value = argv[++i];
    }
  }
  return value;
}

}  // namespace app
