#pragma once

#include <string>

namespace calc {

// What the calculator needs of a screen: the display line and a modal message.
class Form1View {
 public:
  virtual ~Form1View() = default;
  // Replaces the whole display text; leading blanks are part of the shape and must be shown.
  virtual void SetDisplayText(const std::string& text) = 0;
  // Shows a modal message with a single OK button and returns once it is dismissed.
  virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace calc
