#include "clipboard/x11_selection.h"

#include <QGuiApplication>
#include <QTest>

#include "script_owner.h"

// What the X11 reader makes of another program's selection: which targets it asks for, how it
// decodes them, what it is told of a text too long, of no text and of a silent owner. Against
// the scripted owner, on an X server of the test's own (x_session.sh).
class X11SelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void reads_data();
  void reads();
  void silentOwnersOfBothSelections();
};

namespace {

constexpr qsizetype kLongest = 1000;

struct Read {
  QString text;
  bool too_long = false;
  bool no_text = false;
  bool no_answer = false;
};

Read ReadOnce(QClipboard::Mode mode, quint64 input_time) {
  const auto read = clipboard::ReadX11Selection(mode, kLongest, input_time);
  if (!read) {
    return {"(not on X11)"};
  }
  return {read->text, read->too_long, read->no_text, read->no_answer};
}

}  // namespace

void X11SelectionTest::reads_data() {
  QTest::addColumn<QStringList>("owner");
  QTest::addColumn<quint64>("input_time");
  QTest::addColumn<int>("reads");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("too_long");
  QTest::addColumn<bool>("no_text");
  QTest::addColumn<int>("requests");
  const QString blanks(kLongest - 1, ' ');
  // First, while the server is new and nobody holds the clipboard.
  QTest::newRow("no owner") << QStringList{} << quint64{0} << 1 << "" << false << true << 0;
  QTest::newRow("UTF-8") << QStringList{"text", "\u221242"} << quint64{0} << 1 << "\u221242"
                         << false << false << 1;
  QTest::newRow("STRING, Latin-1")
      << QStringList{"latin1", "1,5"} << quint64{0} << 1 << "1,5" << false << false << 2;
  // Qt decodes an answer for TEXT as Latin-1, whatever type it names.
  QTest::newRow("TEXT, named UTF8_STRING") << QStringList{"text-utf8", "\u00e9"} << quint64{0} << 1
                                           << "\u00c3\u00a9" << false << false << 3;
  QTest::newRow("text/plain;charset=utf-8 alone")
      << QStringList{"plain-utf8", "\u221242"} << quint64{0} << 1 << "\u221242" << false << false
      << 4;
  QTest::newRow("no text target") << QStringList{"format16", "4242"} << quint64{0} << 1 << ""
                                  << false << true << 4;
  QTest::newRow("a request older than the hold")
      << QStringList{"text", "42"} << quint64{1} << 1 << "" << false << true << 4;
  QTest::newRow("stale notices first")
      << QStringList{"stale", "42"} << quint64{0} << 1 << "42" << false << false << 1;
  QTest::newRow("1,000 characters") << QStringList{"text", blanks + "5"} << quint64{0} << 1
                                    << blanks + "5" << false << false << 1;
  QTest::newRow("1,001 characters")
      << QStringList{"text", blanks + "55"} << quint64{0} << 1 << "" << true << false << 1;
  QTest::newRow("piece by piece") << QStringList{"incr", "43", "1"} << quint64{0} << 1 << "43"
                                  << false << false << 1;
  QTest::newRow("1,001 characters piece by piece")
      << QStringList{"incr", blanks + "55", "100"} << quint64{0} << 1 << "" << true << false << 1;
  QTest::newRow("pieces of 16-bit units")
      << QStringList{"incr16", "4242", "2"} << quint64{0} << 1 << "" << false << true << 4;
  // The bound of an announcement: 1,000 characters of UTF-8 and a NUL byte. At the bound the
  // pieces are awaited (none come, and the reader gives up after its second); past it, the text
  // is refused at once and drained, and asked for again it is still too long, unasked.
  QTest::newRow("announced at the bound, then silent")
      << QStringList{"incr-stall", "4001"} << quint64{0} << 1 << "" << false << false << 1;
  QTest::newRow("announced past the bound, asked twice")
      << QStringList{"incr-stall", "4002"} << quint64{0} << 2 << "" << true << false << 1;
  // An owner that did not answer within the second is not asked again.
  QTest::newRow("silent, asked twice")
      << QStringList{"silent"} << quint64{0} << 2 << "" << false << false << 1;
}

void X11SelectionTest::reads() {
  QFETCH(QStringList, owner);
  QFETCH(quint64, input_time);
  QFETCH(int, reads);
  ScriptOwner scripted;
  if (!owner.isEmpty()) {
    QVERIFY(scripted.Start(owner));
  }
  Read read;
  for (int i = 0; i < reads; ++i) {
    read = ReadOnce(QClipboard::Clipboard, input_time);
  }
  QTEST(read.text, "text");
  QTEST(read.too_long, "too_long");
  QTEST(read.no_text, "no_text");
  if (!owner.isEmpty()) {
    QTEST(int(scripted.Said("request")), "requests");
  }
}

// The memory of a silent owner is kept for each selection: two that never answer, one holding the
// clipboard and one the primary selection, are each asked once however the reads alternate, and
// each read says that they did not answer.
void X11SelectionTest::silentOwnersOfBothSelections() {
  ScriptOwner clipboard;
  ScriptOwner primary;
  QVERIFY(clipboard.Start({"silent"}));
  QVERIFY(primary.Start({"--primary", "silent"}));
  for (int round = 0; round < 3; ++round) {
    QVERIFY(ReadOnce(QClipboard::Clipboard, 0).no_answer);
    QVERIFY(ReadOnce(QClipboard::Selection, 0).no_answer);
  }
  QCOMPARE(clipboard.Said("request"), 1);
  QCOMPARE(primary.Said("request"), 1);
}

int main(int argc, char* argv[]) {
  const QGuiApplication application(argc, argv);
  X11SelectionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "x11_selection_test.moc"
