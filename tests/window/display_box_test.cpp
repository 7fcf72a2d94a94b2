#include "window/display_box.h"

#include <QAccessible>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "window_fixture.h"

using window::DisplayBox;

// The display on its own: what the user can select in it with the mouse and the keyboard, what
// it scrolls into view, and what a screen reader reads of it.
class DisplayBoxTest : public window_test::DisplayFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { window_test::RequireTheTestFace(); }
  void init();
  void cleanup();

  void setTextPutsTheCursorAtTheEnd();
  void keyboardSelects_data();
  void keyboardSelects();
  void mouseDragSelects();
  void longTextScrollsItsEndIntoView();
  void tabIntoTheDisplaySelectsItsText();
  void keyboardFocusSelectsTheText_data();
  void keyboardFocusSelectsTheText();
  void arrowKeyLeavesASelectionAtItsEdge_data();
  void arrowKeyLeavesASelectionAtItsEdge();
  void repaintsWhenTheFocusComesAndGoes();
  void rightToLeftLayoutStillReadsLeftToRight();
  void screenReaderReadsTheText();
  void widthsAreSumsOfSingleAdvances_data();
  void widthsAreSumsOfSingleAdvances();
  void fittingSizeShowsTheTextUncut_data();
  void fittingSizeShowsTheTextUncut();
  void fittingSizeEndsUnderAStyleThatGivesNoRoom();

 private:  // NOLINT(readability-redundant-access-specifiers)
  // The x coordinate, in the display, of the boundary before character `offset`.
  [[nodiscard]] int XBefore(int offset) const { return display_->characterRect(offset).left(); }
  // A button beside the display.
  [[nodiscard]] QPushButton* AddButton(int left) const;
};

void DisplayBoxTest::init() { ShowDisplay(window_test::kShownValue); }

void DisplayBoxTest::cleanup() { EndDisplay(); }

void DisplayBoxTest::setTextPutsTheCursorAtTheEnd() {
  display_->selectAll();
  display_->setText(" 7");
  QCOMPARE(display_->text(), QString(" 7"));
  QCOMPARE(display_->cursorPosition(), 2);
  QVERIFY(!display_->hasSelectedText());
  QCOMPARE(display_->selectionStart(), -1);
}

void DisplayBoxTest::keyboardSelects_data() {
  QTest::addColumn<QList<int>>("keys");  // a key, then its modifiers, and so on
  QTest::addColumn<QString>("selected");
  const int shift = Qt::ShiftModifier;
  QTest::newRow("Ctrl+A") << QList<int>{Qt::Key_A, Qt::ControlModifier} << "- 1234.5";
  QTest::newRow("Shift+Home") << QList<int>{Qt::Key_Home, shift} << "- 1234.5";
  QTest::newRow("Shift+Left twice") << QList<int>{Qt::Key_Left, shift, Qt::Key_Left, shift} << ".5";
  QTest::newRow("Home, Shift+Right") << QList<int>{Qt::Key_Home, 0, Qt::Key_Right, shift} << "-";
  QTest::newRow("Home, Shift+End") << QList<int>{Qt::Key_Home, 0, Qt::Key_End, shift} << "- 1234.5";
  const int keypad = Qt::KeypadModifier;
  QTest::newRow("Ctrl+A, keypad End")
      << QList<int>{Qt::Key_A, Qt::ControlModifier, Qt::Key_End, keypad} << "";
  QTest::newRow("keypad Home, Shift+keypad Right")
      << QList<int>{Qt::Key_Home, keypad, Qt::Key_Right, shift | keypad} << "-";
  QTest::newRow("Ctrl+Home, Ctrl+Shift+Right twice")
      << QList<int>{Qt::Key_Home,  Qt::ControlModifier,
                    Qt::Key_Right, Qt::ControlModifier | shift,
                    Qt::Key_Right, Qt::ControlModifier | shift}
      << "- 1234.5";
  QTest::newRow("End, Ctrl+Shift+Left")
      << QList<int>{Qt::Key_End, 0, Qt::Key_Left, Qt::ControlModifier | shift} << "1234.5";
  QTest::newRow("selection dropped by Left")
      << QList<int>{Qt::Key_Home, shift, Qt::Key_Left, 0} << "";
}

