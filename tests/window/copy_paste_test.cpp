#include "window/copy_paste.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "app/application.h"
#include "calc/form1.h"
#include "window/display_box.h"
#include "window/form1_window.h"
#include "window_fixture.h"

namespace {

// How long the tooltip stood, from its Show event to its Hide event as the window's event loop
// delivers them: a loaded machine may deliver both late, but not the one against the other by
// more than a moment, while a test that polls for the tooltip may see each of them late by its
// step and its own delay.
class TooltipTime : public QObject {
 public:
  TooltipTime() { QApplication::instance()->installEventFilter(this); }
  TooltipTime(const TooltipTime&) = delete;
  TooltipTime& operator=(const TooltipTime&) = delete;
  TooltipTime(TooltipTime&&) = delete;
  TooltipTime& operator=(TooltipTime&&) = delete;
  ~TooltipTime() override { QApplication::instance()->removeEventFilter(this); }

  // The milliseconds from its last showing to its hiding; -1 before it was shown and hidden.
  [[nodiscard]] qint64 shownMs() const { return shown_ms_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched->objectName() == "qtooltip_label") {
      if (event->type() == QEvent::Show) {
        since_.start();
        shown_ms_ = -1;
      } else if (event->type() == QEvent::Hide && since_.isValid() && shown_ms_ < 0) {
        shown_ms_ = since_.elapsed();
      }
    }
    return false;
  }

 private:
  QElapsedTimer since_;
  qint64 shown_ms_ = -1;
};

}  // namespace

// Backspace, paste and copy as the user reaches them in the window: by keyboard wherever the
// focus is, and through the display's context menu.
class CopyPasteTest : public window_test::FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void backspace_data();
  void backspace();
  void paste_data();
  void paste();
  void rejectedPasteChangesNothing();
  void rejectedPasteSaysWhy_data();
  void rejectedPasteSaysWhy();
  void refusalShowsWhatWasPasted_data();
  void refusalShowsWhatWasPasted();
  void rejectionGoesAfterAFewSeconds();
  void acceptedPasteSaysNothing();
  void copy_data();
  void copy();
  void copyOfTheBannerCopiesNothing();
  void contextMenuIsGerman();
  void contextMenuCopiesAndPastes();
  void signKeyDescription();

  // The slots above are the tests; what follows is not (clang-tidy cannot see the moc keyword).
 private:  // NOLINT(readability-redundant-access-specifiers)
  void Type(const QString& keys);
  QMenu* OpenContextMenu();
  void RefusePaste(const QString& how);
};

// As the program starts: with its names and Qt's German strings.
void CopyPasteTest::initTestCase() { app::SetUpApplication(); }

void CopyPasteTest::init() {
  QApplication::clipboard()->clear();
  ShowForm();
}

void CopyPasteTest::cleanup() { EndForm(); }

// Types characters at the focused button; "<" stands for Backspace.
void CopyPasteTest::Type(const QString& keys) {
  for (const QChar key : keys) {
    if (key == '<') {
      QTest::keyClick(Button("Command1(5)"), Qt::Key_Backspace);
    } else {
      QTest::keyClick(Button("Command1(5)"), key.toLatin1());
    }
  }
}

QMenu* CopyPasteTest::OpenContextMenu() {
  const QPoint inside = Display()->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, Display()->mapToGlobal(inside));
  QApplication::sendEvent(Display(), &event);
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void CopyPasteTest::backspace_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("display");
  QTest::newRow("123<") << "123<"
                        << " 12";
  QTest::newRow("5,03<") << "5,03<"
                         << " 5.0";
  QTest::newRow("7<") << "7<"
                      << " 0";
  QTest::newRow("7+3=< keeps the result") << "7+3=<"
                                          << " 10";
  QTest::newRow("7+3<=") << "7+3<="
                         << " 7";
}

void CopyPasteTest::backspace() {
  QFETCH(QString, keys);
  QFETCH(QString, display);
  Type(keys);
  QCOMPARE(Display()->text(), display);
}

void CopyPasteTest::paste_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("toDisplay");
  QTest::newRow("Ctrl+V at a button") << int(Qt::Key_V) << int(Qt::ControlModifier) << false;
  QTest::newRow("Ctrl+V in the display") << int(Qt::Key_V) << int(Qt::ControlModifier) << true;
  QTest::newRow("Shift+Insert at a button")
      << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << false;
}

void CopyPasteTest::paste() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, toDisplay);
  Type("7+");
  QApplication::clipboard()->setText(QString::fromUtf8("\u22121.234,5\n"));
  QWidget* target = toDisplay ? static_cast<QWidget*>(Display()) : Button("Command2(4)");
  QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Display()->text(), QString("- 1234.5"));
  Type("=");
  QCOMPARE(Display()->text(), QString("- 1227.5"));
}

