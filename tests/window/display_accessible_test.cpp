/*
 * Drives a shown display with the mouse, keys and accessibility calls, then checks what its text
 * interface reports and which update events come of it. Each test is a table: its data slot fills
 * the rows, and the slot of the same name runs once a row between init, which shows the display
 * with "- 1234.5", and cleanup. Events take a path of their own: a handler installed once for the
 * whole run turns them into lines of text in one list that the tests share. A test that checks
 * events must therefore empty that list just before the action it watches.
 */
#include "window/display_accessible.h"

#include <QAccessible>
#include <QTest>
#include <functional>

#include "window/display_box.h"
#include "window_fixture.h"

using window::DisplayBox;

// What a screen reader gets of the display through Qt's accessibility interfaces: its selection
// after the user's and the screen reader's own changes, its states, and the events it is sent.
// Run with an accessibility bus (x_session.sh): without one, Qt sends screen readers nothing.
class DisplayAccessibleTest : public window_test::DisplayFixture {
  Q_OBJECT

 public:
  using Step = std::function<void(DisplayBox&, QAccessibleTextInterface&)>;

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void selection_data();
  void selection();
  void textOfARange_data();
  void textOfARange();
  void eventsWhenSetTextDropsASelection_data();
  void eventsWhenSetTextDropsASelection();

 private:  // NOLINT(readability-redundant-access-specifiers)
  // The interface belongs to Qt's accessibility cache, so callers must not delete it. It can be
  // null, which is why each test checks it before use.
  [[nodiscard]] QAccessibleInterface* Accessible() const {
    return QAccessible::queryAccessibleInterface(display_);
  }
};

// Lets a test table hold a Step in a column. The macro has to stand at global scope, outside the
// class, so Step is public there.
Q_DECLARE_METATYPE(DisplayAccessibleTest::Step)

namespace {

// What reached screen readers since the last clear: one line per event.
QStringList& Told() {
  // A function-local static is built on first use, so the list exists whenever the handler first
  // runs.
  static QStringList told;
  return told;
}

// The event type decides the cast, since the base class carries none of the details. Types without
// a case, such as plain TextInserted or TextRemoved, leave no line.
void Record(QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::TextUpdated: {
      const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
      // Both texts go into one arg() call, so a "%" sequence inside the first is not taken for a
      // placeholder when the second is filled in.
      Told() << QString("text from %1: '%2' for '%3'")
                    .arg(update->changePosition())
                    .arg(update->textInserted(), update->textRemoved());
      break;
    }
    case QAccessible::TextCaretMoved:
      Told() << QString("cursor %1")
                    .arg(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
      break;
    case QAccessible::TextSelectionChanged: {
      const auto* selected = static_cast<QAccessibleTextSelectionEvent*>(event);
      Told() << QString("selection %1 to %2")
                    .arg(selected->selectionStart())
                    .arg(selected->selectionEnd());
      break;
    }
    default:
      break;
  }
}

// One pixel right of the boundary before the character, so that a click there lands just inside it
// and counts as before `offset`, not after the previous character's middle.
int XBefore(const DisplayBox& display, int offset) {
  return display.characterRect(offset).left() + 1;
}

}  // namespace

void DisplayAccessibleTest::initTestCase() {
  QAccessible::installUpdateHandler(Record);
  // Qt tells screen readers of nothing until the accessibility bus has answered, which the bus
  // started beside the test may take seconds to do on a loaded machine.
  QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 30000);
}

void DisplayAccessibleTest::init() {
  ShowDisplay(window_test::kShownValue);
  // Showing the display may itself send events; they are dropped here so that each row starts with
  // an empty list.
  Told().clear();
}

void DisplayAccessibleTest::cleanup() { EndDisplay(); }