void DisplayBoxTest::keyboardSelects() {
  QFETCH(QList<int>, keys);
  QFETCH(QString, selected);
  for (qsizetype i = 0; i + 1 < keys.size(); i += 2) {
    QTest::keyClick(display_, static_cast<Qt::Key>(keys[i]), Qt::KeyboardModifiers(keys[i + 1]));
  }
  QCOMPARE(display_->selectedText(), selected);
  QCOMPARE(display_->text(), QString("- 1234.5"));
}

void DisplayBoxTest::mouseDragSelects() {
  const int y = display_->height() / 2;
  QTest::mousePress(display_, Qt::LeftButton, {}, QPoint(XBefore(2) + 1, y));
  QMouseEvent move(QEvent::MouseMove, QPointF(XBefore(6) + 1, y), display_->mapToGlobal(QPointF()),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(display_, &move);
  QTest::mouseRelease(display_, Qt::LeftButton, {}, QPoint(XBefore(6) + 1, y));
  QCOMPARE(display_->selectedText(), QString("1234"));
}

void DisplayBoxTest::longTextScrollsItsEndIntoView() {
  const QString text = "0." + QString(100'000, '0');
  display_->setText(text);
  QCOMPARE(display_->text(), text);
  // The end, where the last key went, is in view and the start is not; Home brings it back.
  QVERIFY(!display_->characterRect(text.size() - 1).isEmpty());
  QVERIFY(display_->characterRect(0).isEmpty());
  QTest::keyClick(display_, Qt::Key_Home);
  QVERIFY(!display_->characterRect(0).isEmpty());
  QVERIFY(display_->characterRect(text.size() - 1).isEmpty());
}

void DisplayBoxTest::tabIntoTheDisplaySelectsItsText() {
  auto* before = new QPushButton("7", window_);
  before->setGeometry(0, 20, 30, 30);
  before->show();
  QApplication::setActiveWindow(window_);
  QVERIFY(QTest::qWaitForWindowActive(window_));
  before->setFocus();
  QTRY_VERIFY(before->hasFocus());
  QVERIFY(!display_->hasSelectedText());
  display_->setFocus(Qt::TabFocusReason);
  QTRY_VERIFY(display_->hasFocus());
  QCOMPARE(display_->selectedText(), QString("- 1234.5"));
}

QPushButton* DisplayBoxTest::AddButton(int left) const {
  auto* button = new QPushButton("7", window_);
  button->setGeometry(left, 20, 30, 30);
  button->show();
  return button;
}

// Reached by the keyboard either way, by Tab from the control before it or Shift+Tab from the one
// after it, the display selects its whole text.
void DisplayBoxTest::keyboardFocusSelectsTheText_data() {
  QTest::addColumn<bool>("backwards");
  QTest::newRow("Tab") << false;
  QTest::newRow("Shift+Tab") << true;
}

void DisplayBoxTest::keyboardFocusSelectsTheText() {
  QFETCH(bool, backwards);
  QPushButton* before = AddButton(0);
  QPushButton* after = AddButton(40);
  QWidget::setTabOrder(before, display_);
  QWidget::setTabOrder(display_, after);
  QApplication::setActiveWindow(window_);
  QVERIFY(QTest::qWaitForWindowActive(window_));
  QPushButton* from = backwards ? after : before;
  from->setFocus();
  QTRY_VERIFY(from->hasFocus());
  QVERIFY(!display_->hasSelectedText());
  if (backwards) {
    QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
  } else {
    QTest::keyClick(from, Qt::Key_Tab);
  }
  QTRY_VERIFY(display_->hasFocus());
  QCOMPARE(display_->selectedText(), QString(window_test::kShownValue));
}

// A plain Left or Right drops a selection and leaves the cursor at the selection's edge on that
// side, whichever way the selection was made.
void DisplayBoxTest::arrowKeyLeavesASelectionAtItsEdge_data() {
  QTest::addColumn<QList<int>>("keys");  // a key, then its modifiers, and so on; the last unshifted
  QTest::addColumn<int>("cursor");
  const int shift = Qt::ShiftModifier;
  const QList<int> rightwards{Qt::Key_Home,  0,     Qt::Key_Right, 0,     Qt::Key_Right, 0,
                              Qt::Key_Right, shift, Qt::Key_Right, shift, Qt::Key_Right, shift,
                              Qt::Key_Right, shift};
  const QList<int> leftwards{Qt::Key_End,  0,     Qt::Key_Left, 0,     Qt::Key_Left, 0,
                             Qt::Key_Left, shift, Qt::Key_Left, shift, Qt::Key_Left, shift,
                             Qt::Key_Left, shift};
  const QList<int> left{Qt::Key_Left, 0};
  const QList<int> right{Qt::Key_Right, 0};
  QTest::newRow("\"1234\" selected rightwards, Left") << rightwards + left << 2;
  QTest::newRow("\"1234\" selected rightwards, Right") << rightwards + right << 6;
  QTest::newRow("\"1234\" selected leftwards, Left") << leftwards + left << 2;
  QTest::newRow("\"1234\" selected leftwards, Right") << leftwards + right << 6;
  QTest::newRow("all selected, Left") << QList<int>{Qt::Key_A, Qt::ControlModifier} + left << 0;
}

void DisplayBoxTest::arrowKeyLeavesASelectionAtItsEdge() {
  QFETCH(QList<int>, keys);
  QFETCH(int, cursor);
  for (qsizetype i = 0; i + 1 < keys.size(); i += 2) {
    if (i + 2 == keys.size()) {
      QVERIFY(display_->hasSelectedText());
    }
    QTest::keyClick(display_, static_cast<Qt::Key>(keys[i]), Qt::KeyboardModifiers(keys[i + 1]));
  }
  QVERIFY(!display_->hasSelectedText());
  QCOMPARE(display_->cursorPosition(), cursor);
}

namespace {

// What the screen shows of `widget`: its window's pixels as last painted, not painted anew.
QImage OnScreen(QWidget& widget) {
  const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
  return widget.screen()
      ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The display is painted anew when it gains the focus and when it loses it, as the frame of a
// focused line edit looks different: without any other cause to paint it.
void DisplayBoxTest::repaintsWhenTheFocusComesAndGoes() {
  constexpr int kDeadlineMs = 10'000;
  QPushButton* button = AddButton(0);
  QApplication::setActiveWindow(window_);
  QVERIFY(QTest::qWaitForWindowActive(window_));
  button->setFocus();
  QTRY_VERIFY(button->hasFocus());
  window_->repaint();
  const QImage unfocused = OnScreen(*display_);
  QVERIFY(!unfocused.isNull());
  // By the mouse, so that the text is not selected too.
  display_->setFocus(Qt::MouseFocusReason);
  QVERIFY(display_->hasFocus());
  QTRY_VERIFY_WITH_TIMEOUT(OnScreen(*display_) != unfocused, kDeadlineMs);
  button->setFocus();
  QVERIFY(!display_->hasFocus());
  QTRY_COMPARE_WITH_TIMEOUT(OnScreen(*display_), unfocused, kDeadlineMs);
}

void DisplayBoxTest::rightToLeftLayoutStillReadsLeftToRight() {
  display_->setSelection(2, 4);
  const QImage left_to_right = display_->grab().toImage();
  // As under -reverse: the whole application lays out right to left.
  QApplication::setLayoutDirection(Qt::RightToLeft);
  const QImage right_to_left = display_->grab().toImage();
  QApplication::setLayoutDirection(Qt::LeftToRight);
  QCOMPARE(right_to_left, left_to_right);
}

void DisplayBoxTest::screenReaderReadsTheText() {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(display_);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::EditableText);
  QVERIFY(accessible->state().readOnly);
  QCOMPARE(accessible->text(QAccessible::Value), QString("- 1234.5"));
  QAccessibleTextInterface* text = accessible->textInterface();
  QVERIFY(text != nullptr);
  QCOMPARE(text->characterCount(), 8);
  QCOMPARE(text->text(2, 6), QString("1234"));
  text->setSelection(0, 2, 6);
  QCOMPARE(display_->selectedText(), QString("1234"));
}

// The display lays a text out as the sum of its characters' single advances. For every character
// a number text holds, alone and beside any other, that is what the font itself gives.
void DisplayBoxTest::widthsAreSumsOfSingleAdvances_data() {
  QTest::addColumn<QFont>("font");
  const QFont standard = QApplication::font();
  QTest::newRow("the standard font") << standard;
  for (const int points : {14, 18}) {
    QFont larger = standard;
    larger.setPointSize(points);
    QTest::newRow(qPrintable(QString("%1 points").arg(points))) << larger;
  }
  QFont bold = standard;
  bold.setBold(true);
  QTest::newRow("bold") << bold;
}

void DisplayBoxTest::widthsAreSumsOfSingleAdvances() {
  QFETCH(QFont, font);
  const QString characters = "0123456789 .-+E";
  const QFontMetricsF metrics(font);
  for (const QChar first : characters) {
    for (const QChar second : characters) {
      const QString pair = QString(first) + second;
      QVERIFY2(metrics.horizontalAdvance(first) + metrics.horizontalAdvance(second) ==
                   metrics.horizontalAdvance(pair),
               qPrintable("'" + pair + "'"));
    }
  }
  display_->setFont(font);
  const QString text = "-0 .5 1.234567E+15" + characters;
  display_->setText(text);
  display_->setCursorPosition(0);
  const int start = display_->characterRect(0).left();
  for (int i = 1; i < 12; ++i) {
    QCOMPARE(display_->characterRect(i).left() - start,
             static_cast<int>(std::floor(metrics.horizontalAdvance(text.left(i)))));
  }
}

namespace {

// Where and how the display's text paints: its pixels that differ from the display's without
// text, on black, cut to the rows they cover (the display centres its line in its height, and
// the frame's shading below them may differ) and to the columns from the display's left edge to
// the last they cover, so that a text moved sideways by any fraction of a pixel shows.
QImage Ink(DisplayBox& display) {
  const QString text = display.text();
  const QImage shown = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
  display.setText("");
  const QImage empty = display.grab().toImage().convertToFormat(QImage::Format_RGB32);
  display.setText(text);
  QImage ink(shown.size(), QImage::Format_RGB32);
  ink.fill(Qt::black);
  QRect covered;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != empty.pixel(x, y)) {
        ink.setPixel(x, y, shown.pixel(x, y));
        covered |= QRect(x, y, 1, 1);
      }
    }
  }
  return ink.copy(QRect(QPoint(0, covered.top()), covered.bottomRight()));
}

}  // namespace

