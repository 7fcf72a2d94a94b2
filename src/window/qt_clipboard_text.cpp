#include <QGuiApplication>

#include "window/clipboard_text.h"

namespace window {

// Without a reader of our own, Qt reads the clipboard whole and waits for it as long as Qt does;
// a text that is too long is refused after reading, all the same. Qt asks with its own time.
ClipboardText ReadClipboardText(QClipboard::Mode mode, qsizetype longest, quint64 /*input_time*/) {
  return Bounded(QGuiApplication::clipboard()->text(mode), longest);
}

}  // namespace window
