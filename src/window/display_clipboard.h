#pragma once

#include <QClipboard>

#include "calc/form1.h"

namespace window {

class DisplayBox;

// Whether the display has something to copy: a selection, or a shown value (not the banner).
bool CanCopyFromDisplay(const DisplayBox& display);

// Puts on the clipboard the display's selection exactly as it stands or, with nothing selected,
// the shown value as a plain number ("- 3" → "-3") that other programs read. With neither, the
// clipboard keeps what it had.
void CopyFromDisplay(const DisplayBox& display);

// Pastes the clipboard, or the primary selection, as the number being typed; beeps when it holds
// no number.
void PasteIntoForm(calc::Form1& form, QClipboard::Mode mode);

}  // namespace window
