#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "calc/form1.h"
#include "calc/form1_view.h"
#include "window/control_table.h"
#include "window/keyboard.h"

class QAbstractButton;
class QScreen;

namespace window {

class DisplayBox;

// The calculator's one window. It builds its controls from the design table, passes every click
// to the calculator and serves the calculator's display and messages. At a font where the design
// fits as it is, the window is the design's 177 by 161 pixels; at a larger one the whole design
// grows as much as its largest text needs, keeping the room around every text in proportion. It
// fits itself so again whenever the font, the screen or the screen's resolution changes, just as at
// start: a new device pixel ratio too, as Qt's xcb platform makes of a new Xft/DPI, which leaves
// the window's size in logical pixels as it was and its native window as large as it was. The
// comma key shows its caption in a heavier weight where the digits' font paints its comma too
// small to tell from a full stop (comma_font.h), chosen anew with every such fit.
class Form1Window : public QWidget, public calc::Form1View {
 public:
  static constexpr const char* kTitle = "Zifferlo";
  static constexpr const char* kBanner = "Zifferlo ist bereit";

  explicit Form1Window(QWidget* parent = nullptr);

  void SetDisplayText(const std::string& text) override;
  void ShowMessage(const std::string& text) override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ScaleToTheFont();
  // Fits the window again once the events of one change have all arrived: a new font reaches
  // every control one by one.
  void ScaleToTheFontSoon();
  // Sizes the native window anew where the screen's device pixel ratio has changed since.
  void FollowThePixelRatio();
  void WatchScreen(QScreen* screen);
  // Passes a click on a key's button to the calculator, and tells screen readers of the value it
  // shows after "=", C and AC.
  void Click(calc::Key key);
  void ClickFromKeyboard(QAbstractButton* button);

  calc::Form1 form_{*this};
  DisplayBox* display_ = nullptr;
  std::array<QWidget*, kControls.size()> controls_{};             // in the order of kControls
  std::array<QAbstractButton*, kKeyTable.size()> key_buttons_{};  // the button of each key row
  QTimer scale_soon_;                                             // single shot, at once
  bool watching_screen_ = false;
  bool message_shown_ = false;  // during the click being passed on
  qreal native_ratio_ = 0.0;    // the device pixel ratio the native window was sized at; 0 unshown
  QMetaObject::Connection screen_dpi_;
  QMetaObject::Connection screen_room_;
};

}  // namespace window
