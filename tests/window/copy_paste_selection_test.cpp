#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "window/display_box.h"
#include "window/form1_window.h"

using window::DisplayBox;
using window::Form1Window;

// The calculator's copy and paste through the primary selection, which only a real X server has
// (x_session.sh): what a selection in the display offers, and the value a middle click pastes.
// Run under the C locale, whose decimal separator is ".".
class CopyPasteSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void wholeValueIsOfferedPlain_data();
  void wholeValueIsOfferedPlain();
  void middleClickPastesTheValue_data();
  void middleClickPastesTheValue();
  void middleClickRefusalSaysWhatItFound();
  void valueGoesToAnotherWindow_data();
  void valueGoesToAnotherWindow();

 private:  // NOLINT(readability-redundant-access-specifiers)
  [[nodiscard]] static DisplayBox* DisplayOf(const Form1Window* form) {
    return form->findChild<DisplayBox*>("Text");
  }
  [[nodiscard]] DisplayBox* Display() const { return DisplayOf(form_); }
  [[nodiscard]] static QString Primary() {
    return QApplication::clipboard()->text(QClipboard::Selection);
  }
  // Types at a button of `form`: digits, ",", and "+-*/=" as the keyboard gives them.
  static void Type(const Form1Window* form, const QString& keys) {
    for (const QChar key : keys) {
      QTest::keyClick(form->findChild<QPushButton*>("Command1(5)"), key.toLatin1());
    }
  }
  // Selects in the display the way `how` names.
  static void Select(DisplayBox* display, const QString& how);

  Form1Window* form_ = nullptr;
};

void CopyPasteSelectionTest::init() {
  QVERIFY(QApplication::clipboard()->supportsSelection());
  QApplication::clipboard()->setText("before", QClipboard::Selection);
  form_ = new Form1Window;
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_));
}

void CopyPasteSelectionTest::cleanup() {
  delete form_;
  form_ = nullptr;
}

void CopyPasteSelectionTest::Select(DisplayBox* display, const QString& how) {
  if (how == "double click") {
    QTest::mouseDClick(display, Qt::LeftButton, {}, display->rect().center());
  } else if (how == "Ctrl+A") {
    QTest::keyClick(display, Qt::Key_A, Qt::ControlModifier);
  } else if (how == "the menu") {
    const QPoint inside = display->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, display->mapToGlobal(inside));
    QApplication::sendEvent(display, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    menu->actions().last()->trigger();
    menu->close();
  } else {
    // A drag from the second character to the one before the last.
    const int y = display->height() / 2;
    QTest::mousePress(display, Qt::LeftButton, {}, {display->characterRect(1).left() + 1, y});
    QMouseEvent move(QEvent::MouseMove, QPointF(display->characterRect(4).left() + 1, y),
                     display->mapToGlobal(QPointF(display->characterRect(4).left() + 1, y)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(display, &move);
    QTest::mouseRelease(display, Qt::LeftButton, {}, {display->characterRect(4).left() + 1, y});
  }
}

// A selection of the whole value is offered as the plain number that copying it writes; a part
// of it as it stands.
void CopyPasteSelectionTest::wholeValueIsOfferedPlain_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("offered");
  for (const char* how : {"double click", "Ctrl+A", "the menu"}) {
    QTest::addRow("1.234, %s", how) << "1,234" << how << "1.234";
    QTest::addRow("-3, %s", how) << "2-5=" << how << "-3";
    QTest::addRow(".25, %s", how) << "1/4=" << how << "0.25";
    QTest::addRow("12.500, %s", how) << "12,500" << how << "12.5";
  }
  QTest::newRow("a part of 1.234") << "1,234"
                                   << "a drag"
                                   << "1.2";
}

void CopyPasteSelectionTest::wholeValueIsOfferedPlain() {
  QFETCH(QString, keys);
  QFETCH(QString, how);
  QFETCH(QString, offered);
  Type(form_, keys);
  Select(Display(), how);
  QTRY_COMPARE(Primary(), offered);
}

// What the middle click pastes is the value the primary selection holds, read as our own.
void CopyPasteSelectionTest::middleClickPastesTheValue_data() {
  QTest::addColumn<QString>("primary");
  QTest::addColumn<QString>("shown");
  QTest::newRow("12,5") << "12,5"
                        << " 12.5";
  QTest::newRow("our own 1.234") << "1.234"
                                 << " 1.234";
  QTest::newRow("- 5") << "- 5"
                       << "- 5";
  QTest::newRow("a price") << QString::fromUtf8("€ 3,50") << " 3.5";
}

void CopyPasteSelectionTest::middleClickPastesTheValue() {
  QFETCH(QString, primary);
  QFETCH(QString, shown);
  Type(form_, "7+");
  QApplication::clipboard()->setText(primary, QClipboard::Selection);
  QTest::mouseClick(Display(), Qt::MiddleButton, {}, Display()->rect().center());
  QCOMPARE(Display()->text(), shown);
  Type(form_, "=");
  QCOMPARE(Display()->text().toDouble(), 7 + shown.remove(' ').toDouble());
}

void CopyPasteSelectionTest::middleClickRefusalSaysWhatItFound() {
  Type(form_, "42");
  QApplication::clipboard()->setText("abc", QClipboard::Selection);
  QTest::mouseClick(Display(), Qt::MiddleButton, {}, Display()->rect().center());
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), QString::fromUtf8("Keine Zahl in der Auswahl:\n»abc«"));
  QCOMPARE(Display()->text(), QString(" 42"));
}

// Selected whole in one window and pasted with a middle click in another, a value stays itself.
void CopyPasteSelectionTest::valueGoesToAnotherWindow_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("shown");
  QTest::newRow("1.234") << "1,234"
                         << " 1.234";
  QTest::newRow("-1.234") << "1,234-2,468="
                          << "- 1.234";
  QTest::newRow(".25") << "1/4="
                       << "0 .25";
}

void CopyPasteSelectionTest::valueGoesToAnotherWindow() {
  QFETCH(QString, keys);
  QFETCH(QString, shown);
  Form1Window other;
  other.show();
  QVERIFY(QTest::qWaitForWindowExposed(&other));
  Type(form_, keys);
  QCOMPARE(Display()->text(), shown);
  Select(Display(), "double click");
  QTest::mouseClick(DisplayOf(&other), Qt::MiddleButton, {}, DisplayOf(&other)->rect().center());
  QCOMPARE(DisplayOf(&other)->text(), shown);
}

QTEST_MAIN(CopyPasteSelectionTest)
#include "copy_paste_selection_test.moc"