void CopyPasteTest::rejectedPasteChangesNothing() {
  Type("42");
  QApplication::clipboard()->setText("4 + 2");
  QTest::keyClick(Button("Command1(5)"), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Display()->text(), QString(" 42"));
  QApplication::clipboard()->setText(QString(1001, '1'));
  QTest::keyClick(Button("Command1(5)"), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Display()->text(), QString(" 42"));
  Type("<");
  QCOMPARE(Display()->text(), QString(" 4"));
}

// Refuses a paste the way `how` names, with a sum on the clipboard and, offscreen, no primary
// selection at all.
void CopyPasteTest::RefusePaste(const QString& how) {
  QApplication::clipboard()->setText("4 + 2");
  if (how == "Ctrl+V") {
    QTest::keyClick(Button("Command1(5)"), Qt::Key_V, Qt::ControlModifier);
  } else if (how == "Shift+Insert") {
    QTest::keyClick(Display(), Qt::Key_Insert, Qt::ShiftModifier);
  } else if (how == "the menu") {
    // As a click on the entry does it: the menu closes, then the entry acts. (Offscreen makes a
    // popup the active window once the event loop runs after its showing, even a popup closed by
    // then, which would take the tooltip with it: that activation is waited for first.)
    QMenu* menu = OpenContextMenu();
    QVERIFY(menu != nullptr);
    menu->setAttribute(Qt::WA_DeleteOnClose, false);
    menu->close();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(menu));
    menu->actions().at(1)->trigger();
    delete menu;
  } else {
    // Offscreen has no primary selection for a middle click to reach: the paste is asked for
    // as that click asks for it, through a second calculator on the same window.
    calc::Form1 form(*form_);
    window::PasteIntoForm(form, QClipboard::Selection, Display());
  }
}

void CopyPasteTest::rejectedPasteSaysWhy_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("tooltip");
  const QString sum = QString::fromUtf8("Keine Zahl in der Zwischenablage:\n»4 + 2«");
  QTest::newRow("Ctrl+V") << "Ctrl+V" << sum;
  QTest::newRow("Shift+Insert") << "Shift+Insert" << sum;
  QTest::newRow("the menu") << "the menu" << sum;
  QTest::newRow("the primary selection") << "the primary selection"
                                         << "Keine Zahl in der Auswahl:\n(kein Text)";
}

void CopyPasteTest::rejectedPasteSaysWhy() {
  QFETCH(QString, how);
  QFETCH(QString, tooltip);
  QToolTip::hideText();
  Type("42");
  RefusePaste(how);
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), tooltip);
  QCOMPARE(Display()->text(), QString(" 42"));
  Type("<");
  QCOMPARE(Display()->text(), QString(" 4"));
}

// The line under the refusal says what the clipboard held.
void CopyPasteTest::refusalShowsWhatWasPasted_data() {
  QTest::addColumn<QString>("text");  // on the clipboard; a null string: an image alone
  QTest::addColumn<QString>("shown");
  QTest::newRow("words") << "Gesamtbetrag inkl. MwSt."
                         << QString::fromUtf8("»Gesamtbetrag inkl. MwSt.«");
  QTest::newRow("control characters")
      << QString::fromUtf8("Summe:\t12 € netto\r\n") << QString::fromUtf8("»Summe: 12 € netto  «");
  QTest::newRow("long") << QString::fromUtf8("Rechnung Nr. 2024-117 vom 3. März, fällig")
                        << QString::fromUtf8("»Rechnung Nr. 2024-117 vom 3. M…«");
  QTest::newRow("markup") << "<b>fett</b>" << QString::fromUtf8("»<b>fett</b>«");
  QTest::newRow("empty") << ""
                         << "(leer)";
  QTest::newRow("too long") << QString(1001, '1') << "(zu lang)";
  QTest::newRow("no text") << QString() << "(kein Text)";
}

void CopyPasteTest::refusalShowsWhatWasPasted() {
  QFETCH(QString, text);
  QFETCH(QString, shown);
  QToolTip::hideText();
  if (text.isNull()) {
    auto* image = new QMimeData;
    image->setData("image/png", QByteArray("\x89PNG"));
    QApplication::clipboard()->setMimeData(image);
  } else {
    QApplication::clipboard()->setText(text);
  }
  QTest::keyClick(Button("Command1(5)"), Qt::Key_V, Qt::ControlModifier);
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), "Keine Zahl in der Zwischenablage:\n" + shown);
  // Shown as the text it is, never as markup.
  QVERIFY(!Qt::mightBeRichText(QToolTip::text()));
}

