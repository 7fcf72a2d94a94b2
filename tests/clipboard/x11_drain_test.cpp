#include "clipboard/x11_drain.h"

#include <QGuiApplication>
#include <QTest>
#include <optional>

#include "clipboard/x11_exchange.h"
#include "script_owner.h"

// A text piece by piece, drained on the event loop once the reader let it go, against the
// scripted owner on an X server of the test's own (x_session.sh): each way a drain ends.
class X11DrainTest : public QObject {
  Q_OBJECT

 private slots:
  void ends_data();
  void ends();
  void aDrainStartedAsTheLastEndsRuns();
};

using End = clipboard::SelectionDrain::End;
using Limits = clipboard::SelectionDrain::Limits;
using std::chrono::milliseconds;

// What happens once the drain took the first piece.
enum class Then { kNothing, kOwnerTakenOver, kOwnerKilled };

void X11DrainTest::ends_data() {
  QTest::addColumn<QStringList>("owner");
  QTest::addColumn<int>("cap_ms");
  QTest::addColumn<Then>("then");
  QTest::addColumn<End>("end");
  // A pause of a second between pieces ends a drain; the owners here that go on send every 20 ms.
  const QString long_text(20000, '1');
  QTest::newRow("the last piece") << QStringList{"incr", long_text, "1000"} << 60000
                                  << Then::kNothing << End::kLastPiece;
  QTest::newRow("a pause") << QStringList{"incr-stall", "100"} << 60000 << Then::kNothing
                           << End::kPause;
  QTest::newRow("the cap") << QStringList{"incr-slow", "100", "20"} << 3000 << Then::kNothing
                           << End::kCap;
  QTest::newRow("another owner") << QStringList{"incr-slow", "100", "20"} << 60000
                                 << Then::kOwnerTakenOver << End::kOwnerChanged;
  QTest::newRow("the owner gone") << QStringList{"incr-slow", "100", "20"} << 60000
                                  << Then::kOwnerKilled << End::kGone;
}

void X11DrainTest::ends() {
  QFETCH(QStringList, owner);
  QFETCH(int, cap_ms);
  QFETCH(Then, then);
  ScriptOwner scripted;
  QVERIFY(scripted.Start(owner));
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  QVERIFY(x11 != nullptr);
  const xcb_atom_t clipboard = clipboard::InternAtom(x11->connection(), "CLIPBOARD");
  const clipboard::SelectionHolder holder{clipboard,
                                          clipboard::SelectionOwner(x11->connection(), clipboard)};
  auto exchange = clipboard::SelectionExchange::Open(nullptr, holder);
  QVERIFY(exchange != nullptr);
  const auto deadline = clipboard::XClock::now() + std::chrono::seconds(10);
  const auto time = exchange->ServerTime(deadline);
  QVERIFY(time.has_value());
  QCOMPARE(exchange->Ask(clipboard::InternAtom(x11->connection(), "UTF8_STRING"), *time, deadline),
           clipboard::SelectionExchange::Answer::kProperty);
  const auto announcement = exchange->Take(1);
  QVERIFY(announcement != nullptr && announcement->type == exchange->incremental());

  std::optional<End> ended;
  int told = 0;
  const Limits limits{milliseconds(1000), milliseconds(cap_ms), milliseconds(200)};
  QVERIFY(clipboard::SelectionDrain::Start(
      std::move(exchange),
      [&](const clipboard::SelectionHolder& drained, End end) {
        QCOMPARE(drained, holder);
        ended = end;
        ++told;
      },
      limits));
  // Start takes what has come already: an owner that sends its pieces as fast as they are taken
  // may be through before it returns. The owners that pause or go on always leave it running.
  if (!ended.has_value()) {
    QVERIFY(clipboard::SelectionDrain::Running(clipboard));
    QVERIFY(clipboard::SelectionDrain::Serves(holder));
    // One drain for each selection: a second one is not started.
    auto second = clipboard::SelectionExchange::Open(nullptr, holder);
    QVERIFY(second != nullptr);
    QVERIFY(!clipboard::SelectionDrain::Start(std::move(second), nullptr, limits));
  } else {
    QVERIFY(then == Then::kNothing && ended == End::kLastPiece);
  }

  ScriptOwner other;
  if (then != Then::kNothing) {
    QVERIFY(scripted.AwaitLine("taken"));
    if (then == Then::kOwnerTakenOver) {
      QVERIFY(other.Start({"text", "5"}));
    } else {
      scripted.Stop();
    }
  }
  QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), 30000);
  QTEST(*ended, "end");
  QVERIFY(!clipboard::SelectionDrain::Running(clipboard));
  QCOMPARE(told, 1);
}

// A drain of the selection started while the one before ends (from what it is told at its end)
// runs on once the one before is gone.
void X11DrainTest::aDrainStartedAsTheLastEndsRuns() {
  ScriptOwner scripted;
  QVERIFY(scripted.Start({"incr-stall", "100"}));
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  QVERIFY(x11 != nullptr);
  const xcb_atom_t clipboard = clipboard::InternAtom(x11->connection(), "CLIPBOARD");
  const clipboard::SelectionHolder holder{clipboard,
                                          clipboard::SelectionOwner(x11->connection(), clipboard)};
  auto first = clipboard::SelectionExchange::Open(nullptr, holder);
  auto next = clipboard::SelectionExchange::Open(nullptr, holder);
  QVERIFY(first != nullptr && next != nullptr);
  bool started = false;
  bool ended = false;
  const Limits limits{milliseconds(500), milliseconds(60000), milliseconds(200)};
  QVERIFY(clipboard::SelectionDrain::Start(
      std::move(first),
      [&](const clipboard::SelectionHolder&, End) {
        started = clipboard::SelectionDrain::Start(
            std::move(next), [&](const clipboard::SelectionHolder&, End) { ended = true; },
            {milliseconds(60000), milliseconds(60000), milliseconds(200)});
      },
      limits));
  QTRY_VERIFY_WITH_TIMEOUT(started, 30000);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!ended);
  QVERIFY(clipboard::SelectionDrain::Running(clipboard));
  QVERIFY(clipboard::SelectionDrain::Serves(holder));
  scripted.Stop();
  QTRY_VERIFY_WITH_TIMEOUT(ended, 30000);
}

int main(int argc, char* argv[]) {
  const QGuiApplication application(argc, argv);
  X11DrainTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "x11_drain_test.moc"
