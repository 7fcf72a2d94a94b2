/*
 * Carries numbers between the display and the clipboard or primary selection. On the way out, the
 * display's text is rewritten with the locale's decimal separator if it reads as a number. On the
 * way in, text is read up to a length limit and handed to the form, whose answer decides between a
 * silent success and a beep with a tooltip. Nothing is kept between calls: the locale is asked
 * again each time.
 */
#include "window/copy_paste.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <QToolTip>

#include "calc/form1.h"
#include "calc/plain_number.h"
#include "calc/refused_paste.h"
#include "clipboard/clipboard_text.h"
#include "window/display_box.h"

namespace window {
namespace {

constexpr int kRefusalShownMs = 3000;

// The decimal separator of the user's numeric locale, as the clipboard's other side writes it.
char DecimalSeparator() { return QLocale::system().decimalPoint() == "," ? ',' : '.'; }

// Its currency's symbol: a price in it is written by the locale's own conventions.
std::string DesktopCurrency() { return QLocale::system().currencySymbol().toStdString(); }

// CanCopyFromDisplay and CopyFromDisplay both ask this, so they agree on when there is a value to
// copy.
std::optional<std::string> ShownValue(const DisplayBox& display) {
  return calc::PlainNumber(display.text().toStdString(), DecimalSeparator());
}

void ShowRefusal(DisplayBox& display, QClipboard::Mode mode,
                 const clipboard::ClipboardText& pasted) {
  // The first flag set wins; kText is left for text that was read but that the form did not take
  // as a number.
  const auto content = pasted.no_text     ? calc::RefusedContent::kNoText
                       : pasted.too_long  ? calc::RefusedContent::kTooLong
                       : pasted.no_answer ? calc::RefusedContent::kNoAnswer
                                          : calc::RefusedContent::kText;
  const QString text =
      (mode == QClipboard::Selection ? QString("Keine Zahl in der Auswahl:\n")
                                     : QString("Keine Zahl in der Zwischenablage:\n")) +
      QString::fromStdString(calc::DescribeRefusedPaste(content, pasted.text.toStdString()));
  // Once the events of the paste are done with: a context menu that closes after its entry
  // would take a tooltip shown now with it.
  QTimer::singleShot(0, &display, [&display, text] {
    // The display is also the timer's context object: if it is destroyed first, Qt drops the call,
    // so the captured reference is not used after its end.
    QToolTip::showText(display.mapToGlobal(QPoint(0, display.height())), text, &display, {},
                       kRefusalShownMs);
  });
}

}  // namespace

bool CanCopyFromDisplay(const DisplayBox& display) {
  return display.hasSelectedText() || ShownValue(display).has_value();
}

QString OfferedSelection(const DisplayBox& display) {
  // In " 12.5" under a German locale, a selected "2.5" is only part of the value and keeps its
  // point.
  const auto plain = calc::PlainSelection(display.text().toStdString(),
                                          display.selectedText().toStdString(), DecimalSeparator());
  return plain ? QString::fromStdString(*plain) : display.selectedText();
}

void CopyFromDisplay(const DisplayBox& display) {
  if (display.hasSelectedText()) {
    QApplication::clipboard()->setText(OfferedSelection(display));
  } else if (const auto value = ShownValue(display)) {
    QApplication::clipboard()->setText(QString::fromStdString(*value));
  }
}

void PasteIntoForm(calc::Form1& form, QClipboard::Mode mode, DisplayBox* display,
                   quint64 input_time) {
  const auto origin = clipboard::OwnsClipboardText(mode) ? calc::PasteOrigin::kThisProgram
                                                         : calc::PasteOrigin::kOtherProgram;
  const clipboard::ClipboardText pasted =
      clipboard::ReadClipboardText(mode, static_cast<qsizetype>(calc::kLongestPaste), input_time);
  // PasteNumber is both test and action: it runs only after a read with no flag set, and true
  // means the paste is done.
  if (pasted.too_long || pasted.no_text || pasted.no_answer ||
      !form.PasteNumber(pasted.text.toStdString(), DecimalSeparator(), origin, DesktopCurrency())) {
    QApplication::beep();
    if (display != nullptr) {
      ShowRefusal(*display, mode, pasted);
    }
  }
}

}  // namespace window
