/*
 * Starts a scripted owner with the arguments of a data row, asks it for the clipboard through a
 * SelectionExchange, and compares the outcome with the row. initTestCase finds the connection and
 * the clipboard atom that each later request relies on. Ask returns the open exchange along with
 * the answer, since the property the owner set is still to be read through it. One test reads a
 * single property whole; the other takes the announcement of a text sent in pieces and then
 * collects the pieces until the expected number has come.
 */
#include "clipboard/x11_exchange.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTest>

#include "script_owner.h"

// One request for a selection and its answer, as the X server and the scripted owner give them,
// on an X server of the test's own (x_session.sh).
class X11ExchangeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void answers_data();
  void answers();
  void pieces_data();
  void pieces();

 private:  // NOLINT(readability-redundant-access-specifiers)
  // Opens an exchange with the clipboard's holder and asks for `target` with the server's time
  // now, or `time` where it is not 0.
  struct Asked {
    // Null when no exchange could be opened, and then the answer is kGone; callers check one or
    // the other before using it.
    std::unique_ptr<clipboard::SelectionExchange> exchange;
    clipboard::SelectionExchange::Answer answer;
  };
  Asked Ask(const char* target, xcb_timestamp_t time = 0) const;

  // Borrowed from the Qt application, which must outlive its use; nothing here closes it.
  xcb_connection_t* connection_ = nullptr;
  xcb_atom_t clipboard_ = XCB_ATOM_NONE;
};

using Answer = clipboard::SelectionExchange::Answer;

namespace {

// Generous for a loaded machine; only the silent owner waits it out.
constexpr auto kPatience = std::chrono::seconds(10);

// The length is in bytes whatever the format, and is passed explicitly so that NUL bytes are kept:
// two 16-bit units come back as four bytes.
QByteArray Value(const xcb_get_property_reply_t& reply) {
  return {static_cast<const char*>(xcb_get_property_value(&reply)),
          xcb_get_property_value_length(&reply)};
}

// The server has no name for atom 0, the type of a property that does not exist, and replies with
// an error. The reply is then null and the result "None", which the row for a property never set
// expects.
QByteArray AtomName(xcb_connection_t* connection, xcb_atom_t atom) {
  const clipboard::XReply<xcb_get_atom_name_reply_t> reply(
      xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
  return reply ? QByteArray(xcb_get_atom_name_name(reply.get()),
                            xcb_get_atom_name_name_length(reply.get()))
               : QByteArray("None");
}

}  // namespace

void X11ExchangeTest::initTestCase() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  QVERIFY(x11 != nullptr);
  connection_ = x11->connection();
  clipboard_ = clipboard::InternAtom(connection_, "CLIPBOARD");
  QVERIFY(!qEnvironmentVariableIsEmpty("X_SCRIPT_OWNER"));
}

// Looks up the owner afresh at each call, so the scripted owner must hold the clipboard already.
X11ExchangeTest::Asked X11ExchangeTest::Ask(const char* target, xcb_timestamp_t time) const {
  const clipboard::SelectionHolder holder{clipboard_,
                                          clipboard::SelectionOwner(connection_, clipboard_)};
  auto exchange = clipboard::SelectionExchange::Open(nullptr, holder);
  if (exchange == nullptr) {
    return {nullptr, Answer::kGone};
  }
  const auto deadline = clipboard::XClock::now() + kPatience;
  // 0 stands for no time given, so a caller cannot ask with it explicitly; it goes out only if the
  // server's time does not come by the deadline.
  if (time == 0) {
    time = exchange->ServerTime(deadline).value_or(0);
  }
  // These three seconds are counted from here, so a slow reply with the server's time does not
  // shorten the owner's share.
  const auto answer = exchange->Ask(clipboard::InternAtom(connection_, target), time,
                                    clipboard::XClock::now() + std::chrono::seconds(3));
  return {std::move(exchange), answer};
}

