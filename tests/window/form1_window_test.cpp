/*
 * Checks the calculator's main window from the outside: layout, focus order, accessibility,
 * clicks, message box, selection, clipboard and context menu. Qt Test calls init before a test
 * function, or before each row of a data-driven one, and cleanup after it, so one row's clicks are
 * not meant to reach the next. Functions ending in _data fill a table that the function of the
 * same name reads with QFETCH. In several tables the row's tag is also the control's object name,
 * which the test uses to find the widget. Synthetic mouse and key events then drive the form, and
 * the assertions read the widgets back.
 */
#include "window/form1_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "window/display_box.h"
#include "window_fixture.h"

class Form1WindowTest : public window_test::FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { window_test::RequireTheTestFace(); }
  void init();
  void cleanup();

  void controls_data();
  void controls();
  void focusChain();
  void edgesHitTheirControl_data();
  void edgesHitTheirControl();
  void accessibleNames_data();
  void accessibleNames();
  void accessibleKeys_data();
  void accessibleKeys();
  void windowFrame();
  void clicks_data();
  void clicks();
  void displayShowsTheTextUntrimmed();
  void divisionByZeroMessage();
  void selectionSurvivesAButtonClick();
  void displayIgnoresTypingButCopies();
  void displayMenuIsGermanWithoutQtsStrings();

 private:  // NOLINT(readability-redundant-access-specifiers)
  // Declared outside the slots section, because Qt Test would run a private slot without arguments
  // as a test of its own and this is a helper.
  void Click(const QStringList& names);
};

void Form1WindowTest::init() { ShowForm(); }

void Form1WindowTest::cleanup() { EndForm(); }

// Presses the named buttons in the given order. A name that finds no button marks the running test
// as failed and ends this function, but QVERIFY2 returns only from here, so the calling test
// carries on with its next statement.
void Form1WindowTest::Click(const QStringList& names) {
  for (const auto& name : names) {
    QPushButton* button = Button(name);
    QVERIFY2(button != nullptr, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
  }
}

// The design, as drawn in twips: 15 twips make one pixel.
void Form1WindowTest::controls_data() {
  QTest::addColumn<QString>("container");
  QTest::addColumn<QRect>("twips");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("tooltip");

  struct Row {
    const char* name;
    const char* container;
    int left, top, width, height;
    const char* caption;
    const char* tooltip;
  };
  // Positions count from the top left of the container, not of the form: a button's left and top
  // are inside its frame. The first column is the object name and becomes the row's tag, so
  // renaming a control means changing it here and in the other tables.
  const Row rows[] = {
      {"Text", "Form1", 0, 0, 2655, 285, "", ""},
      {"Frame1", "Form1", 0, 240, 1575, 2175, "", "Zahleneingabe"},
      {"Command1(0)", "Frame1", 120, 1680, 375, 375, "0", ""},
      {"Command1(1)", "Frame1", 120, 1200, 375, 375, "1", ""},
      {"Command1(2)", "Frame1", 600, 1200, 375, 375, "2", ""},
      {"Command1(3)", "Frame1", 1080, 1200, 375, 375, "3", ""},
      {"Command1(4)", "Frame1", 120, 720, 375, 375, "4", ""},
      {"Command1(5)", "Frame1", 600, 720, 375, 375, "5", ""},
      {"Command1(6)", "Frame1", 1080, 720, 375, 375, "6", ""},
      {"Command1(7)", "Frame1", 120, 240, 375, 375, "7", ""},
      {"Command1(8)", "Frame1", 600, 240, 375, 375, "8", ""},
      {"Command1(9)", "Frame1", 1080, 240, 375, 375, "9", ""},
      {"Command1(10)", "Frame1", 600, 1680, 375, 375, ",", "Komma"},
      {"Frame2", "Form1", 1560, 240, 1095, 1695, "", "Operanden"},
      {"Command2(0)", "Frame2", 120, 240, 375, 375, "C", "Wert löschen"},
      {"Command2(1)", "Frame2", 600, 240, 375, 375, "AC", "Alles löschen"},
      {"Command2(2)", "Frame2", 120, 720, 375, 375, "×", "Mal"},
      {"Command2(3)", "Frame2", 600, 720, 375, 375, "÷", "Geteilt"},
      {"Command2(4)", "Frame2", 120, 1200, 375, 375, "+", "Plus"},
      {"Command2(5)", "Frame2", 600, 1200, 375, 375, "--", "Minus"},
      {"Frame3", "Form1", 1560, 1800, 1095, 615, "", ""},
      {"Command3", "Frame3", 120, 240, 855, 255, "=", "Ergebnis"},
      {"Command1(11)", "Frame1", 1080, 1680, 375, 375, "±", "Komma"},
  };
  for (const auto& row : rows) {
    QTest::newRow(row.name) << QString(row.container)
                            << QRect(row.left, row.top, row.width, row.height)
                            << QString::fromUtf8(row.caption) << QString::fromUtf8(row.tooltip);
  }
}

void Form1WindowTest::controls() {
  QFETCH(QString, container);
  QFETCH(QRect, twips);
  QFETCH(QString, caption);
  QFETCH(QString, tooltip);

  // The search goes down through all levels, so a button inside a frame is found from the form;
  // the next check then pins which parent it sits in.
  auto* control = form_->findChild<QWidget*>(QTest::currentDataTag());
  QVERIFY(control != nullptr);
  QCOMPARE(control->parentWidget()->objectName(), container);
  // The divisions leave no remainder for the rows above. Command1(10), for example, goes from
  // (600, 1680) with 375 by 375 twips to (40, 112) with 25 by 25 pixels.
  QCOMPARE(control->geometry(),
           QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
  QCOMPARE(control->toolTip(), tooltip);
  // Only buttons have their caption compared and only frames their title, which must be empty. The
  // display is neither, so its caption column goes unread.
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    QCOMPARE(button->text(), caption);
  } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    QCOMPARE(frame->title(), QString());
  }
  QVERIFY(control->isVisible());
}

