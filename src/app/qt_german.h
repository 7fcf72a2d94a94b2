#pragma once

namespace app {

// Loads Qt's own German strings (context menus, standard buttons) whatever the locale: the
// window is German throughout. Without the translation installed, Qt's English ones stay.
void UseQtGermanStrings();

}  // namespace app
