/*
 * Sends key events to the window and checks which button each clicks, how long that button looks
 * pressed, and which keys close the window. The main table pairs a key code, modifiers and text
 * with the one button expected, or with none, and keyboard() spies on every button at once so that
 * a stray click shows too. Two tests cover quick repeats of one key, where each press must count
 * while the button still looks pressed. init() shows a new window for each row, which matters most
 * for closeKeys(), where many rows close theirs.
 */
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "window/display_box.h"
#include "window/form1_window.h"
#include "window_fixture.h"

// The keys of the window as a user presses them: those that click a button, and those that
// close the window.
class KeyboardTest : public window_test::FormFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void keyboard_data();
  void keyboard();
  void fastKeyRepeat();
  void pressedLookEndsAfterTheLastPress();
  void closeKeys_data();
  void closeKeys();
};

void KeyboardTest::init() { ShowForm(); }

void KeyboardTest::cleanup() { EndForm(); }

// Keys as a user types them, with the text X11 gives each, sent to the focused display, and the
// one button each must click; an empty button means the key clicks none.
void KeyboardTest::keyboard_data() {
  // Key and modifiers travel as plain ints and are cast back to Qt's types in the test functions.
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("button");
  const auto row = [](const QString& tag, Qt::Key key, Qt::KeyboardModifiers modifiers,
                      const QString& text, const QString& button) {
    QTest::newRow(qPrintable(tag))
        << static_cast<int>(key) << static_cast<int>(modifiers) << text << button;
  };
  // Qt's codes for the digits are consecutive, so Key_0 + 7 is Key_7. Each digit gets two rows,
  // one from the main keys and one with the keypad modifier, and both must click the same button.
  for (int digit = 0; digit <= 9; ++digit) {
    const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit);
    const QString button = QString("Command1(%1)").arg(digit);
    row(QString::number(digit), key, Qt::NoModifier, QString::number(digit), button);
    row(QString("%1 keypad").arg(digit), key, Qt::KeypadModifier, QString::number(digit), button);
  }
  // Shift and the keypad modifier do not stop a key, since some layouts need Shift for a digit or
  // a sign; Ctrl, Alt and Meta do. Neither code nor text is enough for all rows: "+" from
  // Key_unknown can be told only by its text, and F9, which has none, only by its code.
  const struct {
    const char* tag;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* button;
  } rows[] = {
      {"1 shifted, as on a French layout", Qt::Key_1, Qt::ShiftModifier, "1", "Command1(1)"},
      {",", Qt::Key_Comma, Qt::NoModifier, ",", "Command1(10)"},
      {".", Qt::Key_Period, Qt::NoModifier, ".", "Command1(10)"},
      {". keypad", Qt::Key_Period, Qt::KeypadModifier, ".", "Command1(10)"},
      {", keypad", Qt::Key_Comma, Qt::KeypadModifier, ",", "Command1(10)"},
      {"*", Qt::Key_Asterisk, Qt::NoModifier, "*", "Command2(2)"},
      {"* shifted", Qt::Key_Asterisk, Qt::ShiftModifier, "*", "Command2(2)"},
      {"* keypad", Qt::Key_Asterisk, Qt::KeypadModifier, "*", "Command2(2)"},
      {"/", Qt::Key_Slash, Qt::NoModifier, "/", "Command2(3)"},
      {"/ shifted, as on a German layout", Qt::Key_Slash, Qt::ShiftModifier, "/", "Command2(3)"},
      {"/ keypad", Qt::Key_Slash, Qt::KeypadModifier, "/", "Command2(3)"},
      {"+", Qt::Key_Plus, Qt::NoModifier, "+", "Command2(4)"},
      {"+ shifted", Qt::Key_Plus, Qt::ShiftModifier, "+", "Command2(4)"},
      {"+ keypad", Qt::Key_Plus, Qt::KeypadModifier, "+", "Command2(4)"},
      {"+ from a key Qt has no code for", Qt::Key_unknown, Qt::NoModifier, "+", "Command2(4)"},
      {"-", Qt::Key_Minus, Qt::NoModifier, "-", "Command2(5)"},
      {"- keypad", Qt::Key_Minus, Qt::KeypadModifier, "-", "Command2(5)"},
      {"=", Qt::Key_Equal, Qt::NoModifier, "=", "Command3"},
      {"= shifted, as on a German layout", Qt::Key_Equal, Qt::ShiftModifier, "=", "Command3"},
      {"Return", Qt::Key_Return, Qt::NoModifier, "\r", "Command3"},
      {"Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", "Command3"},
      {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", "Command2(1)"},
      {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", "Command2(0)"},
      {"F9", Qt::Key_F9, Qt::NoModifier, "", "Command1(11)"},

      {"Ctrl+5 is no key", Qt::Key_5, Qt::ControlModifier, "5", ""},
      {"Alt+5 is no key", Qt::Key_5, Qt::AltModifier, "5", ""},
      {"Meta+5 is no key", Qt::Key_5, Qt::MetaModifier, "5", ""},
      {"Ctrl+keypad 5 is no key", Qt::Key_5, Qt::ControlModifier | Qt::KeypadModifier, "5", ""},
      {"Ctrl++ is no key", Qt::Key_Plus, Qt::ControlModifier, "+", ""},
      {"Alt+- is no key", Qt::Key_Minus, Qt::AltModifier, "-", ""},
      {"Ctrl+= is no key", Qt::Key_Equal, Qt::ControlModifier, "=", ""},
      {"Ctrl+Return is no key", Qt::Key_Return, Qt::ControlModifier, "\r", ""},
      {"Alt+Return is no key", Qt::Key_Return, Qt::AltModifier, "\r", ""},
      {"Ctrl+Delete is no key", Qt::Key_Delete, Qt::ControlModifier, "\x7f", ""},
      {"Alt+F9 is no key", Qt::Key_F9, Qt::AltModifier, "", ""},
      {"Ctrl+A clicks no button", Qt::Key_A, Qt::ControlModifier, "\x01", ""},
      {"Ctrl+C clicks no button", Qt::Key_C, Qt::ControlModifier, "\x03", ""},
      {"Ctrl+Insert clicks no button", Qt::Key_Insert, Qt::ControlModifier, "", ""},
      {"Ctrl+V clicks no button", Qt::Key_V, Qt::ControlModifier, "\x16", ""},
      {"Shift+Insert clicks no button", Qt::Key_Insert, Qt::ShiftModifier, "", ""},
      {"Backspace clicks no button", Qt::Key_Backspace, Qt::NoModifier, "\b", ""},
      {"Tab is no key", Qt::Key_Tab, Qt::NoModifier, "\t", ""},
      {"Shift+Tab is no key", Qt::Key_Backtab, Qt::ShiftModifier, "", ""},
      {"Space is no key", Qt::Key_Space, Qt::NoModifier, " ", ""},
      {"Insert is no key", Qt::Key_Insert, Qt::NoModifier, "", ""},
      {"Home is no key", Qt::Key_Home, Qt::NoModifier, "", ""},
      {"End is no key", Qt::Key_End, Qt::NoModifier, "", ""},
      {"Left is no key", Qt::Key_Left, Qt::NoModifier, "", ""},
      {"Up is no key", Qt::Key_Up, Qt::NoModifier, "", ""},
      {"Page Down is no key", Qt::Key_PageDown, Qt::NoModifier, "", ""},
      {"E shifted is no key", Qt::Key_E, Qt::ShiftModifier, "E", ""},
      {"X shifted is no key", Qt::Key_X, Qt::ShiftModifier, "X", ""},
      {"% is no key", Qt::Key_Percent, Qt::ShiftModifier, "%", ""},
      {"( is no key", Qt::Key_ParenLeft, Qt::ShiftModifier, "(", ""},
      {"; is no key", Qt::Key_Semicolon, Qt::ShiftModifier, ";", ""},
      {": is no key", Qt::Key_Colon, Qt::ShiftModifier, ":", ""},
      {"_ is no key", Qt::Key_Underscore, Qt::ShiftModifier, "_", ""},
      {"# is no key", Qt::Key_NumberSign, Qt::NoModifier, "#", ""},
  };
  // fromLatin1() turns each byte into the character of the same number, so control characters such
  // as "\x7f" arrive as X11 gives them.
  for (const auto& each : rows) {
    row(each.tag, each.key, each.modifiers, QString::fromLatin1(each.text), each.button);
  }
  // The letters have consecutive codes as well: 'c' is Key_A + 2, or Key_C. No plain letter may
  // click a button.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'a'));
    row(QString("%1 is no key").arg(letter), key, Qt::NoModifier, QString(letter), "");
  }
  // F10 is Key_F1 + 9. F9 is left out because it clicks the sign button and has its row above.
  for (int number = 1; number <= 12; ++number) {
    if (number != 9) {
      const auto key = static_cast<Qt::Key>(Qt::Key_F1 + number - 1);
      row(QString("F%1 is no key").arg(number), key, Qt::NoModifier, "", "");
    }
  }
}