// At the size it says it fits in, the display shows its text as a display of ample room does;
// one pixel narrower, it does not: the text is cut or scrolled by a fraction of a pixel. (Its
// height leaves room for every character of a number, whatever the text.)
void DisplayBoxTest::fittingSizeShowsTheTextUncut_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<QString>("text");
  for (const int points : {9, 14, 18, 24}) {
    for (const char* text : {"Zifferlo ist bereit", "-0 .5", " 1.234567E+15"}) {
      QTest::addRow("%d points, '%s'", points, text) << points << QString(text);
    }
  }
}

void DisplayBoxTest::fittingSizeShowsTheTextUncut() {
  QFETCH(int, points);
  QFETCH(QString, text);
  QFont font = display_->font();
  font.setPointSize(points);
  display_->setFont(font);
  display_->setText(text);
  display_->resize(600, 200);
  const QImage ample = Ink(*display_);
  const QSize fitting = display_->fittingSize();
  display_->resize(fitting);
  QCOMPARE(Ink(*display_), ample);
  display_->resize(fitting - QSize(1, 0));
  QVERIFY(Ink(*display_) != ample);
}

namespace {

// A style whose line edits have no room inside their frame at any size.
class NoRoomStyle : public QProxyStyle {
 public:
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    return element == SE_LineEditContents ? QRect()
                                          : QProxyStyle::subElementRect(element, option, widget);
  }
};

}  // namespace

// A style that never gives the text room still gets an answer, and no smaller one than a style
// that does.
void DisplayBoxTest::fittingSizeEndsUnderAStyleThatGivesNoRoom() {
  const QSize usual = display_->fittingSize();
  NoRoomStyle style;
  display_->setStyle(&style);
  const QSize fitting = display_->fittingSize();
  display_->setStyle(nullptr);
  QCOMPARE_GT(fitting.height(), usual.height());
}

QTEST_MAIN(DisplayBoxTest)
#include "display_box_test.moc"
