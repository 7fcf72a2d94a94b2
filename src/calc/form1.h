#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/entry_history.h"
#include "calc/form1_view.h"
#include "calc/keys.h"
#include "calc/pasted_number.h"

namespace calc {

// The calculator: the state of its one window and the handlers of its three button groups.
// The number being typed is kept as text and rebuilt into its display shape after most keys.
class Form1 {
 public:
  explicit Form1(Form1View& view);

  // The design's handlers, by group and index; calc::Key names each index.
  void Command1_Click(std::int16_t Index);  // number keys
  void Command2_Click(std::int16_t Index);  // clear and operator keys
  void Command3_Click();                    // "="
  void DeleteLastKey();                     // Backspace
  // Pastes a text read as the user's locale writes `decimal_separator` and its currency symbol
  // `desktop_currency`, and by where it comes from (see ReadPastedNumber); false: not a number,
  // and nothing changed.
  bool PasteNumber(std::string_view text, char decimal_separator, PasteOrigin origin,
                   std::string_view desktop_currency = {});

 private:
  void RefreshDisplay();
  void AppendDecimalPoint();
  void NegateEntry();
  void TypeNumberKey(Key key);
  // False when the digit was refused for taking the entry below the range of a double.
  bool AppendDigit(std::int16_t digit);
  void Evaluate();

  Form1View& View;
  std::string EntryText;
  bool DecimalEntered = false;
  bool StartNewEntry = false;
  bool OperatorPending = false;
  Operation PendingOperator = Operation::kNone;
  double FirstOperand = 0.0;
  EntryHistory TypedKeys;  // the number keys typed into the current entry, for Backspace
};

// A click on the key's button: its group's handler with its index.
void Click(Form1& form, Key key);

}  // namespace calc
