#include "clipboard/wayland_selection.h"

#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRasterWindow>
#include <QTest>
#include <chrono>
#include <memory>

#include "clipboard/clipboard_text.h"
#include "clipboard/wayland_data_device.h"

using clipboard::ClipboardText;
using clipboard::WaylandDataDevice;
using namespace std::chrono_literals;

// The Wayland reader's parts against the scripted owner of support/ under a compositor of the
// test's own (support/sway_session.sh): what each kind of owner's answer is read as, a stalled
// owner asked again once the window has the keyboard back, and the wait on the display's
// connection when the compositor does not answer.
class WaylandSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void read_data();
  void read();
  void stalledOwnerAskedAgainAtANewOffer();
  void waitEndsWhenTheCompositorIsSilent();

 private:
  void Take(const QStringList& arguments);
  void AwaitNewOffer(std::uint64_t before);
  int Asked();
  static std::uint64_t OfferId();

  std::unique_ptr<QRasterWindow> window_;
  std::unique_ptr<QProcess> owner_;
  QByteArray owner_out_;
};

namespace {

constexpr qsizetype kLongest = 1000;

WaylandDataDevice& Device() {
  WaylandDataDevice* device = WaylandDataDevice::Get();
  Q_ASSERT(device != nullptr);
  return *device;
}

}  // namespace

