#include "window/message_keys.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "window/display_box.h"
#include "window/form1_window.h"
#include "window_fixture.h"

// Xlib's names for X events clash with Qt's; the test needs none of them.
#include <X11/XKBlib.h>
#undef Bool
#undef KeyPress
#undef KeyRelease
#undef None
#undef Status
#undef FocusIn
#undef FocusOut

// What the user hears while the division-by-zero message shows: the bell rings at each key the
// box does not take, and the box does what it did. The bells are counted where the user hears
// them, on the X server, so this runs on one of its own (x_session.sh).
class MessageKeysTest : public window_test::FormFixture {
  Q_OBJECT

 public:
  struct Key {
    int key;
    int modifiers;
    QString text;
  };

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void cleanup();

  void keysTypedIntoTheMessage_data();
  void keysTypedIntoTheMessage();

 private:  // NOLINT(readability-redundant-access-specifiers)
  // The bells rung since the last call. Qt's requests reach the server before its round trip
  // ends, and the server sends our events before the answer to ours: nothing is waited for.
  int BellsSinceLastCall();
  struct Heard {
    bool shown = false;
    int bells = 0;
    bool closed = false;
  };
  // Types the keys into the division-by-zero message, OK written `ok`, and closes it.
  Heard TypeIntoTheBox(const QList<Key>& keys, const QString& ok, bool closes);

  ::Display* x_ = nullptr;  // Xlib's, not the window's display
  int xkb_event_ = 0;
};

Q_DECLARE_METATYPE(QList<MessageKeysTest::Key>)

void MessageKeysTest::initTestCase() {
  x_ = XOpenDisplay(nullptr);
  QVERIFY(x_ != nullptr);
  int opcode = 0;
  int error = 0;
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  QVERIFY(XkbQueryExtension(x_, &opcode, &xkb_event_, &error, &major, &minor));
  QVERIFY(XkbSelectEvents(x_, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask));
  BellsSinceLastCall();
}

void MessageKeysTest::cleanupTestCase() {
  if (x_ != nullptr) {
    XCloseDisplay(x_);
  }
}

void MessageKeysTest::init() { ShowForm(); }

void MessageKeysTest::cleanup() { EndForm(); }

int MessageKeysTest::BellsSinceLastCall() {
  QGuiApplication::sync();
  XSync(x_, 0);
  int bells = 0;
  while (XPending(x_) > 0) {
    XEvent event;
    XNextEvent(x_, &event);
    if (event.type == xkb_event_ &&
        reinterpret_cast<const XkbEvent*>(&event)->any.xkb_type == XkbBellNotify) {
      ++bells;
    }
  }
  return bells;
}