void DisplayAccessibleTest::selection_data() {
  QTest::addColumn<Step>("step");
  QTest::addColumn<int>("start");  // of the one selection, 0 for none
  QTest::addColumn<int>("end");
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("cursor");
  constexpr int y = 9;
  // The Step parameter converts each lambda to the column's exact type, which streaming the lambda
  // itself into the row would not do.
  const auto row = [](const char* tag, const Step& step, int start, int end, int count,
                      int cursor) {
    QTest::newRow(tag) << step << start << end << count << cursor;
  };
  row(
      "nothing selected", [](DisplayBox&, QAccessibleTextInterface&) {}, 0, 0, 0, 8);
  row(
      "a mouse drag over 1234",
      [](DisplayBox& display, QAccessibleTextInterface&) {
        QTest::mousePress(&display, Qt::LeftButton, {}, QPoint(XBefore(display, 2), y));
        // Built by hand so that it carries the left button as held down, which is what makes the
        // move a drag; the changed button is none, as for any move.
        QMouseEvent move(QEvent::MouseMove, QPointF(XBefore(display, 6), y),
                         display.mapToGlobal(QPointF()), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&display, &move);
        QTest::mouseRelease(&display, Qt::LeftButton, {}, QPoint(XBefore(display, 6), y));
      },
      2, 6, 1, 6);
  row(
      "a double click",
      [](DisplayBox& display, QAccessibleTextInterface&) {
        QTest::mouseDClick(&display, Qt::LeftButton, {}, QPoint(XBefore(display, 4), y));
      },
      0, 8, 1, 8);
  row(
      "Shift+Left twice",
      [](DisplayBox& display, QAccessibleTextInterface&) {
        QTest::keyClick(&display, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(&display, Qt::Key_Left, Qt::ShiftModifier);
      },
      6, 8, 1, 6);
  row(
      "Ctrl+A",
      [](DisplayBox& display, QAccessibleTextInterface&) {
        QTest::keyClick(&display, Qt::Key_A, Qt::ControlModifier);
      },
      0, 8, 1, 8);
  row(
      "Home, Shift+End",
      [](DisplayBox& display, QAccessibleTextInterface&) {
        QTest::keyClick(&display, Qt::Key_Home);
        QTest::keyClick(&display, Qt::Key_End, Qt::ShiftModifier);
      },
      0, 8, 1, 8);
  row(
      "setSelection through the interface",
      [](DisplayBox&, QAccessibleTextInterface& text) { text.setSelection(0, 2, 6); }, 2, 6, 1, 6);
  // The cursor goes to the second offset given: from 6 to 2 the selection still reads 2 to 6, but
  // the cursor is at 2 instead of 6.
  row(
      "setSelection backwards",
      [](DisplayBox&, QAccessibleTextInterface& text) { text.setSelection(0, 6, 2); }, 2, 6, 1, 2);
  row(
      "addSelection", [](DisplayBox&, QAccessibleTextInterface& text) { text.addSelection(1, 3); },
      1, 3, 1, 3);
  // Only the selection goes; the cursor stays at 6, where setSelection put it.
  row(
      "removeSelection after setSelection",
      [](DisplayBox&, QAccessibleTextInterface& text) {
        text.setSelection(0, 2, 6);
        text.removeSelection(0);
      },
      0, 0, 0, 6);
  row(
      "setting the cursor does not select",
      [](DisplayBox&, QAccessibleTextInterface& text) { text.setCursorPosition(3); }, 0, 0, 0, 3);
  row(
      "setting the cursor drops a selection",
      [](DisplayBox&, QAccessibleTextInterface& text) {
        text.setSelection(0, 2, 6);
        text.setCursorPosition(1);
      },
      0, 0, 0, 1);
  row(
      "scrolling to a part does not select",
      [](DisplayBox&, QAccessibleTextInterface& text) { text.scrollToSubstring(2, 4); }, 0, 0, 0,
      2);
  row(
      "the text set anew drops the selection",
      [](DisplayBox& display, QAccessibleTextInterface&) {
        display.selectAll();
        display.setText(" 7");
      },
      0, 0, 0, 2);
}

void DisplayAccessibleTest::selection() {
  QFETCH(Step, step);
  QFETCH(int, start);
  QFETCH(int, end);
  QFETCH(int, count);
  QFETCH(int, cursor);
  QAccessibleInterface* accessible = Accessible();
  QVERIFY(accessible != nullptr);
  QAccessibleTextInterface* text = accessible->textInterface();
  QVERIFY(text != nullptr);
  step(*display_, *text);
  // Starting from -1 makes an interface that leaves the outputs untouched fail, as rows without a
  // selection expect 0 and 0.
  int got_start = -1;
  int got_end = -1;
  text->selection(0, &got_start, &got_end);
  QCOMPARE(text->selectionCount(), count);
  QCOMPARE(got_start, start);
  QCOMPARE(got_end, end);
  QCOMPARE(text->cursorPosition(), cursor);
  const QAccessible::State state = accessible->state();
  QVERIFY(state.selectableText);
  QVERIFY(state.readOnly);
  QVERIFY(!state.editable);
}

void DisplayAccessibleTest::textOfARange_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("end");
  QTest::addColumn<QString>("text");  // of "- 1234.5"
  QTest::newRow("the whole text") << 0 << 8 << "- 1234.5";
  QTest::newRow("the digits") << 2 << 6 << "1234";
  QTest::newRow("the last character") << 7 << 8 << "5";
  QTest::newRow("an empty range") << 3 << 3 << "";
  QTest::newRow("an empty range at the end") << 8 << 8 << "";
  QTest::newRow("reversed") << 5 << 2 << "";
  QTest::newRow("reversed from the end") << 8 << 0 << "";
  // A range that reaches outside the text gives nothing instead of being cut to fit: -2 to 3 is
  // not "- 1", and 6 to 9 further down is not ".5".
  QTest::newRow("a negative start") << -2 << 3 << "";
  QTest::newRow("both negative") << -3 << -1 << "";
  QTest::newRow("past the end") << 6 << 9 << "";
  QTest::newRow("wholly past the end") << 9 << 12 << "";
}

