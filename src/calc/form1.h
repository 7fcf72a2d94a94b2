#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/entry_history.h"
#include "calc/form1_view.h"
#include "calc/pasted_number.h"

namespace calc {

// The calculator: the state of its one window and the handlers of its three button groups.
// The number being typed is kept as text and rebuilt into its display shape after most keys.
class Form1 {
 public:
  explicit Form1(Form1View& view);

  void Command1_Click(std::int16_t Index);  // number keys: 0..9, 10 ",", 11 "±"
  void Command2_Click(std::int16_t Index);  // 0 "C", 1 "AC", 2 "×", 3 "÷", 4 "+", 5 "--"
  void Command3_Click();                    // "="
  void DeleteLastKey();                     // Backspace
  // Pastes a text read as the user's locale writes `decimal_separator` and by where it comes from
  // (see ReadPastedNumber); false: not a number, and nothing changed.
  bool PasteNumber(std::string_view text, char decimal_separator, PasteOrigin origin);

 private:
  void RefreshDisplay();
  void AppendDecimalPoint();
  void NegateEntry();
  void TypeNumberKey(std::int16_t Index);
  // False when the digit was refused for taking the entry below the range of a double.
  bool AppendDigit(std::int16_t Index);
  void Evaluate();

  Form1View& View;
  std::string EntryText;
  bool DecimalEntered = false;
  bool StartNewEntry = false;
  bool OperatorPending = false;
  std::string PendingOperator;
  double FirstOperand = 0.0;
  EntryHistory TypedKeys;  // the number keys typed into the current entry, for Backspace
};

}  // namespace calc
