#pragma once

#include <QString>
#include <QStringList>

namespace app {

// How the command line meets the system it runs on: the arguments as the system hands them, and
// where the answers and the errors go. command_line_stdio.cpp writes them through the C streams
// in the locale's encoding; command_line_windows.cpp to a console, a file or a pipe, and in a
// message box where the program has none of them.

QStringList ProgramArguments(int argc, char* argv[]);

// Gives the answer to --help or --version whole and returns the exit status: 0, or 1 where it
// could not be written, after a line on stderr that names write_error and the reason.
int GiveAnswer(const QString& text, const QString& write_error);

// Tells of a wrong command line: the error and a hint where to read more.
void RefuseCommandLine(const QString& error, const QString& hint);

}  // namespace app