// The answer to one request (or, with `asks` 2, to the second of two, each on an exchange of its
// own): how the owner answered, and the property it set, read whole.
void X11ExchangeTest::answers_data() {
  QTest::addColumn<QStringList>("owner");
  QTest::addColumn<QByteArray>("target");
  QTest::addColumn<int>("asks");
  QTest::addColumn<bool>("old_time");
  QTest::addColumn<Answer>("answer");
  QTest::addColumn<QByteArray>("type");
  QTest::addColumn<int>("format");
  QTest::addColumn<QByteArray>("value");
  // U+2212 in UTF-8. The digits are added at run time because a hex escape takes in every hex
  // digit after it: "\x9242" would be one escape.
  const QByteArray minus = "\xe2\x88\x92";
  QTest::newRow("UTF-8 text") << QStringList{"text", "\u221242"} << QByteArray("UTF8_STRING") << 1
                              << false << Answer::kProperty << QByteArray("UTF8_STRING") << 8
                              << minus + "42";
  QTest::newRow("the same as STRING")
      << QStringList{"text", "42"} << QByteArray("STRING") << 1 << false << Answer::kProperty
      << QByteArray("STRING") << 8 << QByteArray("42");
  // Only a kProperty answer is read further, so the last three columns are placeholders here.
  QTest::newRow("UTF8_STRING refused")
      << QStringList{"latin1", "42"} << QByteArray("UTF8_STRING") << 1 << false << Answer::kRefused
      << QByteArray() << 0 << QByteArray();
  QTest::newRow("TEXT answered as STRING")
      << QStringList{"text-only", "1\u00a0234"} << QByteArray("TEXT") << 1 << false
      << Answer::kProperty << QByteArray("STRING") << 8
      << QByteArray(
             "1\xc2\xa0"
             "234");
  QTest::newRow("only text/plain;charset=utf-8")
      << QStringList{"plain-utf8", "42"} << QByteArray("text/plain;charset=utf-8") << 1 << false
      << Answer::kProperty << QByteArray("text/plain;charset=utf-8") << 8 << QByteArray("42");
  QTest::newRow("16-bit units") << QStringList{"format16", "4242"} << QByteArray("UTF8_STRING") << 1
                                << false << Answer::kProperty << QByteArray("UTF8_STRING") << 16
                                << QByteArray("4242");
  // Length 3 takes in the literal's own terminator, giving '4', '2' and NUL.
  QTest::newRow("a final NUL byte")
      << QStringList{"nul", "42"} << QByteArray("UTF8_STRING") << 1 << false << Answer::kProperty
      << QByteArray("UTF8_STRING") << 8 << QByteArray("42", 3);
  QTest::newRow("a property named, never set")
      << QStringList{"noproperty"} << QByteArray("UTF8_STRING") << 1 << false << Answer::kProperty
      << QByteArray("None") << 0 << QByteArray();
  QTest::newRow("no answer") << QStringList{"silent"} << QByteArray("UTF8_STRING") << 1 << false
                             << Answer::kNoAnswer << QByteArray() << 0 << QByteArray();
  QTest::newRow("a request older than the hold")
      << QStringList{"text", "42"} << QByteArray("UTF8_STRING") << 1 << true << Answer::kRefused
      << QByteArray() << 0 << QByteArray();
  QTest::newRow("a refusal of an older time, a notice for another target first")
      << QStringList{"stale", "42"} << QByteArray("UTF8_STRING") << 1 << false << Answer::kProperty
      << QByteArray("UTF8_STRING") << 8 << QByteArray("42");
  QTest::newRow("the late answer to the exchange before, on this one's window")
      << QStringList{"late", "42"} << QByteArray("UTF8_STRING") << 2 << false << Answer::kProperty
      << QByteArray("UTF8_STRING") << 8 << QByteArray("42");
  // The announcement's value is one 32-bit number, 6 for the six bytes of "123456", written here
  // in little-endian order. The explicit length keeps its zero bytes.
  QTest::newRow("piece by piece, announced")
      << QStringList{"incr", "123456", "2"} << QByteArray("UTF8_STRING") << 1 << false
      << Answer::kProperty << QByteArray("INCR") << 32 << QByteArray("\x06\0\0\0", 4);
}

