#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace clipboard {

using XClock = std::chrono::steady_clock;

struct FreeXReply {
  void operator()(void* reply) const { std::free(reply); }  // NOLINT(*-no-malloc)
};
template <typename T>
using XReply = std::unique_ptr<T, FreeXReply>;
using XcbEvent = XReply<xcb_generic_event_t>;

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name);
xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection);

// One program's hold on one selection.
struct SelectionHolder {
  xcb_atom_t selection = XCB_ATOM_NONE;
  xcb_window_t owner = XCB_WINDOW_NONE;
  bool operator==(const SelectionHolder&) const = default;
};

// Requests for one holder's selection and their answers, on a connection and a window of our own,
// so that Qt's connection is left alone. Every error on the connection ends the exchange: nothing
// here ever ends the program. Each exchange asks into a property of a name of its own, so that an
// owner's late answer to an earlier exchange, whose window may have had this one's id, is never
// read as this one's. Invariant: the window and the atoms belong to the connection, which lives as
// long as the exchange.
class SelectionExchange {
 public:
  static std::unique_ptr<SelectionExchange> Open(const char* display_name, SelectionHolder holder);

  SelectionExchange(const SelectionExchange&) = delete;
  SelectionExchange& operator=(const SelectionExchange&) = delete;
  SelectionExchange(SelectionExchange&&) = delete;
  SelectionExchange& operator=(SelectionExchange&&) = delete;
  ~SelectionExchange() = default;

  [[nodiscard]] xcb_connection_t* connection() const { return connection_.get(); }
  [[nodiscard]] const SelectionHolder& holder() const { return holder_; }
  [[nodiscard]] xcb_window_t window() const { return window_; }
  [[nodiscard]] xcb_atom_t property() const { return property_; }
  [[nodiscard]] xcb_atom_t incremental() const { return incremental_; }
  [[nodiscard]] bool Broken() const { return xcb_connection_has_error(connection()) != 0; }

  // The next event, waiting for it at most until `deadline`; nothing when none came or the
  // connection broke.
  [[nodiscard]] XcbEvent Next(XClock::time_point deadline) const;

  // The X server's time now, from the notice of an empty change to a property of our own.
  [[nodiscard]] std::optional<xcb_timestamp_t> ServerTime(XClock::time_point deadline) const;

  // Asks for the selection as `target` at `time` and waits for the answer to this request (any
  // other notice is passed over): a property to read, a refusal, none by `deadline`, or the owner
  // or the connection gone.
  enum class Answer { kProperty, kRefused, kNoAnswer, kGone };
  [[nodiscard]] Answer Ask(xcb_atom_t target, xcb_timestamp_t time,
                           XClock::time_point deadline) const;

  // Reads and deletes the answer's property, no more of it than `units` 32-bit units.
  [[nodiscard]] XReply<xcb_get_property_reply_t> Take(std::uint32_t units) const;

  // Deletes the answer's property where it was too long to take whole, which tells its owner to
  // go on to the next piece.
  void Drop() const;

  // Whether the event is a new piece of a text sent piece by piece: a new value of our property on
  // our window.
  [[nodiscard]] bool IsPiece(const XcbEvent& event) const;

  // Whether the event ends the exchange: an error, or the owner's window gone.
  [[nodiscard]] bool Ends(const XcbEvent& event) const;

 private:
  struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
  };
  using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

  SelectionExchange(Connection connection, SelectionHolder holder);

  Connection connection_;
  SelectionHolder holder_;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  xcb_atom_t property_ = XCB_ATOM_NONE;
  xcb_atom_t time_property_ = XCB_ATOM_NONE;
  xcb_atom_t incremental_ = XCB_ATOM_NONE;
};

// The type of an event, without the flag of one sent by another client.
inline int EventType(const XcbEvent& event) { return event->response_type & 0x7f; }

}  // namespace clipboard
