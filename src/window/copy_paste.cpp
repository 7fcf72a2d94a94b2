#include "window/copy_paste.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <QToolTip>

#include "calc/pasted_number.h"
#include "calc/plain_number.h"
#include "window/clipboard_text.h"
#include "window/display_box.h"

namespace window {
namespace {

// Longer texts are refused unread: no number of the calculator's is this long.
constexpr qsizetype kLongestPaste = 1000;
constexpr int kRefusalShownMs = 3000;

// The decimal separator of the user's numeric locale, as the clipboard's other side writes it.
char DecimalSeparator() { return QLocale::system().decimalPoint() == "," ? ',' : '.'; }

std::optional<std::string> ShownValue(const DisplayBox& display) {
  return calc::PlainNumber(display.text().toStdString(), DecimalSeparator());
}

void ShowRefusal(DisplayBox& display, QClipboard::Mode mode) {
  const QString text = mode == QClipboard::Selection ? QString("Keine Zahl in der Auswahl")
                                                     : QString("Keine Zahl in der Zwischenablage");
  // Once the events of the paste are done with: a context menu that closes after its entry
  // would take a tooltip shown now with it.
  QTimer::singleShot(0, &display, [&display, text] {
    QToolTip::showText(display.mapToGlobal(QPoint(0, display.height())), text, &display, {},
                       kRefusalShownMs);
  });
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

void PasteIntoForm(calc::Form1& form, QClipboard::Mode mode, DisplayBox* display,
                   quint64 input_time) {
  const bool ours = OwnsClipboardText(mode);
  const ClipboardText pasted = ReadClipboardText(mode, kLongestPaste, input_time);
  const auto plain = pasted.too_long
                         ? std::nullopt
                         : calc::ReadPastedNumber(pasted.text.toStdString(), DecimalSeparator(),
                                                  ours ? calc::PasteOrigin::kThisProgram
                                                       : calc::PasteOrigin::kOtherProgram);
  if (!plain || !form.PasteNumber(*plain)) {
    QApplication::beep();
    if (display != nullptr) {
      ShowRefusal(*display, mode);
    }
  }
}

}  // namespace window
