#pragma once

class QMessageBox;

namespace window {

// Rings the bell at each key typed into the message box that the box does not take, so that
// keys typed ahead into it are not lost unheard. The box takes Return, Enter, Escape and Space,
// its buttons' mnemonics (with Alt or without, as QMessageBox does), its copy keys and the keys
// that move its focus; a modifier pressed alone is no key typed. The box itself works as before:
// every key still reaches it.
void BeepAtKeysItIgnores(QMessageBox& box);

}  // namespace window
