#include "calc/form1.h"

#include <cmath>

#include "calc/number_text.h"
#include "calc/pasted_number.h"
#include "calc/written_out.h"

namespace calc {
namespace {

constexpr const char* kDivisionByZero = "Fehler: Division durch Null!";
constexpr const char* kOverflow = "Fehler: Überlauf!";

}  // namespace

Form1::Form1(Form1View& view) : View(view) {}

void Form1::Command1_Click(std::int16_t Index) {
  const auto key = KeyAt(KeyGroup::kCommand1, Index);
  if (!key) {
    return;
  }
  if (*key != Key::kSign && StartNewEntry) {
    StartNewEntry = false;
    EntryText.clear();
    View.SetDisplayText(EntryText);
    TypedKeys.Begin();
  }
  // The sign key on a shown result negates it but types nothing into an entry.
  const bool typing = !StartNewEntry;
  const std::string text_before = EntryText;
  const bool decimal_before = DecimalEntered;
  TypeNumberKey(*key);
  if (typing) {
    TypedKeys.Remember(text_before, decimal_before, EntryText, DecimalEntered);
  }
}

void Form1::TypeNumberKey(Key key) {
  if (key == Key::kSign) {
    NegateEntry();
    RefreshDisplay();
    return;
  }
  if (key == Key::kDecimalPoint) {
    AppendDecimalPoint();
    View.SetDisplayText(EntryText);
    return;
  }
  // The other number keys are the digits, each at the index of its value.
  const bool below_range = !AppendDigit(IndexOf(key));
  if (key == Key::kDigit0 || below_range) {
    // A typed zero stays visible as typed ("5.0", "000") until the next key that rebuilds; so
    // do the zeros of a fraction too small for any further digit to count.
    View.SetDisplayText(EntryText);
    return;
  }
  RefreshDisplay();
}

bool Form1::AppendDigit(std::int16_t digit) {
  // The 0 key appends a bare "0"; the others append the digit as written, with its blank. An
  // entry shown in exponent form is written out first, so that the digit joins the number's
  // digits and not the exponent's.
  const std::string piece = digit == 0 ? "0" : WriteNumber(digit);
  const std::string digits = WrittenOut(EntryText);
  const double value = ReadNumber(digits + piece);
  // A digit that would carry the entry beyond the range of a double is not taken.
  if (std::isinf(value)) {
    return true;
  }
  // Nor is one so far below it that the entry would read as zero: the rebuild would drop the
  // typed point and zeros, and the next digit would start a different number. A typed zero
  // keeps a zero entry zero.
  if (value == 0.0 && (digit != 0 || ReadNumber(EntryText) != 0.0)) {
    return false;
  }
  EntryText = digits + piece;
  // Written out, a small number has a point, and a second one would end what the next digit
  // reads.
  DecimalEntered = DecimalEntered || digits.find('.') != std::string::npos;
  return true;
}

void Form1::AppendDecimalPoint() {
  if (DecimalEntered) {
    return;
  }
  DecimalEntered = true;
  if (EntryText.empty()) {
    EntryText = "0.";
  } else {
    EntryText += ".";
  }
}

void Form1::NegateEntry() {
  // Subtracting from zero keeps a zero entry positive.
  EntryText = WriteNumber(0.0 - ReadNumber(EntryText));
}

void Form1::RefreshDisplay() {
  const double value = ReadNumber(EntryText);
  const std::string sign = value < 0.0 ? "-" : "";
  const std::string magnitude = WriteNumber(std::fabs(value));
  // WriteNumber leaves out the zero before the point; the display puts it back. Whether the
  // magnitude is below one is read off the digits written, not the value: 0.9999999999999999
  // writes as " 1", and a zero before it would show "0 1".
  const double scaled = ReadNumber(magnitude) * 10.0;
  const std::string zero = scaled > 0.0 && scaled < 10.0 ? "0" : "";
  EntryText = sign + zero + magnitude;
  View.SetDisplayText(EntryText);
}

void Form1::DeleteLastKey() {
  if (!TypedKeys.TakeBackLast(EntryText, DecimalEntered)) {
    return;
  }
  if (TypedKeys.Empty()) {
    Click(*this, Key::kClearEntry);
    return;
  }
  // The text the remaining keys left, as the last of them showed it: a typed trailing zero or
  // point stays.
  View.SetDisplayText(EntryText);
}

bool Form1::PasteNumber(std::string_view text, char decimal_separator, PasteOrigin origin,
                        std::string_view desktop_currency) {
  const auto plain = ReadPastedNumber(text, decimal_separator, origin, desktop_currency);
  if (!plain) {
    return false;
  }
  // A new, empty entry begins, as with the first digit after "=", and the pasted number is its
  // one key.
  StartNewEntry = false;
  TypedKeys.Begin();
  EntryText = *plain;
  RefreshDisplay();
  DecimalEntered = EntryText.find('.') != std::string::npos;
  TypedKeys.Remember("", false, EntryText, DecimalEntered);
  return true;
}

void Form1::Command2_Click(std::int16_t Index) {
  const auto key = KeyAt(KeyGroup::kCommand2, Index);
  if (!key) {
    return;
  }
  // Every key of this group ends the entry being typed.
  TypedKeys.Begin();
  if (*key == Key::kClearEntry) {
    EntryText.clear();
    DecimalEntered = false;
    RefreshDisplay();
  } else if (*key == Key::kClearAll) {
    EntryText.clear();
    DecimalEntered = false;
    FirstOperand = 0.0;
    OperatorPending = false;
    RefreshDisplay();
  } else {
    if (OperatorPending) {
      Evaluate();
      RefreshDisplay();
    }
    PendingOperator = OperationOf(*key);
    FirstOperand = ReadNumber(EntryText);
    EntryText.clear();
    OperatorPending = true;
  }
  DecimalEntered = false;
}

void Form1::Command3_Click() {
  TypedKeys.Begin();
  Evaluate();
  StartNewEntry = true;
  OperatorPending = false;
  DecimalEntered = false;
  RefreshDisplay();
}

void Form1::Evaluate() {
  const double second = ReadNumber(EntryText);
  if (PendingOperator == Operation::kDivide && second == 0.0) {
    View.ShowMessage(kDivisionByZero);
    return;
  }
  double result = 0.0;
  switch (PendingOperator) {
    case Operation::kMultiply:
      result = FirstOperand * second;
      break;
    case Operation::kDivide:
      result = FirstOperand / second;
      break;
    case Operation::kAdd:
      result = FirstOperand + second;
      break;
    case Operation::kSubtract:
      result = FirstOperand - second;
      break;
    case Operation::kNone:
      return;
  }
  if (!std::isfinite(result)) {
    View.ShowMessage(kOverflow);
    return;
  }
  EntryText = WriteNumber(result);
}

void Click(Form1& form, Key key) {
  switch (GroupOf(key)) {
    case KeyGroup::kCommand1:
      form.Command1_Click(IndexOf(key));
      break;
    case KeyGroup::kCommand2:
      form.Command2_Click(IndexOf(key));
      break;
    case KeyGroup::kCommand3:
      form.Command3_Click();
      break;
  }
}

}  // namespace calc
