#pragma once

#include <QClipboard>
#include <QString>
#include <QtGlobal>

namespace window {

// The text on the clipboard or in the primary selection, when it is at most `longest`
// characters long. A longer text is not read (`too_long`), and another program's clipboard under
// X11 gets at most a second to answer: a huge or slow clipboard never holds up the window.
struct ClipboardText {
  QString text;
  bool too_long = false;
};

// `input_time` is the time of the key or click that asks for the text, as its event gives it
// (0: not known; the time is then asked of the X server).
ClipboardText ReadClipboardText(QClipboard::Mode mode, qsizetype longest, quint64 input_time = 0);

}  // namespace window
