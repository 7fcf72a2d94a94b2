#pragma once

class QString;

namespace app {

// A program built for the Windows GUI subsystem has no console of its own and no stdout or stderr
// when it is double-clicked. Called first in main: where its streams lead nowhere, they are
// joined to the console of the program that started it, if any, so that --help, --version and
// the errors reach that terminal. Where there is no console either, a failure to start shows
// a message box in German that says what to do, with its one line below, which closes by itself
// after a minute, so that an unattended start ends all the same; Qt's own message box for it, which
// would wait for ever, is refused (with it any Win32 dialog box of the program's thread, of which
// Zifferlo has none, until the program shows a box of its own).
void UseParentConsole();

enum class BoxIcon { kInformation, kError };

// Shows text in a message box named Zifferlo, for where the program has no console, until OK or
// a minute has passed.
void ShowMessageBox(const QString& text, BoxIcon icon);

}  // namespace app
