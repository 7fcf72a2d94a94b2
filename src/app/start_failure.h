#pragma once

class QString;

namespace app {

// When no display is named at all, neither in the environment nor by -display or -platform on
// the command line, says so in one line on stderr and returns false.
bool CheckDisplayNamed(int argc, char* argv[]);

// From WatchStart to EndStartWatch, around the construction of QApplication: when Qt cannot open
// the display it was given, the program ends with status 1 and one line of its own that names
// that display, in place of Qt's abort and its advice to reinstall. Qt's own lines before it are
// still printed. After EndStartWatch, losing the X server ends the program the same way, with a
// line that names the display.
void WatchStart(int argc, char* argv[]);
void EndStartWatch();

// Where the one line of a failure to start goes: stderr unless told otherwise, as where the
// program has no stderr to write to.
void ReportStartFailureWith(void (*report)(const QString& line));

}  // namespace app
