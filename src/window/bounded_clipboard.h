#pragma once

#include <QClipboard>
#include <QString>

namespace window {

// The text on the clipboard or in the primary selection, when it is at most `longest`
// characters long. A longer text is not read (`too_long`), and another program's clipboard under
// X11 gets at most a second to answer: a huge or slow clipboard never holds up the window.
struct ClipboardText {
  QString text;
  bool too_long = false;
};

ClipboardText ReadClipboardText(QClipboard::Mode mode, qsizetype longest);

}  // namespace window
