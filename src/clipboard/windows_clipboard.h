#pragma once

#include <QtGlobal>
#include <optional>

#include "clipboard/clipboard_text.h"

namespace clipboard {

// Another program's Windows clipboard, read as CF_UNICODETEXT with a second's wait at most: a
// text longer than `longest` characters is refused by its size alone, never copied into a string.
// Nothing where Qt's clipboard is not Windows' own (Qt's offscreen platform keeps one in the
// process).
std::optional<ClipboardText> ReadWindowsClipboard(qsizetype longest);

}  // namespace clipboard