void Form1WindowTest::focusChain() {
  // Command1(11) comes last, after Command3, and not next to Command1(10): its place in the Tab
  // order follows neither its number nor its position in the frame.
  const QStringList expected = {"Text",        "Command1(0)", "Command1(1)", "Command1(2)",
                                "Command1(3)", "Command1(4)", "Command1(5)", "Command1(6)",
                                "Command1(7)", "Command1(8)", "Command1(9)", "Command1(10)",
                                "Command2(0)", "Command2(1)", "Command2(2)", "Command2(3)",
                                "Command2(4)", "Command2(5)", "Command3",    "Command1(11)"};
  QStringList chain;
  QWidget* widget = Display();
  // The focus chain is a ring, so the walk stops when it is back at the display. The test has to
  // come after the body, since the walk also starts there.
  do {
    // The ring also holds widgets that Tab skips, such as the frames; only those that accept focus
    // by Tab belong in the comparison.
    if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
      chain << widget->objectName();
    }
    widget = widget->nextInFocusChain();
  } while (widget != Display());
  QCOMPARE(chain, expected);
}

// The display and the frames overlap by a few pixels; a click on any edge pixel of a button or of
// the display must reach that control, not a frame drawn over it.
void Form1WindowTest::edgesHitTheirControl_data() {
  QTest::addColumn<QString>("name");
  for (const char* name :
       {"Text",        "Command1(0)",  "Command1(1)",  "Command1(2)", "Command1(3)",
        "Command1(4)", "Command1(5)",  "Command1(6)",  "Command1(7)", "Command1(8)",
        "Command1(9)", "Command1(10)", "Command1(11)", "Command2(0)", "Command2(1)",
        "Command2(2)", "Command2(3)",  "Command2(4)",  "Command2(5)", "Command3"}) {
    QTest::newRow(name) << QString(name);
  }
}

