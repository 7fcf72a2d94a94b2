#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <string_view>
#include <utility>

namespace clipboard {

// The text on the clipboard or in the primary selection, when it is at most `longest`
// characters long. A longer text is not read (`too_long`), and another program's clipboard under
// X11 gets at most a second to answer: a huge or slow clipboard never holds up the window.
struct ClipboardText {
  QString text;
  bool too_long = false;
  bool no_text = false;  // nothing offered as text: no owner, or an owner without a text target
  // The owner's answer was closed before anything was written (a compositor that serves only the
  // offer it made last does so); which reader is asked then is ReadClipboardText's to decide.
  bool closed_unwritten = false;
  bool no_answer = false;  // the owner wrote nothing within the bound, or was not asked again
};

// An owner that never answered: nothing to paste, and said so.
inline ClipboardText NoAnswer() {
  ClipboardText text;
  text.no_answer = true;
  return text;
}

// `input_time` is the time of the key or click that asks for the text, as its event gives it
// (0: not known; the time is then asked of the X server). Which reader serves the paste is
// decided here alone: this program's own text through Qt, another program's through the bounded
// reader of the platform where there is one, through Qt where there is none.
ClipboardText ReadClipboardText(QClipboard::Mode mode, qsizetype longest, quint64 input_time = 0);

// The text, or none and `too_long` when it is longer than `longest` characters.
inline ClipboardText Bounded(QString text, qsizetype longest) {
  if (text.size() > longest) {
    return {{}, true};
  }
  return {std::move(text), false};
}

// The bytes another program sent as its text, Latin-1 or UTF-8 as it said, bounded as above. Some
// programs end their text with a NUL byte, which is no part of it.
inline ClipboardText DecodedText(std::string_view bytes, bool latin1, qsizetype longest) {
  if (bytes.ends_with('\0')) {
    bytes.remove_suffix(1);
  }
  const auto size = static_cast<qsizetype>(bytes.size());
  return Bounded(
      latin1 ? QString::fromLatin1(bytes.data(), size) : QString::fromUtf8(bytes.data(), size),
      longest);
}

// Whether the clipboard or the selection is this program's own.
inline bool OwnsClipboardText(QClipboard::Mode mode) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
}

}  // namespace clipboard
