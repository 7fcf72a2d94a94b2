#pragma once

#include <QClipboard>
#include <QtGlobal>
#include <optional>

#include "clipboard/clipboard_text.h"

namespace clipboard {

// Another program's clipboard or primary selection, read on an X connection of our own, bounded
// in length and time as it arrives. Nothing when the program does not run on X11.
std::optional<ClipboardText> ReadX11Selection(QClipboard::Mode mode, qsizetype longest,
                                              quint64 input_time);

}  // namespace clipboard