void Form1WindowTest::edgesHitTheirControl() {
  QFETCH(QString, name);
  auto* control = form_->findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  // Buttons are placed relative to their frame, so the corner is mapped into the form first.
  // Command1(7) lies at (8, 16) in Frame1, which lies at (0, 16), so its area starts at (8, 32).
  const QRect area(control->mapTo(form_, QPoint(0, 0)), control->size());
  const QPoint middle = area.center();
  // QRect's right and bottom are the last pixels inside the area, so all eight points belong to
  // the control: a 25 pixel button starting at x = 8 ends at x = 32. For the display the bottom
  // points matter most: it covers rows 0 to 18, while Frame1 and Frame2 begin at row 16.
  const QPoint edges[] = {
      area.topLeft(),     {middle.x(), area.top()},
      area.topRight(),    {area.left(), middle.y()},
      area.bottomLeft(),  {middle.x(), area.bottom()},
      area.bottomRight(), {area.right(), middle.y()},
  };
  for (const QPoint& edge : edges) {
    // Once as the window finds the child under the pointer, once from the screen position.
    for (QWidget* hit : {form_->childAt(edge), QApplication::widgetAt(form_->mapToGlobal(edge))}) {
      // Both lookups can give a null pointer where they find no widget, so the name for the
      // failure message is chosen before anything is read from the hit.
      const QString hit_name = hit == nullptr ? QString("nothing") : hit->objectName();
      QVERIFY2(hit == control,
               qPrintable(QString("(%1, %2) hits %3").arg(edge.x()).arg(edge.y()).arg(hit_name)));
    }
  }
}

void Form1WindowTest::accessibleNames_data() {
  QTest::addColumn<QString>("name");
  // Two digits stand for the others here; accessibleKeys goes through all ten. This table also
  // covers the display and two frames, which have no key to press.
  const std::pair<const char*, const char*> rows[] = {
      {"Text", "Anzeige"},
      {"Command1(0)", "0"},
      {"Command1(9)", "9"},
      {"Command1(10)", "Komma"},
      {"Command1(11)", "Vorzeichen wechseln"},
      {"Command2(0)", "Wert löschen"},
      {"Command2(1)", "Alles löschen"},
      {"Command2(2)", "Mal"},
      {"Command2(3)", "Geteilt"},
      {"Command2(4)", "Plus"},
      {"Command2(5)", "Minus"},
      {"Command3", "Ergebnis"},
      {"Frame1", "Zahleneingabe"},
      {"Frame2", "Operanden"},
  };
  for (const auto& [control, name] : rows) {
    QTest::newRow(control) << QString::fromUtf8(name);
  }
}

void Form1WindowTest::accessibleNames() {
  QFETCH(QString, name);
  auto* control = form_->findChild<QWidget*>(QTest::currentDataTag());
  QVERIFY(control != nullptr);
  QCOMPARE(control->accessibleName(), name);
}

// Each button tells screen readers the key that clicks it, as the key binding of its press
// action and as its shortcut; it keeps its name, tooltip and role, and the press still clicks.
void Form1WindowTest::accessibleKeys_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("tooltip");
  const struct {
    const char* button;
    const char* key;
    const char* name;
    const char* tooltip;
  } rows[] = {
      {"Command1(0)", "0", "0", ""},
      {"Command1(1)", "1", "1", ""},
      {"Command1(2)", "2", "2", ""},
      {"Command1(3)", "3", "3", ""},
      {"Command1(4)", "4", "4", ""},
      {"Command1(5)", "5", "5", ""},
      {"Command1(6)", "6", "6", ""},
      {"Command1(7)", "7", "7", ""},
      {"Command1(8)", "8", "8", ""},
      {"Command1(9)", "9", "9", ""},
      {"Command1(10)", ",", "Komma", "Komma"},
      {"Command1(11)", "F9", "Vorzeichen wechseln", "Komma"},
      {"Command2(0)", "Delete", "Wert löschen", "Wert löschen"},
      {"Command2(1)", "Escape", "Alles löschen", "Alles löschen"},
      {"Command2(2)", "*", "Mal", "Mal"},
      {"Command2(3)", "/", "Geteilt", "Geteilt"},
      {"Command2(4)", "+", "Plus", "Plus"},
      {"Command2(5)", "-", "Minus", "Minus"},
      {"Command3", "Return", "Ergebnis", "Ergebnis"},
  };
  for (const auto& row : rows) {
    QTest::newRow(row.button) << QString(row.key) << QString::fromUtf8(row.name)
                              << QString::fromUtf8(row.tooltip);
  }
}

