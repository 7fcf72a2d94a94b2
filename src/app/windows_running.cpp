#include "app/windows_running.h"

#include <windows.h>

namespace app {

void MarkRunning() {
  // Never closed: the process's end closes it. A second Zifferlo opens the same one, which is
  // just as good a mark.
  (void)CreateMutexW(nullptr, FALSE, ZIFFERLO_RUNNING_MUTEX);
}

}  // namespace app
