#pragma once

#include <QWidget>
#include <string>

#include "calc/form1.h"
#include "calc/form1_view.h"

class QAbstractButton;

namespace window {

class DisplayBox;

// The calculator's one window. It builds its controls from the design table, passes every click
// to the calculator and serves the calculator's display and messages.
class Form1Window : public QWidget, public calc::Form1View {
 public:
  static constexpr const char* kTitle = "Zifferlo";
  static constexpr const char* kBanner = "Zifferlo ist bereit";

  explicit Form1Window(QWidget* parent = nullptr);

  void SetDisplayText(const std::string& text) override;
  void ShowMessage(const std::string& text) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ClickFromKeyboard(QAbstractButton* button);

  calc::Form1 form_{*this};
  DisplayBox* display_ = nullptr;
};

}  // namespace window
