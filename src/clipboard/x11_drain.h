#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

#include "clipboard/x11_exchange.h"

namespace clipboard {

// A text sent piece by piece (INCR) that is too long for a number, or whose owner fell silent,
// is still let finish, or some owners give up serving the selection altogether: each piece is
// taken and thrown away on the window's own event loop. At most one drain runs for each selection;
// it ends with the last, empty piece, a pause between pieces, the owner giving up the selection or
// its window, any error of its connection, or at a cap on its whole time. Invariant: `running`
// holds, for each selection, the one drain of it not yet finished, and nothing else.
class SelectionDrain : public QObject {
 public:
  enum class End { kLastPiece, kPause, kCap, kOwnerChanged, kGone };
  struct Limits {
    std::chrono::milliseconds pause;
    std::chrono::milliseconds whole;
    std::chrono::milliseconds owner_check;
  };
  static constexpr Limits kLimits{std::chrono::seconds(1), std::chrono::seconds(10),
                                  std::chrono::milliseconds(200)};
  // Told how a drain ended, once, on the event loop.
  using Ended = std::function<void(const SelectionHolder&, End)>;

  [[nodiscard]] static bool Running(xcb_atom_t selection) { return running.contains(selection); }
  [[nodiscard]] static bool Serves(const SelectionHolder& holder);

  // Drains what is left of the exchange's text, unless its selection is drained already: then
  // the exchange is closed, which tells its owner that nobody waits for the rest. Whether it runs.
  static bool Start(std::unique_ptr<SelectionExchange> exchange, Ended ended,
                    Limits limits = kLimits);

  SelectionDrain(const SelectionDrain&) = delete;
  SelectionDrain& operator=(const SelectionDrain&) = delete;
  SelectionDrain(SelectionDrain&&) = delete;
  SelectionDrain& operator=(SelectionDrain&&) = delete;
  ~SelectionDrain() override;

 private:
  SelectionDrain(std::unique_ptr<SelectionExchange> exchange, Ended ended, Limits limits);

  void Pump();
  void Finish(End end);

  static std::map<xcb_atom_t, SelectionDrain*> running;
  std::unique_ptr<SelectionExchange> exchange_;
  Ended ended_;
  Limits limits_;
  bool finished_ = false;
  QSocketNotifier readable_;
  QTimer pause_;
  QTimer whole_;
  QTimer owner_check_;
};

}  // namespace clipboard