void WaylandSelectionTest::initTestCase() {
  QVERIFY2(WaylandDataDevice::Get() != nullptr, "no data device on the compositor");
  window_ = std::make_unique<QRasterWindow>();
  window_->resize(100, 50);
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void WaylandSelectionTest::cleanup() {
  if (owner_) {
    owner_->kill();
    owner_->waitForFinished();
    owner_.reset();
  }
}

std::uint64_t WaylandSelectionTest::OfferId() {
  Device().Sync(std::chrono::steady_clock::now() + 1s);
  const clipboard::WaylandOffer* offer = Device().Offer(QClipboard::Clipboard);
  return offer != nullptr ? offer->id : 0;
}

void WaylandSelectionTest::AwaitNewOffer(std::uint64_t before) {
  QTRY_VERIFY_WITH_TIMEOUT(OfferId() != before && OfferId() != 0, 20000);
}

// The scripted owner takes the clipboard; the window, which has the keyboard back, hears of it.
void WaylandSelectionTest::Take(const QStringList& arguments) {
  cleanup();
  const std::uint64_t before = OfferId();
  owner_ = std::make_unique<QProcess>();
  owner_out_.clear();
  connect(owner_.get(), &QProcess::readyReadStandardOutput, this,
          [this] { owner_out_ += owner_->readAllStandardOutput(); });
  owner_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  owner_->start(qEnvironmentVariable("WL_SCRIPT_OWNER"), arguments);
  QVERIFY(owner_->waitForStarted());
  QTRY_VERIFY_WITH_TIMEOUT(owner_out_.contains("owner: set"), 20000);
  AwaitNewOffer(before);
}

// How often the owner was asked, once what it printed by now has come in.
int WaylandSelectionTest::Asked() {
  QTest::qWait(200);
  return static_cast<int>(owner_out_.count("owner: asked"));
}

void WaylandSelectionTest::read_data() {
  QTest::addColumn<QStringList>("owner");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("too_long");
  QTest::addColumn<bool>("no_answer");
  QTest::addColumn<int>("least_ms");

  QTest::newRow("a text") << QStringList{"text", "42"} << "42" << false << false << 0;
  QTest::newRow("STRING, Latin-1")
      << QStringList{"--type", "STRING", "text", "1½ ÿ"} << "1½ ÿ" << false << false << 0;
  QTest::newRow("UTF8_STRING, UTF-8")
      << QStringList{"--type", "UTF8_STRING", "text", "1½ €"} << "1½ €" << false << false << 0;
  QTest::newRow("an empty text") << QStringList{"text", ""} << "" << false << false << 0;
  // Qt's reader, asked again, would be answered "42": the reader of our own answers alone.
  QTest::newRow("closed unwritten, then a text")
      << QStringList{"--close-first", "text", "42"} << "" << false << false << 0;
  QTest::newRow("never writes") << QStringList{"never"} << "" << false << true << 900;
  QTest::newRow("writes too slowly")
      << QStringList{"trickle", "12345678"} << "" << true << false << 900;
  QTest::newRow("too long") << QStringList{"huge", "100000"} << "" << true << false << 0;
}

// Each kind of answer, through the one place that decides which reader serves a paste, within
// the second's bound.
void WaylandSelectionTest::read() {
  QFETCH(QStringList, owner);
  QFETCH(QString, text);
  QFETCH(bool, too_long);
  QFETCH(bool, no_answer);
  QFETCH(int, least_ms);
  Take(owner);
  // mutter reads the selection itself as it changes, to keep it when its owner ends.
  const int asked = Asked();
  QElapsedTimer took;
  took.start();
  const ClipboardText read = clipboard::ReadClipboardText(QClipboard::Clipboard, kLongest);
  const auto ms = took.elapsed();
  QCOMPARE(read.text, text);
  QCOMPARE(read.too_long, too_long);
  QCOMPARE(read.no_answer, no_answer);
  QVERIFY(!read.no_text);
  QVERIFY2(ms >= least_ms && ms < 1500, qPrintable(QString("answered after %1 ms").arg(ms)));
  QCOMPARE(Asked() - asked, 1);
}

// An owner that let the second pass is not asked again while its offer stands, and is asked
// again at the offer the compositor makes when the window gets the keyboard back: another
// program's window takes it for a moment (setting only the primary selection).
void WaylandSelectionTest::stalledOwnerAskedAgainAtANewOffer() {
  Take({"never"});
  const int asked = Asked();
  QVERIFY(clipboard::ReadClipboardText(QClipboard::Clipboard, kLongest).no_answer);
  QElapsedTimer took;
  took.start();
  QVERIFY(clipboard::ReadClipboardText(QClipboard::Clipboard, kLongest).no_answer);
  QVERIFY2(took.elapsed() < 500, qPrintable(QString("after %1 ms").arg(took.elapsed())));
  QCOMPARE(Asked() - asked, 1);

  const std::uint64_t before = OfferId();
  QProcess other;
  other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  other.start(qEnvironmentVariable("WL_SCRIPT_OWNER"), {"--primary", "text", "1"});
  QVERIFY(other.waitForStarted());
  AwaitNewOffer(before);
  const ClipboardText again = clipboard::ReadClipboardText(QClipboard::Clipboard, kLongest);
  QCOMPARE(Asked() - asked, 2);
  QVERIFY2(again.no_answer, qPrintable(QString("\"%1\", too long %2, no text %3")
                                           .arg(again.text)
                                           .arg(again.too_long)
                                           .arg(again.no_text)));
  other.kill();
  other.waitForFinished();
}

// A compositor that does not answer: the wait on the connection ends at its deadline, and the
// read it prepared is cancelled, so that Qt's own reading of the connection goes on.
void WaylandSelectionTest::waitEndsWhenTheCompositorIsSilent() {
  const auto compositor = static_cast<pid_t>(qEnvironmentVariableIntValue("COMPOSITOR_PID"));
  QVERIFY(compositor > 0);
  QVERIFY(::kill(compositor, SIGSTOP) == 0);
  QElapsedTimer took;
  took.start();
  const bool answered = Device().Sync(std::chrono::steady_clock::now() + 300ms);
  const auto ms = took.elapsed();
  QVERIFY(::kill(compositor, SIGCONT) == 0);
  QVERIFY(!answered);
  QVERIFY2(ms >= 250 && ms < 1000, qPrintable(QString("waited %1 ms").arg(ms)));
  // Qt reads the connection again: a new window is shown and exposed.
  QRasterWindow second;
  second.resize(50, 50);
  second.show();
  QVERIFY(QTest::qWaitForWindowExposed(&second, 10000));
  QVERIFY(Device().Sync(std::chrono::steady_clock::now() + 5s));
}

QTEST_MAIN(WaylandSelectionTest)
#include "wayland_selection_test.moc"
