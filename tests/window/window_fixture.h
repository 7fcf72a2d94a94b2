#pragma once

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTest>
#include <QWidget>

#include "window/display_box.h"
#include "window/form1_window.h"

// What the window's tests share: the window built from the design with its controls found by the
// design's names, and the display alone at the design's size.
namespace window_test {

// The display's size in the design.
inline constexpr QSize kDisplaySize(177, 19);
// A value as the display shows it, with a sign, digits and a decimal point.
inline constexpr const char* kShownValue = "- 1234.5";

// The test runs under the default face its environment names (ZIFFERLO_TEST_FACE), which its
// fontconfig file puts first: where that face is not installed, fontconfig would quietly give
// another, and the run would pass as one under a face it never saw. Fontconfig may name the
// family with its foundry ("Nimbus Sans [urw]"). Without the variable, any face will do.
inline void RequireTheTestFace() {
  const QString face = qEnvironmentVariable("ZIFFERLO_TEST_FACE");
  if (face.isEmpty()) {
    return;
  }
  const QString family = QFontInfo(QApplication::font()).family();
  QVERIFY2(family == face || family.startsWith(face + " ["),
           qPrintable(QString("the default sans-serif face is %1, not %2: install %3")
                          .arg(family, face, qEnvironmentVariable("ZIFFERLO_TEST_FACE_PACKAGE"))));
}

inline window::DisplayBox* DisplayOf(const QWidget& form) {
  return form.findChild<window::DisplayBox*>("Text");
}

inline QPushButton* ButtonOf(const QWidget& form, const QString& name) {
  return form.findChild<QPushButton*>(name);
}

// For a test of the whole window: init() calls ShowForm(), which shows a new window, and
// cleanup() EndForm().
class FormFixture : public QObject {
 protected:
  void ShowForm() {
    form_ = new window::Form1Window;
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
  }
  void EndForm() {
    delete form_;
    form_ = nullptr;
  }
  [[nodiscard]] window::DisplayBox* Display() const { return DisplayOf(*form_); }
  [[nodiscard]] QPushButton* Button(const QString& name) const { return ButtonOf(*form_, name); }

  window::Form1Window* form_ = nullptr;
};

// For a test of the display alone, in a window of its own at the design's size: BuildDisplay()
// makes both, ShowDisplay() shows them with a text; cleanup() calls EndDisplay().
class DisplayFixture : public QObject {
 protected:
  void BuildDisplay() {
    window_ = new QWidget;
    display_ = new window::DisplayBox(window_);
    display_->setGeometry(QRect(QPoint(0, 0), kDisplaySize));
  }
  void ShowDisplay(const QString& text) {
    BuildDisplay();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    display_->setText(text);
  }
  void EndDisplay() {
    delete window_;
    window_ = nullptr;
    display_ = nullptr;
  }

  QWidget* window_ = nullptr;
  window::DisplayBox* display_ = nullptr;
};

}  // namespace window_test
