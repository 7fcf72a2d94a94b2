/*
 * Discards the remaining pieces of a selection transfer so that its owner can finish sending.
 * Start registers the drain and pumps once; after that the socket notifier and the owner check
 * call Pump again. Events and timers that end the drain all go through Finish, which unregisters
 * it, reports the ending and schedules deletion.
 */
#include "clipboard/x11_drain.h"

#include <QCoreApplication>
#include <utility>

namespace clipboard {

std::map<xcb_atom_t, SelectionDrain*> SelectionDrain::running;

bool SelectionDrain::Serves(const SelectionHolder& holder) {
  const auto found = running.find(holder.selection);
  return found != running.end() && found->second->exchange_->holder() == holder;
}

bool SelectionDrain::Start(std::unique_ptr<SelectionExchange> exchange, Ended ended,
                           Limits limits) {
  const xcb_atom_t selection = exchange->holder().selection;
  if (Running(selection)) {
    return false;
  }
  auto* drain = new SelectionDrain(std::move(exchange), std::move(ended), limits);
  running[selection] = drain;
  // Events already in xcb's queue would not make the socket readable, so they are taken here;
  // `ended` may therefore run before Start returns.
  drain->Pump();
  return true;
}

SelectionDrain::SelectionDrain(std::unique_ptr<SelectionExchange> exchange, Ended ended,
                               Limits limits)
    : QObject(QCoreApplication::instance()),
      exchange_(std::move(exchange)),
      ended_(std::move(ended)),
      limits_(limits),
      readable_(xcb_get_file_descriptor(exchange_->connection()), QSocketNotifier::Read) {
  connect(&readable_, &QSocketNotifier::activated, this, &SelectionDrain::Pump);
  pause_.setSingleShot(true);
  pause_.start(limits_.pause);
  connect(&pause_, &QTimer::timeout, this, [this] { Finish(End::kPause); });
  whole_.setSingleShot(true);
  whole_.start(limits_.whole);
  connect(&whole_, &QTimer::timeout, this, [this] { Finish(End::kCap); });
  owner_check_.start(limits_.owner_check);
  connect(&owner_check_, &QTimer::timeout, this, [this] {
    const SelectionHolder& holder = exchange_->holder();
    if (SelectionOwner(exchange_->connection(), holder.selection) != holder.owner) {
      Finish(End::kOwnerChanged);
    } else {
      // Asking for the owner can move events from the socket into xcb's queue, where the notifier
      // misses them.
      Pump();
    }
  });
}

SelectionDrain::~SelectionDrain() {
  const auto found = running.find(exchange_->holder().selection);
  // After Finish, a newer drain of this selection may hold the entry by now, and it must stay.
  if (found != running.end() && found->second == this) {
    running.erase(found);
  }
}

void SelectionDrain::Pump() {
  if (finished_) {
    return;
  }
  while (XcbEvent event{xcb_poll_for_event(exchange_->connection())}) {
    if (exchange_->Ends(event)) {
      Finish(End::kGone);
      return;
    }
    if (!exchange_->IsPiece(event)) {
      continue;
    }
    const auto piece = exchange_->Take(0x1fffffff);
    if (!piece || piece->type == XCB_ATOM_NONE) {
      continue;
    }
    if (xcb_get_property_value_length(piece.get()) == 0) {
      Finish(End::kLastPiece);
      return;
    }
    // Only a non-empty piece restarts the pause, and nothing restarts the cap: by default, pieces
    // 0.9 s apart are taken until kCap at 10 s.
    pause_.start(limits_.pause);
  }
  if (exchange_->Broken()) {
    Finish(End::kGone);
  }
}

void SelectionDrain::Finish(End end) {
  if (finished_) {
    return;
  }
  finished_ = true;
  readable_.setEnabled(false);
  pause_.stop();
  whole_.stop();
  owner_check_.stop();
  // Unregistered before `ended_` runs, so that the callback can start another drain of this
  // selection.
  const auto found = running.find(exchange_->holder().selection);
  if (found != running.end() && found->second == this) {
    running.erase(found);
  }
  if (ended_) {
    ended_(exchange_->holder(), end);
  }
  // Deferred, since a member timer's signal may still be running.
  deleteLater();
}

}  // namespace clipboard
