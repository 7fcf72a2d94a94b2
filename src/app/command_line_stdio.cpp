#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/command_line_system.h"

namespace app {
namespace {

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

QStringList ProgramArguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  return arguments;
}

// An answer that could not be written whole fails, with the reason, as GNU programs fail.
int GiveAnswer(const QString& text, const QString& write_error) {
  errno = 0;
  Print(stdout, text);
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
    return 0;
  }
  const int error = errno;
  QString line = "zifferlo: " + write_error;
  if (error != 0) {
    line += ": " + QString::fromLocal8Bit(std::strerror(error));
  }
  Print(stderr, line + '\n');
  return 1;
}

void RefuseCommandLine(const QString& error, const QString& hint) {
  Print(stderr, QString("zifferlo: %1\n%2\n").arg(error, hint));
}

}  // namespace app
