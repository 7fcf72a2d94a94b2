#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace clipboard {

// A file descriptor of our own, closed with it.
class OwnedFd {
 public:
  OwnedFd() = default;
  explicit OwnedFd(int fd) : fd_(fd) {}
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  OwnedFd(OwnedFd&& other) noexcept : fd_(other.Release()) {}
  OwnedFd& operator=(OwnedFd&& other) noexcept;
  ~OwnedFd() { Close(); }

  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }
  int Release() { return std::exchange(fd_, -1); }
  void Close();

 private:
  int fd_ = -1;
};

// What came through a pipe: its bytes, and how the reading ended.
struct PipeReading {
  enum class End {
    kClosed,   // the writer closed the pipe: the bytes are all it wrote
    kTooLong,  // more came than asked for
    kSilent,   // the writer was still writing, or wrote nothing, when time ran out
    kBroken,   // the pipe failed
  };
  std::string bytes;
  End end = End::kBroken;
};

// Reads the non-blocking pipe `fd` until its writer closes it, more than `most` bytes have come,
// or `deadline`; holds no more than `most` + 1 bytes.
PipeReading ReadPipe(int fd, std::size_t most, std::chrono::steady_clock::time_point deadline);

// Takes what is still coming through a pipe and throws it away, on the event loop, so that the
// writer can finish without anything held for it: a piece at a time into one small buffer. Ends
// when the writer closes the pipe, after a pause, or at a cap on its whole time, then tells
// `finished` how, once, and deletes itself. Invariant: while it runs it owns the pipe, which it
// closes when it ends.
class PipeDrain : public QObject {
 public:
  enum class End { kClosed, kPause, kCap };
  struct Limits {
    std::chrono::milliseconds pause;
    std::chrono::milliseconds whole;
  };
  static constexpr Limits kLimits{std::chrono::seconds(1), std::chrono::seconds(10)};

  static PipeDrain* Start(OwnedFd fd, std::function<void(End)> finished, Limits limits = kLimits);

  PipeDrain(const PipeDrain&) = delete;
  PipeDrain& operator=(const PipeDrain&) = delete;
  PipeDrain(PipeDrain&&) = delete;
  PipeDrain& operator=(PipeDrain&&) = delete;
  ~PipeDrain() override = default;

 private:
  PipeDrain(OwnedFd fd, std::function<void(End)> finished, Limits limits);
  void Pump();
  void Finish(End end);

  OwnedFd fd_;
  std::function<void(End)> finished_;
  Limits limits_;
  QSocketNotifier readable_;
  QTimer pause_;
  QTimer whole_;
};

}  // namespace clipboard
