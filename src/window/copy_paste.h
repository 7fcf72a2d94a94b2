#pragma once

#include <QClipboard>
#include <QtGlobal>

#include "calc/form1.h"

namespace window {

class DisplayBox;

// Whether the display has something to copy: a selection, or a shown value (not the banner).
bool CanCopyFromDisplay(const DisplayBox& display);

// What the display's selection offers other programs, on the clipboard and as the primary
// selection: a selection of the whole shown value as the plain number below, any other exactly
// as it stands.
QString OfferedSelection(const DisplayBox& display);

// Puts on the clipboard the display's selection as OfferedSelection gives it or, with nothing
// selected, the shown value as a plain number that other programs read, with the decimal
// separator of the user's locale ("- 3" → "-3", " 12.5" → "12,5" under a German locale). With
// neither, the clipboard keeps what it had.
void CopyFromDisplay(const DisplayBox& display);

// Pastes the clipboard, or the primary selection, as the number being typed, reading it by the
// user's locale; beeps when it holds no number and, given the display, says so there for a few
// seconds, with what it held underneath. `input_time` is the time of the key or click that asked
// (0: not known).
void PasteIntoForm(calc::Form1& form, QClipboard::Mode mode, DisplayBox* display = nullptr,
                   quint64 input_time = 0);

}  // namespace window
