#pragma once

namespace app {

// Gives the running application the names the desktop knows it by (title, version, the desktop
// entry's id) and Qt's own German strings. Called once the QApplication exists.
void SetUpApplication();

}  // namespace app
