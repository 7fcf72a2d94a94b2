#pragma once

namespace app {

// Loads Qt's own German strings (context menus, standard buttons), built into the program,
// whatever the locale: the window is German throughout.
void UseQtGermanStrings();

}  // namespace app
