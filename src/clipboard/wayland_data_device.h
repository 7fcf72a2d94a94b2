#pragma once

#include <QClipboard>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "clipboard/pipe_text.h"

namespace clipboard {

// What another program offers as the clipboard or the primary selection: the types it can be had
// as, and a number that tells this offer from every other one, for as long as the program runs.
struct WaylandOffer {
  std::uint64_t id = 0;
  std::vector<std::string> types;
};

// Data devices of our own on the seat Qt uses, for the clipboard and, where the compositor
// offers the protocol, the primary selection. They live on Qt's connection, since a compositor
// tells only the program with the keyboard what the selection holds, but on an event queue of
// their own: Qt's dispatch never takes their events, and reading them never runs Qt's. Made once
// and kept while the program runs; the connection's end takes its objects with it, so nothing
// here is ever destroyed.
class WaylandDataDevice {
 public:
  // The devices, made at the first call; null when Qt does not run on Wayland or the compositor
  // has no data device for the seat.
  static WaylandDataDevice* Get();

  // Takes in what the compositor told of the selections, once it has answered everything asked
  // before, waiting at most until `deadline`; false when it did not answer in time.
  bool Sync(std::chrono::steady_clock::time_point deadline);

  // Whether the compositor serves only the offer it made last for a selection, and closes the pipe
  // of every other one unwritten. Weston does, and it makes Qt's device's offer after ours: told
  // by weston's own globals.
  [[nodiscard]] bool ServesOnlyLastOffer() const;
  // Whether the selection `mode` can be read at all: the primary selection needs its protocol.
  [[nodiscard]] bool Has(QClipboard::Mode mode) const;
  // The current offer, or null when no program holds the selection.
  [[nodiscard]] const WaylandOffer* Offer(QClipboard::Mode mode) const;

  // Asks the holder of the current offer to write it as `type` into a pipe, and gives the pipe's
  // end to read from, not blocking; none when there is no offer or no pipe.
  OwnedFd Receive(QClipboard::Mode mode, const std::string& type);

  WaylandDataDevice(const WaylandDataDevice&) = delete;
  WaylandDataDevice& operator=(const WaylandDataDevice&) = delete;
  WaylandDataDevice(WaylandDataDevice&&) = delete;
  WaylandDataDevice& operator=(WaylandDataDevice&&) = delete;

  struct Objects;

 private:
  explicit WaylandDataDevice(Objects* objects) : objects_(objects) {}
  ~WaylandDataDevice() = default;

  Objects* objects_;
};

}  // namespace clipboard
