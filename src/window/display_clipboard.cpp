/*
 * Copies out of the display and pastes into the form: copying takes the selection first and the
 * shown value second, pasting hands the form a read bounded by kLongestPaste.
 */
#include "window/display_clipboard.h"

#include <QApplication>

#include "calc/plain_number.h"
#include "window/bounded_clipboard.h"
#include "window/display_box.h"

namespace window {
namespace {

// Longer texts are refused unread: no number of the calculator's is this long.
constexpr qsizetype kLongestPaste = 1000;

// Empty when the text gives no plain number, so a caller needs no test of its own for the banner.
std::optional<std::string> ShownValue(const DisplayBox& display) {
  return calc::PlainNumber(display.text().toStdString());
}

}  // namespace

bool CanCopyFromDisplay(const DisplayBox& display) {
  return display.hasSelectedText() || ShownValue(display).has_value();
}

void CopyFromDisplay(const DisplayBox& display) {
  if (display.hasSelectedText()) {
    QApplication::clipboard()->setText(display.selectedText());
  } else if (const auto value = ShownValue(display)) {
    QApplication::clipboard()->setText(QString::fromStdString(*value));
  }
}

void PasteIntoForm(calc::Form1& form, QClipboard::Mode mode) {
  const ClipboardText pasted = ReadClipboardText(mode, kLongestPaste);
  // The length is tested first, so a text marked too long never reaches the form.
  if (pasted.too_long || !form.PasteNumber(pasted.text.toStdString())) {
    QApplication::beep();
  }
}

}  // namespace window