// About three seconds: at least 2.5 (Qt's coarse timers may fire up to 5 % early), and at most
// 4.5, far more than a loaded machine delays a timer. The wait for its end goes well past that,
// so that a tooltip that stands too long is timed too.
void CopyPasteTest::rejectionGoesAfterAFewSeconds() {
  QToolTip::hideText();
  const TooltipTime tooltip;
  RefusePaste("Ctrl+V");
  QTRY_VERIFY(QToolTip::isVisible());
  QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 30000);
  const qint64 shown = tooltip.shownMs();
  qInfo("the refusal's tooltip stood %lld ms", static_cast<long long>(shown));
  QVERIFY2(shown >= 2500 && shown <= 4500, qPrintable(QString("shown for %1 ms").arg(shown)));
}

void CopyPasteTest::acceptedPasteSaysNothing() {
  QToolTip::hideText();
  QApplication::clipboard()->setText("12,5");
  QTest::keyClick(Button("Command1(5)"), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Display()->text(), QString(" 12.5"));
  QTest::qWait(50);
  QVERIFY(!QToolTip::isVisible());
}

void CopyPasteTest::copy_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("selectionStart");  // -1: nothing selected
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<QString>("copied");
  const int ctrl = Qt::ControlModifier;
  QTest::newRow("Ctrl+C, nothing selected") << "2-5=" << int(Qt::Key_C) << ctrl << -1 << 0 << "-3";
  QTest::newRow("Ctrl+Insert, nothing selected")
      << "1/4=" << int(Qt::Key_Insert) << ctrl << -1 << 0 << "0.25";
  QTest::newRow("typed point") << "5," << int(Qt::Key_C) << ctrl << -1 << 0 << "5";
  // The whole value selected goes as the plain number, as with nothing selected.
  QTest::newRow("Ctrl+C, all selected") << "2-5=" << int(Qt::Key_C) << ctrl << 0 << 3 << "-3";
  QTest::newRow("Ctrl+C, the value without its blank")
      << "1,234" << int(Qt::Key_C) << ctrl << 1 << 5 << "1.234";
  QTest::newRow("Ctrl+C, the value of 1/4") << "1/4=" << int(Qt::Key_C) << ctrl << 0 << 5 << "0.25";
  QTest::newRow("Ctrl+C, part selected") << "1/4=" << int(Qt::Key_C) << ctrl << 1 << 3 << " .2";
}

void CopyPasteTest::copy() {
  QFETCH(QString, keys);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  QFETCH(QString, copied);
  Type(keys);
  if (selectionStart >= 0) {
    Display()->setSelection(selectionStart, selectionLength);
  }
  QTest::keyClick(Button("Command1(5)"), static_cast<Qt::Key>(key),
                  Qt::KeyboardModifiers(modifiers));
  QCOMPARE(QApplication::clipboard()->text(), copied);
}

void CopyPasteTest::copyOfTheBannerCopiesNothing() {
  QApplication::clipboard()->setText("kept");
  QTest::keyClick(Button("Command1(5)"), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
  QMenu* menu = OpenContextMenu();
  QVERIFY(menu != nullptr);
  QVERIFY(!menu->actions().first()->isEnabled());
  menu->close();
}

void CopyPasteTest::contextMenuIsGerman() {
  QMenu* menu = OpenContextMenu();
  QVERIFY(menu != nullptr);
  QStringList captions;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      captions << action->text().section('\t', 0, 0);
    }
  }
  menu->close();
  QCOMPARE(captions, (QStringList{"&Kopieren", QString::fromUtf8("Einf&ügen"),
                                  QString::fromUtf8("Alles auswählen")}));
}

void CopyPasteTest::contextMenuCopiesAndPastes() {
  Type("2-5=");
  QMenu* menu = OpenContextMenu();
  QVERIFY(menu != nullptr);
  QAction* copy = menu->actions().at(0);
  QAction* paste = menu->actions().at(1);
  QVERIFY(copy->isEnabled());
  copy->trigger();
  QCOMPARE(QApplication::clipboard()->text(), QString("-3"));
  QApplication::clipboard()->setText("12,5");
  paste->trigger();
  menu->close();
  QCOMPARE(Display()->text(), QString(" 12.5"));
}

void CopyPasteTest::signKeyDescription() {
  QPushButton* sign = Button("Command1(11)");
  QCOMPARE(sign->toolTip(), QString("Komma"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(sign);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->text(QAccessible::Name), QString("Vorzeichen wechseln"));
  QCOMPARE(accessible->text(QAccessible::Description),
           QString("Wechselt das Vorzeichen der angezeigten Zahl"));
  // No control's description is left to its tooltip.
  for (QWidget* control : form_->findChildren<QWidget*>()) {
    if (!control->objectName().isEmpty() && control->objectName() != "qt_spinbox_lineedit") {
      QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
    }
  }
}

QTEST_MAIN(CopyPasteTest)
#include "copy_paste_test.moc"
