#include <QPushButton>
#include <QtTest>
#include <string>

#include "window/display_box.h"
#include "window/form1_window.h"

namespace {

// Shows only the texts it is told to: laying out every text on the way to a 40,000-character
// entry would take minutes, and only the last one is under test.
class QuietWindow : public window::Form1Window {
 public:
  bool quiet = true;

  void SetDisplayText(const std::string& text) override {
    if (!quiet) {
      Form1Window::SetDisplayText(text);
    }
  }
};

}  // namespace

// An entry longer than QLineEdit's default limit of 32,767 characters is shown whole, with its
// end, where the last key went, in view.
class LongEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void shownWhole();
};

void LongEntryTest::shownWhole() {
  constexpr int kZeros = 40'000;
  QuietWindow form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* comma = form.findChild<QPushButton*>("Command1(10)");
  auto* zero = form.findChild<QPushButton*>("Command1(0)");
  if (comma == nullptr || zero == nullptr) {
    QFAIL("no comma or zero button");
  }

  comma->click();
  for (int i = 1; i < kZeros; ++i) {
    zero->click();
  }
  form.quiet = false;
  zero->click();

  const auto* display = form.findChild<window::DisplayBox*>("Text");
  const QString expected = "0." + QString(kZeros, '0');
  QCOMPARE(display->text().size(), expected.size());
  QCOMPARE(display->text(), expected);
  QCOMPARE(display->displayText(), expected);
  QCOMPARE(display->cursorPosition(), expected.size());
}

QTEST_MAIN(LongEntryTest)
#include "long_entry_test.moc"
