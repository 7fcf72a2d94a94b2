/*
 * Takes what is written into a pipe in two ways: ReadPipe waits in place and keeps the bytes, up
 * to a size and a deadline, while PipeDrain reads from the event loop and throws them away until
 * the pipe closes or a timer runs out. Both count on a non-blocking descriptor, since EAGAIN is
 * what ends a read on an empty pipe. A drain owns its descriptor and deletes itself after Finish.
 */
#include "clipboard/pipe_text.h"

#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

namespace clipboard {
namespace {

using Clock = std::chrono::steady_clock;

// A drain returns to the event loop after this much, so that a fast writer never holds it.
constexpr std::size_t kDrainedAtOnce = std::size_t{1} << 20;
constexpr std::size_t kPiece = std::size_t{64} << 10;

}  // namespace

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

void OwnedFd::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

PipeReading ReadPipe(int fd, std::size_t most, Clock::time_point deadline) {
  PipeReading reading;
  for (;;) {
    // One byte more than allowed tells a full text from one too long: with `most` 10 and 10 bytes
    // held, room is 1. It never falls to 0, so a read of 0 is the pipe's end.
    const std::size_t room = most + 1 - reading.bytes.size();
    const std::size_t had = reading.bytes.size();
    reading.bytes.resize(had + std::min(room, kPiece));
    const ssize_t got = ::read(fd, reading.bytes.data() + had, reading.bytes.size() - had);
    reading.bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    if (got == 0) {
      reading.end = PipeReading::End::kClosed;
      return reading;
    }
    if (reading.bytes.size() > most) {
      reading.end = PipeReading::End::kTooLong;
      return reading;
    }
    if (got > 0) {
      continue;
    }
    if (errno == EINTR) {
      continue;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      reading.end = PipeReading::End::kBroken;
      return reading;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      reading.end = PipeReading::End::kSilent;
      return reading;
    }
    // The result is not needed: the next read finds data, the end or EAGAIN, and the deadline is
    // checked again.
    pollfd readable{fd, POLLIN, 0};
    ::poll(&readable, 1, static_cast<int>(left));
  }
}

PipeDrain* PipeDrain::Start(OwnedFd fd, std::function<void(End)> finished, Limits limits) {
  auto* drain = new PipeDrain(std::move(fd), std::move(finished), limits);
  // This may already reach the end and call `finished` before Start returns.
  drain->Pump();
  return drain;
}

PipeDrain::PipeDrain(OwnedFd fd, std::function<void(End)> finished, Limits limits)
    : QObject(QCoreApplication::instance()),
      fd_(std::move(fd)),
      finished_(std::move(finished)),
      limits_(limits),
      readable_(fd_.get(), QSocketNotifier::Read) {
  connect(&readable_, &QSocketNotifier::activated, this, &PipeDrain::Pump);
  pause_.setSingleShot(true);
  pause_.start(limits_.pause);
  connect(&pause_, &QTimer::timeout, this, [this] { Finish(End::kPause); });
  whole_.setSingleShot(true);
  whole_.start(limits_.whole);
  connect(&whole_, &QTimer::timeout, this, [this] { Finish(End::kCap); });
}

void PipeDrain::Pump() {
  if (!fd_.valid()) {
    return;
  }
  static std::array<char, kPiece> thrown_away;
  for (std::size_t taken = 0; taken < kDrainedAtOnce;) {
    const ssize_t got = ::read(fd_.get(), thrown_away.data(), thrown_away.size());
    if (got > 0) {
      taken += static_cast<std::size_t>(got);
      // Each piece restarts the pause, but not the limit on the whole.
      pause_.start(limits_.pause);
      continue;
    }
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return;
    }
    Finish(End::kClosed);
    return;
  }
}

void PipeDrain::Finish(End end) {
  if (!fd_.valid()) {
    return;
  }
  readable_.setEnabled(false);
  pause_.stop();
  whole_.stop();
  fd_.Close();
  if (finished_) {
    std::exchange(finished_, nullptr)(end);
  }
  // Deferred, since a timer's or the notifier's own signal may be running this.
  deleteLater();
}

}  // namespace clipboard
