#include "clipboard/pipe_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>

using clipboard::OwnedFd;
using clipboard::PipeDrain;
using clipboard::PipeReading;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(PipeReading::End)
Q_DECLARE_METATYPE(PipeDrain::End)

// How another program's answer is read through a pipe, bounded in length and time, and how the
// rest of a too long or too slow answer is thrown away while its writer finishes: real pipes, a
// writer of the test's own.
class PipeTextTest : public QObject {
  Q_OBJECT

 private slots:
  // A write to a pipe whose reader has gone must fail, not end the test.
  void initTestCase() { std::signal(SIGPIPE, SIG_IGN); }

  void readPipe_data();
  void readPipe();
  void readPipeOfAClosedDescriptor();
  void drain_data();
  void drain();
};

namespace {

// A pipe whose reading end does not block, as the readers open theirs.
struct Pipe {
  Pipe() {
    int fds[2];
    QVERIFY(::pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0);
    read = OwnedFd(fds[0]);
    write = OwnedFd(fds[1]);
  }
  void Write(std::size_t bytes) const {
    const std::string text(bytes, 'x');
    QCOMPARE(::write(write.get(), text.data(), text.size()), static_cast<ssize_t>(bytes));
  }
  // As much of it as the pipe has room for.
  void Feed() const {
    const std::string text(4096, 'x');
    while (::write(write.get(), text.data(), text.size()) > 0) {
    }
  }
  OwnedFd read;
  OwnedFd write;
};

}  // namespace

void PipeTextTest::readPipe_data() {
  QTest::addColumn<int>("written");
  QTest::addColumn<bool>("closed");
  QTest::addColumn<int>("most");
  QTest::addColumn<PipeReading::End>("end");
  QTest::addColumn<int>("read");
  QTest::newRow("closed at once") << 0 << true << 100 << PipeReading::End::kClosed << 0;
  QTest::newRow("some bytes, closed") << 10 << true << 100 << PipeReading::End::kClosed << 10;
  QTest::newRow("the limit, closed") << 100 << true << 100 << PipeReading::End::kClosed << 100;
  QTest::newRow("one byte more than the limit")
      << 101 << true << 100 << PipeReading::End::kTooLong << 101;
  // Only one byte past the limit is held, however much more is waiting.
  QTest::newRow("far more than the limit, still open")
      << 60000 << false << 1000 << PipeReading::End::kTooLong << 1001;
  QTest::newRow("silent with nothing written")
      << 0 << false << 100 << PipeReading::End::kSilent << 0;
  QTest::newRow("silent after some bytes") << 5 << false << 100 << PipeReading::End::kSilent << 5;
}

void PipeTextTest::readPipe() {
  QFETCH(int, written);
  QFETCH(bool, closed);
  QFETCH(int, most);
  QFETCH(PipeReading::End, end);
  QFETCH(int, read);
  Pipe pipe;
  pipe.Write(static_cast<std::size_t>(written));
  if (closed) {
    pipe.write.Close();
  }
  const PipeReading reading = clipboard::ReadPipe(pipe.read.get(), static_cast<std::size_t>(most),
                                                  std::chrono::steady_clock::now() + 100ms);
  QCOMPARE(reading.end, end);
  QCOMPARE(static_cast<int>(reading.bytes.size()), read);
}

void PipeTextTest::readPipeOfAClosedDescriptor() {
  Pipe pipe;
  const int fd = pipe.read.get();
  pipe.read.Close();
  const PipeReading reading =
      clipboard::ReadPipe(fd, 100, std::chrono::steady_clock::now() + 100ms);
  QCOMPARE(reading.end, PipeReading::End::kBroken);
}

// Each drain's limits keep the other end far off, so that a busy machine cannot end it the other
// way.
void PipeTextTest::drain_data() {
  QTest::addColumn<bool>("closes");
  QTest::addColumn<bool>("keeps_writing");
  QTest::addColumn<PipeDrain::Limits>("limits");
  QTest::addColumn<PipeDrain::End>("end");
  QTest::newRow("the writer closes")
      << true << false << PipeDrain::Limits{60s, 60s} << PipeDrain::End::kClosed;
  QTest::newRow("the writer pauses")
      << false << false << PipeDrain::Limits{200ms, 60s} << PipeDrain::End::kPause;
  QTest::newRow("the writer goes on")
      << false << true << PipeDrain::Limits{60s, 500ms} << PipeDrain::End::kCap;
}

void PipeTextTest::drain() {
  QFETCH(bool, closes);
  QFETCH(bool, keeps_writing);
  QFETCH(PipeDrain::Limits, limits);
  QFETCH(PipeDrain::End, end);
  Pipe pipe;
  // More than a pipe holds at once: the drain must take it in turns with the writer.
  pipe.Write(50000);
  std::optional<PipeDrain::End> ended;
  PipeDrain::Start(
      std::move(pipe.read), [&ended](PipeDrain::End how) { ended = how; }, limits);
  QTimer writer;
  QObject::connect(&writer, &QTimer::timeout, [&pipe] { pipe.Feed(); });
  if (keeps_writing) {
    writer.start(10ms);
  }
  if (closes) {
    pipe.Write(50000);
    pipe.write.Close();
  }
  QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), 30000);
  writer.stop();
  QCOMPARE(*ended, end);
  // The drain closed its end of the pipe: the writer's next bytes go nowhere.
  if (pipe.write.valid()) {
    QCOMPARE(::write(pipe.write.get(), "x", 1), ssize_t{-1});
    QCOMPARE(errno, EPIPE);
  }
}

QTEST_GUILESS_MAIN(PipeTextTest)
#include "pipe_text_test.moc"
