#include <QPushButton>
#include <QTest>

#include "window/display_box.h"
#include "window/form1_window.h"
#include "window_fixture.h"

// An entry longer than QLineEdit's default limit of 32,767 characters is shown whole, with its
// end, where the last key went, in view.
class LongEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void shownWhole();
};

void LongEntryTest::shownWhole() {
  constexpr int kZeros = 40'000;
  window::Form1Window form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  auto* comma = window_test::ButtonOf(form, "Command1(10)");
  auto* zero = window_test::ButtonOf(form, "Command1(0)");
  if (comma == nullptr || zero == nullptr) {
    QFAIL("no comma or zero button");
  }

  comma->click();
  for (int i = 0; i < kZeros; ++i) {
    zero->click();
  }

  const auto* display = window_test::DisplayOf(form);
  const QString expected = "0." + QString(kZeros, '0');
  QCOMPARE(display->text().size(), expected.size());
  QCOMPARE(display->text(), expected);
  QCOMPARE(display->cursorPosition(), expected.size());
  QVERIFY(!display->characterRect(static_cast<int>(expected.size()) - 1).isEmpty());
}

QTEST_MAIN(LongEntryTest)
#include "long_entry_test.moc"
