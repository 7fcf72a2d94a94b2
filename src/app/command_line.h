#pragma once

#include <optional>

namespace app {

// Answers --help, --version and a wrong command line before any display is opened: prints the
// answer and returns the exit status. Returns nothing when the window should start; Qt's own
// options (-platform, -style, -reverse, ...) are left in argv for QApplication.
std::optional<int> AnswerCommandLine(int& argc, char* argv[]);

}  // namespace app
