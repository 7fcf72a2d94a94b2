#pragma once

namespace app {

// Holds, until the program ends, the mutex of ZIFFERLO_RUNNING_MUTEX's name in the session: the
// installer and the uninstaller look for it, since they can neither replace nor remove the files
// of a running program.
void MarkRunning();

}  // namespace app