void DisplayAccessibleTest::textOfARange() {
  QFETCH(int, start);
  QFETCH(int, end);
  QFETCH(QString, text);
  QAccessibleInterface* accessible = Accessible();
  QVERIFY(accessible != nullptr);
  QAccessibleTextInterface* interface = accessible->textInterface();
  QVERIFY(interface != nullptr);
  QCOMPARE(interface->text(start, end), text);
}

void DisplayAccessibleTest::eventsWhenSetTextDropsASelection_data() {
  QTest::addColumn<int>("selectionStart");  // -1 for none
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("told");
  // The texts share their first four characters, so the change starts at 4 and only "34.5" is
  // removed. The cursor goes from 8 to 4, yet no cursor event is expected without a selection to
  // drop.
  QTest::newRow("no selection") << -1 << 0 << "- 12" << QStringList{"text from 4: '' for '34.5'"};
  // Nothing is shared here, so the whole text is replaced from 0. The dropped selection adds two
  // events, in this order: the cursor at the new end, 2, then an empty selection there.
  QTest::newRow("a selection dropped")
      << 2 << 4 << " 7"
      << QStringList{"text from 0: ' 7' for '- 1234.5'", "cursor 2", "selection 2 to 2"};
  QTest::newRow("all selected, the same start")
      << 0 << 8 << "- 1"
      << QStringList{"text from 3: '' for '234.5'", "cursor 3", "selection 3 to 3"};
}

void DisplayAccessibleTest::eventsWhenSetTextDropsASelection() {
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  QFETCH(QString, text);
  QFETCH(QStringList, told);
  if (selectionStart >= 0) {
    display_->setSelection(selectionStart, selectionLength);
  }
  // Emptied after the selection is made, so that its own events are not counted with those of
  // setText.
  Told().clear();
  display_->setText(text);
  QCOMPARE(Told(), told);
}

QTEST_MAIN(DisplayAccessibleTest)
#include "display_accessible_test.moc"