void X11ExchangeTest::answers() {
  QFETCH(QStringList, owner);
  QFETCH(QByteArray, target);
  QFETCH(int, asks);
  QFETCH(bool, old_time);
  QFETCH(Answer, answer);
  ScriptOwner scripted;
  QVERIFY(scripted.Start(owner));
  Asked asked;
  // The previous exchange is released by the assignment, after the next Ask has returned, so with
  // two asks both exist while the second is being answered.
  for (int ask = 0; ask < asks; ++ask) {
    // The time the server began counting is older than any hold.
    asked = Ask(target.constData(), old_time ? 1 : 0);
    QVERIFY(asked.exchange != nullptr);
  }
  QCOMPARE(asked.answer, answer);
  if (answer != Answer::kProperty) {
    return;
  }
  const auto reply = asked.exchange->Take(0x10000);
  QVERIFY(reply != nullptr);
  QTEST(AtomName(asked.exchange->connection(), reply->type), "type");
  QTEST(int{reply->format}, "format");
  QTEST(Value(*reply), "value");
  // Nothing may be left over, which shows that the value compared was the whole property.
  QCOMPARE(reply->bytes_after, 0U);
}

// A text piece by piece: the pieces as they come, each taken no longer than `units` allows. Only
// a new value of the exchange's own property counts as a piece: neither its deletion, by each
// take, nor another property's change on the same window.
void X11ExchangeTest::pieces_data() {
  QTest::addColumn<QStringList>("owner");
  QTest::addColumn<std::uint32_t>("units");
  QTest::addColumn<QByteArrayList>("pieces");
  QTest::addColumn<QList<std::uint32_t>>("left");
  QTest::newRow("three pieces and the empty last")
      << QStringList{"incr", "123456", "2"} << 100U << QByteArrayList{"12", "34", "56", ""}
      << QList<std::uint32_t>{0, 0, 0, 0};
  // One unit is four bytes. Of the first piece, "123456", "1234" is taken and 2 bytes are left;
  // "789" fits, and the empty piece ends the text.
  QTest::newRow("a piece longer than asked")
      << QStringList{"incr", "123456789", "6"} << 1U << QByteArrayList{"1234", "789", ""}
      << QList<std::uint32_t>{2, 0, 0};
}

void X11ExchangeTest::pieces() {
  QFETCH(QStringList, owner);
  QFETCH(std::uint32_t, units);
  QFETCH(QByteArrayList, pieces);
  QFETCH(QList<std::uint32_t>, left);
  ScriptOwner scripted;
  QVERIFY(scripted.Start(owner));
  const Asked asked = Ask("UTF8_STRING");
  QCOMPARE(asked.answer, Answer::kProperty);
  const auto& exchange = *asked.exchange;
  xcb_connection_t* connection = exchange.connection();
  const xcb_atom_t other = clipboard::InternAtom(connection, "X11_EXCHANGE_TEST_OTHER");
  // Takes the announcement itself. Its deletion tells the owner to send the first piece, so
  // without this no piece would come.
  QVERIFY(exchange.Take(1) != nullptr);
  QByteArrayList taken;
  QList<std::uint32_t> after;
  const auto deadline = clipboard::XClock::now() + kPatience;
  // One deadline covers all the pieces. Events that are not pieces leave the count as it is, and
  // the loop goes round again.
  while (taken.size() < pieces.size()) {
    // Another property of the same window, changed before each piece.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, exchange.window(), other,
                        XCB_ATOM_STRING, 8, 1, "x");
    // xcb buffers requests; the flush sends the change out before the wait.
    xcb_flush(connection);
    const clipboard::XcbEvent event = exchange.Next(deadline);
    QVERIFY2(event != nullptr, "the next piece never came");
    QVERIFY(!exchange.Ends(event));
    if (!exchange.IsPiece(event)) {
      continue;
    }
    const auto piece = exchange.Take(units);
    QVERIFY(piece != nullptr);
    // The empty last piece still has a type. Type None would mean that no property was there, as
    // after its deletion.
    QVERIFY2(piece->type != XCB_ATOM_NONE, "a piece with no value");
    taken.append(Value(*piece));
    after.append(piece->bytes_after);
    // The X server deletes a property on reading only when nothing of it is left unread. A piece
    // taken in part needs the separate Drop before the owner goes on to the next.
    if (piece->bytes_after > 0) {
      exchange.Drop();
    }
  }
  QCOMPARE(taken, pieces);
  QCOMPARE(after, left);
}

// The application is built first because initTestCase gets the X connection from it, and it is
// destroyed after the test object.
int main(int argc, char* argv[]) {
  const QGuiApplication application(argc, argv);
  X11ExchangeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "x11_exchange_test.moc"