void Form1WindowTest::accessibleKeys() {
  QFETCH(QString, key);
  QFETCH(QString, name);
  QFETCH(QString, tooltip);
  QPushButton* button = Button(QTest::currentDataTag());
  QVERIFY(button != nullptr);
  // Qt keeps and owns the interface it returns, so the test must not delete it.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::Button);
  QCOMPARE(accessible->text(QAccessible::Name), name);
  QCOMPARE(accessible->text(QAccessible::Accelerator), key);
  QCOMPARE(button->toolTip(), tooltip);
  QAccessibleActionInterface* actions = accessible->actionInterface();
  QVERIFY(actions != nullptr);
  const QString press = QAccessibleActionInterface::pressAction();
  // The press action has to come first in the list. value(0) gives an empty string for an empty
  // list, so a button without actions fails the comparison instead of reading out of range.
  QCOMPARE(actions->actionNames().value(0), press);
  QCOMPARE(actions->keyBindingsForAction(press), QStringList{key});
  // The spy records only signals emitted after it is created, so it must exist before the action
  // is triggered.
  QSignalSpy clicked(button, &QPushButton::clicked);
  actions->doAction(press);
  // The click may arrive only after doAction has returned, so the count is polled while events are
  // processed.
  QTRY_COMPARE(clicked.count(), 1);
}

void Form1WindowTest::windowFrame() {
  QCOMPARE(form_->windowTitle(), QString("Zifferlo"));
  // The size follows from the design table: the display is 2655 / 15 = 177 pixels wide, and Frame1
  // ends at (240 + 2175) / 15 = 161. Equal minimum and maximum sizes keep the user from resizing
  // the window.
  QCOMPARE(form_->size(), QSize(177, 161));
  QCOMPARE(form_->minimumSize(), QSize(177, 161));
  QCOMPARE(form_->maximumSize(), QSize(177, 161));
  QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(form_->windowFlags() & Qt::WindowCloseButtonHint);
  const auto sizes = form_->windowIcon().availableSizes();
  QVERIFY(sizes.contains(QSize(16, 16)));
  QVERIFY(sizes.contains(QSize(32, 32)));
}

// Blanks are part of the expected text: " 10" starts with one, "- 18" has one after the sign and
// "0 .25" has one before the point. The comma button shows up as a point, and a zero typed after
// it stays, as in " 5.0". C and AC both leave " 0" and do not bring the banner back.
void Form1WindowTest::clicks_data() {
  QTest::addColumn<QStringList>("buttons");
  QTest::addColumn<QString>("display");
  QTest::newRow("7 + 3 =") << QStringList{"Command1(7)", "Command2(4)", "Command1(3)", "Command3"}
                           << " 10";
  // With no buttons to click, this row depends on init having shown a form that is still in its
  // starting state.
  QTest::newRow("the banner at start") << QStringList{} << "Zifferlo ist bereit";
  QTest::newRow("+ first keeps the banner") << QStringList{"Command2(4)"} << "Zifferlo ist bereit";
  QTest::newRow("+ 5 =") << QStringList{"Command2(4)", "Command1(5)", "Command3"} << " 5";
  QTest::newRow("1 ÷ 4 =") << QStringList{"Command1(1)", "Command2(3)", "Command1(4)", "Command3"}
                           << "0 .25";
  QTest::newRow("9 ± × 2 =") << QStringList{"Command1(9)", "Command1(11)", "Command2(2)",
                                            "Command1(2)", "Command3"}
                             << "- 18";
  QTest::newRow("5 , 0") << QStringList{"Command1(5)", "Command1(10)", "Command1(0)"} << " 5.0";
  QTest::newRow("8 -- 2 = AC") << QStringList{"Command1(8)", "Command2(5)", "Command1(2)",
                                              "Command3", "Command2(1)"}
                               << " 0";
  QTest::newRow("8 C") << QStringList{"Command1(8)", "Command2(0)"} << " 0";
}

void Form1WindowTest::clicks() {
  QFETCH(QStringList, buttons);
  QFETCH(QString, display);
  Click(buttons);
  QCOMPARE(Display()->text(), display);
}

// The leading blank must survive in the widget's text; displayIgnoresTypingButCopies expects the
// clipboard to lack it.
void Form1WindowTest::displayShowsTheTextUntrimmed() {
  Click({"Command1(7)"});
  QCOMPARE(Display()->text(), QString(" 7"));
}