void KeyboardTest::keyboard() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(QString, button);
  QList<QPushButton*> buttons = form_->findChildren<QPushButton*>();
  // Twelve Command1, six Command2 and one Command3. The count ensures that the spies below miss no
  // button.
  QCOMPARE(buttons.size(), 19);
  // QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds pointers to
  // the spies. They are in the order of the buttons, and the loop below relies on the shared
  // index.
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (auto* each : buttons) {
    spies.push_back(std::make_unique<QSignalSpy>(each, &QPushButton::clicked));
  }
  Display()->setFocus();
  // The text is passed explicitly because some rows pair a code with a text that could not be
  // derived from it, such as Key_unknown with "+".
  QTest::sendKeyEvent(QTest::Click, Display(), static_cast<Qt::Key>(key), text,
                      Qt::KeyboardModifiers(modifiers));
  // A name is added for every click, not once per button. A key that clicked its button twice, or
  // a second button as well, gives a list longer than the expected one and fails.
  QStringList clicked;
  for (qsizetype i = 0; i < buttons.size(); ++i) {
    for (qsizetype click = 0; click < spies[i]->count(); ++click) {
      clicked << buttons[i]->objectName();
    }
  }
  QCOMPARE(clicked, button.isEmpty() ? QStringList{} : QStringList{button});
}

