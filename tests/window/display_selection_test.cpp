/*
 * Drives the display with clicks, drags and key presses and compares what ends up selected with
 * tables of expected results. init() runs ahead of each row, so each one starts with a fresh
 * display and with "before" as the primary selection. The tests then set their own text, turn
 * character offsets into click points with At(), and read back what other programs would get with
 * Primary(). Two further tests check the entries of the display's menu and the character positions
 * after a font change.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "window/display_box.h"
#include "window/display_menu.h"
#include "window_fixture.h"

// Selecting in the display as a user does, and what each selection offers other programs as the
// primary selection. Run on a real X server (x_session.sh): only there is there a primary
// selection.
class DisplaySelectionTest : public window_test::DisplayFixture {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void doubleClickSelectsTheValue_data();
  void doubleClickSelectsTheValue();
  void shiftArrowsFromASelection_data();
  void shiftArrowsFromASelection();
  void menuEntries_data();
  void menuEntries();
  void widthsFollowAFontChange();

 private:  // NOLINT(readability-redundant-access-specifiers)
  [[nodiscard]] QString Primary() const {
    return QApplication::clipboard()->text(QClipboard::Selection);
  }
  // Aims at the middle of a character, given its offset in the text. characterRect() follows the
  // current text and font, so the text must be set before this is called.
  [[nodiscard]] QPoint At(int offset) const {
    return {display_->characterRect(offset).center().x(), display_->height() / 2};
  }
};

// "before" is a marker that no row expects: a test that finds its own text in the primary
// selection knows that its action put it there, not an earlier row.
void DisplaySelectionTest::init() {
  QVERIFY(QApplication::clipboard()->supportsSelection());
  QApplication::clipboard()->setText("before", QClipboard::Selection);
  ShowDisplay("");
}

void DisplaySelectionTest::cleanup() { EndDisplay(); }

// Wherever it lands, a double click takes the whole value, sign and leading "0 " included: all
// of the text but the blank that stands for no sign.
void DisplaySelectionTest::doubleClickSelectsTheValue_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("at");  // the character clicked; -1 for past the end
  QTest::addColumn<QString>("selected");
  // Offsets count from 0 and include blanks: in "-0 .5" the sign is 0, the zero 1, the inner blank
  // 2, the point 3 and the 5 is 4. Only a blank at offset 0 is left out of the selection; the one
  // inside "- 5" or "0 .25" belongs to the value.
  const struct {
    const char* tag;
    const char* text;
    int at;
    const char* selected;
  } rows[] = {
      {"the blank of 12.5", " 12.5", 0, "12.5"},
      {"the first digit of 12.5", " 12.5", 1, "12.5"},
      {"the last digit of 12.5", " 12.5", 4, "12.5"},
      {"past the end of 12.5", " 12.5", -1, "12.5"},
      {"the sign of -5", "- 5", 0, "- 5"},
      {"the blank of -5", "- 5", 1, "- 5"},
      {"the last digit of -5", "- 5", 2, "- 5"},
      {"the zero of .25", "0 .25", 0, "0 .25"},
      {"the point of .25", "0 .25", 2, "0 .25"},
      {"the last digit of .25", "0 .25", 4, "0 .25"},
      {"the sign of -.5", "-0 .5", 0, "-0 .5"},
      {"the zero of -.5", "-0 .5", 1, "-0 .5"},
      {"the last digit of -.5", "-0 .5", 4, "-0 .5"},
      {"the banner", "Zifferlo ist bereit", 10, "Zifferlo ist bereit"},
  };
  for (const auto& row : rows) {
    QTest::newRow(row.tag) << QString(row.text) << row.at << QString(row.selected);
  }
}

void DisplaySelectionTest::doubleClickSelectsTheValue() {
  QFETCH(QString, text);
  QFETCH(int, at);
  QFETCH(QString, selected);
  display_->setText(text);
  // Four pixels from the right edge lies beyond the last digit of a short text such as " 12.5",
  // where no character could give At() a position.
  const QPoint point = at < 0 ? QPoint(display_->width() - 4, display_->height() / 2) : At(at);
  QTest::mouseDClick(display_, Qt::LeftButton, {}, point);
  QCOMPARE(display_->selectedText(), selected);
  QCOMPARE(Primary(), selected);
}

// Shift and an arrow key move the selection's moving end, from wherever the selection came.
void DisplaySelectionTest::shiftArrowsFromASelection_data() {
  QTest::addColumn<QString>("from");  // how the selection was made
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<QString>("selected");
  // A double click and Ctrl+A leave the moving end behind the last character. Shift+Left therefore
  // drops the "5", Shift+Right has nowhere to go, and Shift+Home brings the moving end to the
  // fixed one at the start, which leaves nothing selected.
  const QList<int> left{Qt::Key_Left};
  const QList<int> right{Qt::Key_Right};
  QTest::newRow("double click, Shift+Left") << "double click" << left << "- 1234.";
  QTest::newRow("double click, Shift+Left twice") << "double click" << (left + left) << "- 1234";
  QTest::newRow("double click, Shift+Right") << "double click" << right << "- 1234.5";
  QTest::newRow("double click, Shift+Home") << "double click" << QList<int>{Qt::Key_Home} << "";
  QTest::newRow("drag to the left, Shift+Left") << "drag to the left" << left << "123";
  QTest::newRow("drag to the left, Shift+Right") << "drag to the left" << right << "3";
  QTest::newRow("drag to the right, Shift+Right") << "drag to the right" << right << "234.";
  QTest::newRow("drag to the right, Shift+Left") << "drag to the right" << left << "23";
  QTest::newRow("drag to the right, Shift+End")
      << "drag to the right" << QList<int>{Qt::Key_End} << "234.5";
  QTest::newRow("Ctrl+A, Shift+Left") << "Ctrl+A" << left << "- 1234.";
  QTest::newRow("Shift+Home, Shift+Right") << "Shift+Home" << right << " 1234.5";
}

void DisplaySelectionTest::shiftArrowsFromASelection() {
  QFETCH(QString, from);
  QFETCH(QList<int>, keys);
  QFETCH(QString, selected);
  display_->setText("- 1234.5");
  // Going two pixels left of a character's middle puts the cursor in front of that character, so
  // both offsets count as cursor positions. In "- 1234.5", drag(5, 3) starts before the "4" and
  // ends before the "2", which selects "23".
  const auto drag = [this](int start, int end) {
    QTest::mousePress(display_, Qt::LeftButton, {}, At(start) - QPoint(2, 0));
    // A move changes no button, hence NoButton, but the left button must be among those held down
    // for the move to count as a drag.
    QMouseEvent move(QEvent::MouseMove, At(end) - QPoint(2, 0), display_->mapToGlobal(QPointF()),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(display_, &move);
    QTest::mouseRelease(display_, Qt::LeftButton, {}, At(end) - QPoint(2, 0));
  };
  if (from == "double click") {
    QTest::mouseDClick(display_, Qt::LeftButton, {}, At(3));
  } else if (from == "drag to the left") {
    drag(5, 3);  // "23", the moving end before "2"
  } else if (from == "drag to the right") {
    drag(3, 6);  // "234", the moving end after "4"
  } else if (from == "Ctrl+A") {
    QTest::keyClick(display_, Qt::Key_A, Qt::ControlModifier);
  } else {
    // The cursor stands behind the text after setText(), so Shift+Home selects everything with the
    // moving end at the start. Shift+Right then gives up the "-" and leaves " 1234.5".
    QTest::keyClick(display_, Qt::Key_Home, Qt::ShiftModifier);
  }
  // Checked before the keys are sent, so that a selection that was never made fails here and is
  // not blamed on the arrow keys.
  QVERIFY(display_->hasSelectedText());
  QCOMPARE(Primary(), display_->selectedText());
  for (const int key : keys) {
    QTest::keyClick(display_, static_cast<Qt::Key>(key), Qt::ShiftModifier);
  }
  QCOMPARE(display_->selectedText(), selected);
  // A selection left empty offers nothing new.
  QCOMPARE(Primary(), selected.isEmpty() ? Primary() : selected);
}

void DisplaySelectionTest::menuEntries_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("selectionStart");  // -1 for none
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<bool>("canCopy");
  QTest::addColumn<bool>("selectAll");  // whether "Select All" is enabled
  // canCopy is handed to the menu and does not follow from the selection: it is true here with
  // nothing selected. "Select All" does depend on the display, and is disabled when all the text
  // is selected already or there is none.
  QTest::newRow("nothing selected") << " 12" << -1 << 0 << true << true;
  QTest::newRow("a part selected") << " 12" << 1 << 1 << true << true;
  QTest::newRow("all selected") << " 12" << 0 << 3 << true << false;
  QTest::newRow("nothing to copy") << "Zifferlo ist bereit" << -1 << 0 << false << true;
  QTest::newRow("no text") << "" << -1 << 0 << false << false;
}

void DisplaySelectionTest::menuEntries() {
  QFETCH(QString, text);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  QFETCH(bool, canCopy);
  QFETCH(bool, selectAll);
  display_->setText(text);
  if (selectionStart >= 0) {
    display_->setSelection(selectionStart, selectionLength);
  }
  int copied = 0;
  int pasted = 0;
  // The callbacks only count, so the test sees which entry calls which one without touching the
  // clipboard.
  QMenu* menu = window::PopUpDisplayMenu(
      *display_, QPoint(5, 5), canCopy, [&copied] { ++copied; }, [&pasted] { ++pasted; });
  QVERIFY(menu != nullptr);
  // Separators are actions too. Without them the indexes are fixed: 0 copies, 1 pastes and 2
  // selects all.
  QList<QAction*> entries;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      entries << action;
    }
  }
  QCOMPARE(entries.size(), 3);
  QCOMPARE(entries[0]->isEnabled(), canCopy);
  QVERIFY(entries[1]->isEnabled());
  QCOMPARE(entries[2]->isEnabled(), selectAll);
  // Triggering a disabled action does nothing, so copied stays 0 in the rows where canCopy is
  // false. Pasting is enabled in every row and counts 1.
  entries[0]->trigger();
  entries[1]->trigger();
  QCOMPARE(copied, canCopy ? 1 : 0);
  QCOMPARE(pasted, 1);
  // "Select All" takes the leading blank as well: " 12" is selected and offered whole, while a
  // double click leaves such a blank out.
  if (selectAll) {
    entries[2]->trigger();
    QCOMPARE(display_->selectedText(), text);
    QCOMPARE(Primary(), text);
  }
  menu->close();
}

// The text is set before the font, so positions worked out for the old font would show up here as
// wrong.
void DisplaySelectionTest::widthsFollowAFontChange() {
  display_->setText(" 1.5");
  QFont larger = display_->font();
  larger.setPointSize(larger.pointSize() * 2);
  display_->setFont(larger);
  const QFontMetricsF metrics(larger);
  // The point and the digit after it stand where the new font puts them.
  const QRect point = display_->characterRect(2);
  // Both edges are rounded outwards, so the width depends on where the point starts. With advances
  // of 20.6 for " 1" and 5.6 for the point, it reaches from 20.6 to 26.2, which becomes 20 to 27:
  // 7 pixels, not 6.
  QCOMPARE(point.width(),
           QRectF(metrics.horizontalAdvance(" 1"), 0, metrics.horizontalAdvance('.'), 1)
               .toAlignedRect()
               .width());
  // Measured from the first character, so that any margin in front of the text cancels out. An
  // advance of 26.2 for " 1." must give 26.
  QCOMPARE(display_->characterRect(3).left() - display_->characterRect(0).left(),
           static_cast<int>(std::floor(metrics.horizontalAdvance(" 1."))));
}

QTEST_MAIN(DisplaySelectionTest)
#include "display_selection_test.moc"