void Form1WindowTest::divisionByZeroMessage() {
  // The defaults of the fields checked below are values those checks reject, so the test cannot
  // pass without the callback having filled them in. That is why the icon starts as Information
  // although NoIcon is expected.
  struct Seen {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    int buttons = 0;
    bool ok = false;
    bool modal = false;
  } seen;
  // Must be queued before the clicks: the modal box holds up Click until it is closed, and the
  // timer fires inside the box's own event loop. If no message box is the active modal widget at
  // that moment, shown stays false.
  QTimer::singleShot(0, this, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      return;
    }
    // Everything is copied out while the box is still open, because clicking OK below ends it and
    // lets Click return.
    seen = {true,
            box->windowTitle(),
            box->text(),
            box->icon(),
            static_cast<int>(box->buttons().size()),
            box->button(QMessageBox::Ok) != nullptr,
            box->isModal()};
    box->button(QMessageBox::Ok)->click();
  });
  // No second operand is entered: 5 ÷ = must already count as a division by zero.
  Click({"Command1(5)", "Command2(3)", "Command3"});
  QVERIFY(seen.shown);
  QCOMPARE(seen.title, QString("Zifferlo"));
  QCOMPARE(seen.text, QString("Fehler: Division durch Null!"));
  QCOMPARE(seen.icon, QMessageBox::NoIcon);
  QCOMPARE(seen.buttons, 1);
  QVERIFY(seen.ok);
  QVERIFY(seen.modal);
  QCOMPARE(Display()->text(), QString(" 0"));
}

void Form1WindowTest::selectionSurvivesAButtonClick() {
  // A widget gets keyboard focus only in the active window, so the window has to be active before
  // setFocus can take effect.
  QApplication::setActiveWindow(form_);
  QVERIFY(QTest::qWaitForWindowActive(form_));
  Click({"Command1(7)"});
  Display()->setFocus();
  QTRY_VERIFY(Display()->hasFocus());
  Display()->selectAll();
  Click({"Command2(4)"});
  // Shows that the click really moved the focus away from the display; without that, a surviving
  // selection would prove nothing.
  QTRY_VERIFY(Button("Command2(4)")->hasFocus());
  QCOMPARE(Display()->selectedText(), QString(" 7"));
}

void Form1WindowTest::displayIgnoresTypingButCopies() {
  Click({"Command1(4)", "Command1(2)"});
  QTest::keyClicks(Display(), "abc");
  QCOMPARE(Display()->text(), QString(" 42"));
  // The selection takes in the leading blank of " 42", yet the copied text must be "42", ready to
  // paste as a number.
  Display()->selectAll();
  QTest::keyClick(Display(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QString("42"));
}

// Without Qt's German strings loaded, as here, the display's menu is German all the same, in the
// words and with the mnemonics Qt's German strings give a text field's menu.
void Form1WindowTest::displayMenuIsGermanWithoutQtsStrings() {
  // Checks the test's own premise: translate gives the source text back when no translation is
  // loaded. With Qt's German strings installed, a German menu would say nothing about the
  // display's own words.
  QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QString("&Copy"));
  const QPoint inside = Display()->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, Display()->mapToGlobal(inside));
  // sendEvent delivers the event before it returns, so the menu must be open by the next line and
  // must not block while it is.
  QApplication::sendEvent(Display(), &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      entries << action->text();
    }
  }
  // Closed before the comparison, since a failing QCOMPARE leaves the function at once and the
  // popup would stay open. The texts are already copied into entries.
  menu->close();
  QCOMPARE(entries, (QStringList{"&Kopieren\tStrg+C", QString::fromUtf8("Einf&ügen\tStrg+V"),
                                 QString::fromUtf8("Alles auswählen\tStrg+A")}));
  QTranslator qt_german;
  // Runs only where Qt's German file can be loaded; elsewhere the fixed strings above are the
  // whole check. The translator is asked directly and not installed, so the application itself
  // stays without Qt's German strings.
  if (qt_german.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    const char* const english[] = {"&Copy", "&Paste", "Select All"};
    // Entries and English sources are paired by position. The comparison above has already ensured
    // that there are exactly three entries, so the index stays inside the array.
    for (qsizetype i = 0; i < entries.size(); ++i) {
      // The part before the tab is the label and the rest is the shortcut: "&Kopieren\tStrg+C" is
      // compared as "&Kopieren", with its mnemonic.
      QCOMPARE(entries[i].section('\t', 0, 0), qt_german.translate("QLineEdit", english[i]));
    }
  }
}

// Supplies main with a QApplication and runs the slots. The include after it is needed because the
// Q_OBJECT class is defined in a source file, so its generated meta-object code has to be compiled
// here.
QTEST_MAIN(Form1WindowTest)
#include "form1_window_test.moc"
