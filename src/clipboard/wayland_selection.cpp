#include "clipboard/wayland_selection.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "clipboard/pipe_text.h"
#include "clipboard/wayland_data_device.h"

namespace clipboard {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long another program may take to answer, in all; how long an offer that did not answer in
// time is not asked again while it is the selection.
constexpr auto kLongestWait = 1000ms;
constexpr auto kStalledFor = 10s;

// The text types Qt itself reads, and those X11 programs offer through Xwayland, best first.
// STRING is Latin-1, the others UTF-8.
constexpr std::array<std::string_view, 5> kTextTypes = {"text/plain;charset=utf-8", "UTF8_STRING",
                                                        "text/plain", "TEXT", "STRING"};

// For each selection: the offer whose rest is being thrown away, and the offer that last let the
// second pass, when, and whether it had written anything by then. Offers are told apart by their
// numbers, which are never used again. The compositor makes a new offer whenever the selection
// changes or the window gets the keyboard again: a program that fell silent is asked again then.
struct Memory {
  std::uint64_t draining = 0;
  std::uint64_t stalled = 0;
  Clock::time_point stalled_since;
  bool stalled_wrote = false;
};
std::array<Memory, 2> memories;

Memory& MemoryOf(QClipboard::Mode mode) {
  return memories.at(mode == QClipboard::Selection ? 1 : 0);
}

bool HasStalled(const Memory& memory, std::uint64_t offer) {
  return memory.stalled == offer && Clock::now() - memory.stalled_since < kStalledFor;
}

void Stall(QClipboard::Mode mode, std::uint64_t offer, bool wrote) {
  Memory& memory = MemoryOf(mode);
  memory.stalled = offer;
  memory.stalled_since = Clock::now();
  memory.stalled_wrote = wrote;
}

// A program that wrote nothing in time did not answer; one that wrote too slowly is refused as a
// text too long is.
ClipboardText Refused(bool wrote) { return wrote ? ClipboardText{{}, true} : NoAnswer(); }

// Throws the rest of an offer away on the event loop, one offer at a time for each selection;
// a writer that falls silent, or is still writing after ten seconds, has stalled.
void Drain(QClipboard::Mode mode, std::uint64_t offer, OwnedFd pipe, bool wrote) {
  Memory& memory = MemoryOf(mode);
  if (memory.draining != 0) {
    return;
  }
  memory.draining = offer;
  PipeDrain::Start(std::move(pipe), [mode, offer, wrote](PipeDrain::End end) {
    MemoryOf(mode).draining = 0;
    if (end != PipeDrain::End::kClosed) {
      Stall(mode, offer, wrote);
    }
  });
}

std::optional<std::string_view> TextType(const WaylandOffer& offer) {
  for (const std::string_view type : kTextTypes) {
    if (std::find(offer.types.begin(), offer.types.end(), type) != offer.types.end()) {
      return type;
    }
  }
  return std::nullopt;
}

// The devices are made as the program starts, so that they hear of the selection as soon as the
// window first has the keyboard, which is when the compositor tells of it. mutter tells only the
// device a program made last: Qt makes its own while QGuiApplication is constructed, ours comes
// after, on the event loop's first turn (wayland_selection_test_mutter fails where it does not).
void MakeDevicesEarly() {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { WaylandDataDevice::Get(); }, Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(MakeDevicesEarly)

}  // namespace

std::optional<ClipboardText> ReadWaylandSelection(QClipboard::Mode mode, qsizetype longest) {
  WaylandDataDevice* device = WaylandDataDevice::Get();
  if (device == nullptr || !device->Has(mode)) {
    return std::nullopt;
  }
  // One wait in all: a program that does not answer is not asked a second time.
  const auto deadline = Clock::now() + kLongestWait;
  if (!device->Sync(deadline)) {
    return NoAnswer();
  }
  const WaylandOffer* offer = device->Offer(mode);
  if (offer == nullptr) {
    return ClipboardText{{}, false, true};
  }
  const auto type = TextType(*offer);
  if (!type) {
    return ClipboardText{{}, false, true};
  }
  const Memory& memory = MemoryOf(mode);
  if (HasStalled(memory, offer->id)) {
    return Refused(memory.stalled_wrote);
  }
  // The text still arriving is the one asked for again, and too long.
  if (memory.draining == offer->id) {
    return ClipboardText{{}, true};
  }
  const std::uint64_t id = offer->id;
  OwnedFd pipe = device->Receive(mode, std::string(*type));
  if (!pipe.valid()) {
    return ClipboardText{};
  }
  // UTF-8 takes up to four bytes a character, and a NUL byte may end the text.
  const auto bytes = static_cast<std::size_t>(longest) * 4 + 1;
  const PipeReading reading = ReadPipe(pipe.get(), bytes, deadline);
  switch (reading.end) {
    case PipeReading::End::kClosed:
      if (reading.bytes.empty()) {
        return ClipboardText{{}, false, false, true};
      }
      return DecodedText(reading.bytes, *type == "STRING", longest);
    case PipeReading::End::kTooLong:
      Drain(mode, id, std::move(pipe), true);
      return ClipboardText{{}, true};
    case PipeReading::End::kSilent: {
      const bool wrote = !reading.bytes.empty();
      Stall(mode, id, wrote);
      Drain(mode, id, std::move(pipe), wrote);
      return Refused(wrote);
    }
    case PipeReading::End::kBroken:
      break;
  }
  return ClipboardText{};
}

bool WaylandServesOnlyQtsOffer() {
  const WaylandDataDevice* device = WaylandDataDevice::Get();
  return device != nullptr && device->ServesOnlyLastOffer();
}

}  // namespace clipboard
