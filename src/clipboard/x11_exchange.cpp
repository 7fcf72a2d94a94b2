/*
 * Runs one request-and-answer conversation with a selection owner over a private xcb connection.
 * Open connects and the constructor prepares a window and atoms; Ask then sends a conversion
 * request and waits for its notice, after which Take or Drop deletes the property that carried the
 * answer. ServerTime and Ask both draw on the same event queue through Next and discard what they
 * do not match, so they must run one after the other. Failures come back as null, empty or an
 * Answer value.
 */
#include "clipboard/x11_exchange.h"

#include <poll.h>

#include <atomic>
#include <string>
#include <utility>

namespace clipboard {

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
  // The 0 lets the server create an atom that does not exist yet, so None here means the request
  // failed. The length is passed along, so the name needs no closing NUL.
  const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
  const XReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr));
  // None stands both for a selection without an owner and for a failed request.
  return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

std::unique_ptr<SelectionExchange> SelectionExchange::Open(const char* display_name,
                                                           SelectionHolder holder) {
  Connection connection(xcb_connect(display_name, nullptr));
  // xcb_connect reports failure through an error state on a non-null connection, which must still
  // be disconnected; the smart pointer does that on this return.
  if (xcb_connection_has_error(connection.get()) != 0) {
    return nullptr;
  }
  return std::unique_ptr<SelectionExchange>(new SelectionExchange(std::move(connection), holder));
}

SelectionExchange::SelectionExchange(Connection connection, SelectionHolder holder)
    : connection_(std::move(connection)), holder_(holder) {
  static std::atomic<unsigned> exchanges = 0;
  const std::string property = "ZIFFERLO_PASTE_" + std::to_string(++exchanges);
  xcb_connection_t* c = connection_.get();
  // All three requests go out before any reply is awaited, so they share about one round trip. The
  // literal lengths must match their names.
  const auto cookies = {
      std::pair{xcb_intern_atom(c, 0, static_cast<std::uint16_t>(property.size()), property.data()),
                &property_},
      std::pair{xcb_intern_atom(c, 0, 13, "ZIFFERLO_TIME"), &time_property_},
      std::pair{xcb_intern_atom(c, 0, 4, "INCR"), &incremental_}};
  window_ = xcb_generate_id(c);
  // Both ServerTime and IsPiece depend on these property notices.
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window_,
                    xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  // A vanished owner ends the exchange at once, rather than after a silence.
  const std::uint32_t owner_events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, holder.owner, XCB_CW_EVENT_MASK, &owner_events);
  for (auto [cookie, atom] : cookies) {
    const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
    *atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
}

XcbEvent SelectionExchange::Next(XClock::time_point deadline) const {
  for (;;) {
    // The queue comes before the clock and the socket: xcb may already have read an event, and
    // poll would not report it.
    if (XcbEvent event{xcb_poll_for_event(connection())}) {
      return event;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - XClock::now()).count();
    if (Broken() || left <= 0) {
      return nullptr;
    }
    pollfd readable{xcb_get_file_descriptor(connection()), POLLIN, 0};
    // The result can be ignored, since an early or interrupted wake only leads to another check
    // with the time left worked out afresh.
    poll(&readable, 1, static_cast<int>(left));
  }
}

std::optional<xcb_timestamp_t> SelectionExchange::ServerTime(XClock::time_point deadline) const {
  xcb_change_property(connection(), XCB_PROP_MODE_APPEND, window_, time_property_, XCB_ATOM_STRING,
                      8, 0, nullptr);
  xcb_flush(connection());
  while (const XcbEvent event = Next(deadline)) {
    if (EventType(event) == XCB_PROPERTY_NOTIFY) {
      const auto& notice = *reinterpret_cast<xcb_property_notify_event_t*>(event.get());
      if (notice.window == window_ && notice.atom == time_property_) {
        return notice.time;
      }
    }
  }
  return std::nullopt;
}

SelectionExchange::Answer SelectionExchange::Ask(xcb_atom_t target, xcb_timestamp_t time,
                                                 XClock::time_point deadline) const {
  xcb_convert_selection(connection(), window_, holder_.selection, target, property_, time);
  xcb_flush(connection());
  while (const XcbEvent event = Next(deadline)) {
    if (Ends(event)) {
      return Answer::kGone;
    }
    if (EventType(event) != XCB_SELECTION_NOTIFY) {
      continue;
    }
    const auto& notice = *reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
    // Requests made at the same time share a property, so the target is what tells a late answer
    // to the previous one apart.
    const bool answers_this = notice.requestor == window_ &&
                              notice.selection == holder_.selection && notice.target == target &&
                              notice.time == time &&
                              (notice.property == property_ || notice.property == XCB_ATOM_NONE);
    if (answers_this) {
      return notice.property == XCB_ATOM_NONE ? Answer::kRefused : Answer::kProperty;
    }
  }
  // Next returns null for a timeout and for a broken connection alike.
  return Broken() ? Answer::kGone : Answer::kNoAnswer;
}

XReply<xcb_get_property_reply_t> SelectionExchange::Take(std::uint32_t units) const {
  return XReply<xcb_get_property_reply_t>(xcb_get_property_reply(
      connection(),
      xcb_get_property(connection(), 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, units),
      nullptr));
}

void SelectionExchange::Drop() const {
  xcb_delete_property(connection(), window_, property_);
  xcb_flush(connection());
}

bool SelectionExchange::IsPiece(const XcbEvent& event) const {
  if (EventType(event) != XCB_PROPERTY_NOTIFY) {
    return false;
  }
  const auto& notice = *reinterpret_cast<xcb_property_notify_event_t*>(event.get());
  // Deleting the property raises a notice too, which the state check filters out.
  return notice.window == window_ && notice.atom == property_ &&
         notice.state == XCB_PROPERTY_NEW_VALUE;
}

bool SelectionExchange::Ends(const XcbEvent& event) const {
  // Errors of requests sent without a check arrive as events of type 0.
  if (event->response_type == 0) {
    return true;
  }
  return EventType(event) == XCB_DESTROY_NOTIFY &&
         reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window == holder_.owner;
}

}  // namespace clipboard