void MessageKeysTest::keysTypedIntoTheMessage_data() {
  QTest::addColumn<QList<Key>>("keys");
  QTest::addColumn<int>("bells");
  QTest::addColumn<bool>("closes");  // whether the keys close the box
  // The OK button's text: desktops' themes differ on whether it has a mnemonic.
  QTest::addColumn<QString>("ok");
  const int none = Qt::NoModifier;
  const int shift = Qt::ShiftModifier;
  const int ctrl = Qt::ControlModifier;
  const int alt = Qt::AltModifier;
  QTest::newRow("2 + 3 = typed ahead") << QList<Key>{{Qt::Key_2, none, "2"},
                                                     {Qt::Key_Plus, shift, "+"},
                                                     {Qt::Key_3, none, "3"},
                                                     {Qt::Key_Equal, none, "="}}
                                       << 4 << false << "OK";
  QTest::newRow("a letter") << QList<Key>{{Qt::Key_A, none, "a"}} << 1 << false << "OK";
  QTest::newRow("F9") << QList<Key>{{Qt::Key_F9, none, ""}} << 1 << false << "OK";
  QTest::newRow("Delete") << QList<Key>{{Qt::Key_Delete, none, ""}} << 1 << false << "OK";
  QTest::newRow("Backspace") << QList<Key>{{Qt::Key_Backspace, none, ""}} << 1 << false << "OK";
  QTest::newRow("Ctrl+Q") << QList<Key>{{Qt::Key_Q, ctrl, ""}} << 1 << false << "OK";
  QTest::newRow("Ctrl+V") << QList<Key>{{Qt::Key_V, ctrl, ""}} << 1 << false << "OK";
  QTest::newRow("Shift alone") << QList<Key>{{Qt::Key_Shift, shift, ""}} << 0 << false << "OK";
  QTest::newRow("Ctrl+C copies the message")
      << QList<Key>{{Qt::Key_C, ctrl, ""}} << 0 << false << "OK";
  QTest::newRow("Tab, with one button only")
      << QList<Key>{{Qt::Key_Tab, none, "\t"}} << 1 << false << "OK";
  QTest::newRow("Return") << QList<Key>{{Qt::Key_Return, none, "\r"}} << 0 << true << "OK";
  QTest::newRow("Enter") << QList<Key>{{Qt::Key_Enter, none, "\r"}} << 0 << true << "OK";
  QTest::newRow("Escape") << QList<Key>{{Qt::Key_Escape, none, "\x1b"}} << 0 << true << "OK";
  QTest::newRow("Space") << QList<Key>{{Qt::Key_Space, none, " "}} << 0 << true << "OK";
  QTest::newRow("O where OK has no mnemonic")
      << QList<Key>{{Qt::Key_O, none, "o"}} << 1 << false << "OK";
  QTest::newRow("the mnemonic O") << QList<Key>{{Qt::Key_O, none, "o"}} << 0 << true << "&OK";
  QTest::newRow("the mnemonic Alt+O") << QList<Key>{{Qt::Key_O, alt, ""}} << 0 << true << "&OK";
  QTest::newRow("another letter beside a mnemonic")
      << QList<Key>{{Qt::Key_K, none, "k"}} << 1 << false << "&OK";
}

MessageKeysTest::Heard MessageKeysTest::TypeIntoTheBox(const QList<Key>& keys, const QString& ok,
                                                       bool closes) {
  Heard heard;
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr) {
    return heard;
  }
  // A mnemonic with Alt is a shortcut of the box's window, taken only once that window is the
  // active one, which the X server makes it a moment after it is shown.
  heard.shown = QTest::qWaitForWindowExposed(box) && QTest::qWaitForWindowActive(box);
  box->button(QMessageBox::Ok)->setText(ok);
  BellsSinceLastCall();
  for (const Key& key : keys) {
    // Where the keyboard's keys go: the box's focused button.
    QWidget* focus = box->focusWidget() != nullptr ? box->focusWidget() : box;
    QTest::sendKeyEvent(QTest::Click, focus, static_cast<Qt::Key>(key.key), key.text,
                        Qt::KeyboardModifiers(key.modifiers));
  }
  heard.bells = BellsSinceLastCall();
  // A mnemonic clicks OK as an animated click, which ends a moment later.
  heard.closed =
      closes ? QTest::qWaitFor([box] { return !box->isVisible(); }, 5000) : !box->isVisible();
  // The box always ends, so that the test goes on.
  if (!heard.closed) {
    box->reject();
  }
  return heard;
}

void MessageKeysTest::keysTypedIntoTheMessage() {
  QFETCH(QList<Key>, keys);
  QFETCH(int, bells);
  QFETCH(bool, closes);
  QFETCH(QString, ok);
  Heard heard;
  // Runs inside the box's own event loop.
  QTimer typist;
  typist.setSingleShot(true);
  connect(&typist, &QTimer::timeout, this, [&] { heard = TypeIntoTheBox(keys, ok, closes); });
  typist.start(0);
  for (const Qt::Key key : {Qt::Key_5, Qt::Key_Slash, Qt::Key_0, Qt::Key_Equal}) {
    QTest::keyClick(form_, key);
  }
  QVERIFY(heard.shown);
  QCOMPARE(heard.bells, bells);
  QCOMPARE(heard.closed, closes);
  // The keys typed into the box reached no button.
  QCOMPARE(Display()->text(), QString(" 0"));
  QVERIFY(form_->isVisible());
}

QTEST_MAIN(MessageKeysTest)
#include "message_keys_test.moc"