// No events are waited for between the two presses, so the second comes while the button is still
// down from the first. Both must count, giving " 11", and the button must come up again in the
// end.
void KeyboardTest::fastKeyRepeat() {
  QTest::keyClick(form_, Qt::Key_1);
  QTest::keyClick(form_, Qt::Key_1);
  QCOMPARE(Display()->text(), QString(" 11"));
  QVERIFY(Button("Command1(1)")->isDown());
  QTRY_VERIFY(!Button("Command1(1)")->isDown());
}

// Several quick presses of one key keep its button pressed until 100 ms after the last of them,
// not the first. Qt's precise timers never end early, so however slow the machine, the look
// cannot end sooner than that; the pause only puts the second press well inside the first's
// pressed look, where a look timed from the first press would end too soon.
void KeyboardTest::pressedLookEndsAfterTheLastPress() {
  QPushButton* button = Button("Command1(1)");
  QTest::keyClick(form_, Qt::Key_1);
  // Half of the 100 ms. A look timed from the first press would end about 50 ms after the second,
  // well short of the 100 that are checked below.
  QTest::qWait(50);
  QElapsedTimer since_last;
  // Started just before the press, not after it, so the time measured is never shorter than the
  // time since the press and the lower limit below holds.
  since_last.start();
  QTest::keyClick(form_, Qt::Key_1);
  // Looked at every few milliseconds, not every 50 as QTRY_VERIFY does, which could miss the
  // end of a look timed from the first press.
  QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }, 5000));
  // There is no upper limit, because a slow machine may notice the end late; only the 5 seconds of
  // the wait bound it.
  QCOMPARE_GE(since_last.elapsed(), 100);
  QCOMPARE(Display()->text(), QString(" 11"));
}

// Ctrl+Q and Ctrl+W close the window as its close box does, wherever the focus is.
void KeyboardTest::closeKeys_data() {
  QTest::addColumn<QString>("focus");  // the control that has the focus; empty for the window
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("closes");
  // An int, to match the type of the modifiers column.
  const int ctrl = Qt::ControlModifier;
  QTest::newRow("Ctrl+Q in the display") << "Text" << int{Qt::Key_Q} << ctrl << true;
  QTest::newRow("Ctrl+Q on a digit") << "Command1(7)" << int{Qt::Key_Q} << ctrl << true;
  QTest::newRow("Ctrl+Q on the window") << "" << int{Qt::Key_Q} << ctrl << true;
  QTest::newRow("Ctrl+W in the display") << "Text" << int{Qt::Key_W} << ctrl << true;
  QTest::newRow("Ctrl+W on =") << "Command3" << int{Qt::Key_W} << ctrl << true;
  // The modifiers must be exactly Ctrl: an added Shift, Alt in its place or no modifier at all
  // leaves the window open.
  QTest::newRow("Ctrl+Shift+Q stays")
      << "Text" << int{Qt::Key_Q} << (ctrl | int{Qt::ShiftModifier}) << false;
  QTest::newRow("Alt+Q stays") << "Text" << int{Qt::Key_Q} << int{Qt::AltModifier} << false;
  QTest::newRow("Q stays") << "Command2(1)" << int{Qt::Key_Q} << 0 << false;
  QTest::newRow("Ctrl+E stays") << "Text" << int{Qt::Key_E} << ctrl << false;
}

void KeyboardTest::closeKeys() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, closes);
  // An empty name stands for the window itself, which findChild() would not return, as it looks
  // only at children.
  QWidget* target = focus.isEmpty() ? form_ : form_->findChild<QWidget*>(focus);
  QVERIFY(target != nullptr);
  // The key goes straight to the target as if that had the focus; the focus itself is not moved.
  QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  // A closed window is hidden, so visibility tells the two cases apart. form_ is still read after
  // the close, so closing must not delete the window.
  QCOMPARE(form_->isVisible(), !closes);
}

// QTEST_MAIN supplies main() with a QApplication and runs the private slots as tests. The class
// has Q_OBJECT in a .cpp, so the output of moc has to be included below it.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
