#include "window/x11_selection.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// After every Qt header: Xlib's macros (None, Status, Bool) would break Qt's.
#include <X11/Xlib.h>

namespace window {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long another program may take to answer, in all; how long the pieces of a text too long to
// read may pause, and take in all, while we throw them away; how long an owner that did not
// answer in time is not asked again.
constexpr auto kLongestWait = 1000ms;
constexpr auto kLongestPause = 1000ms;
constexpr auto kLongestDrain = 10s;
constexpr auto kStalledFor = 10s;
constexpr auto kOwnerCheck = 200ms;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }  // NOLINT(*-no-malloc)
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;
using Event = Reply<xcb_generic_event_t>;

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// XCB's names for these are enumerators of other types.
constexpr xcb_atom_t kNoAtom = XCB_ATOM_NONE;
constexpr xcb_window_t kNoWindow = XCB_WINDOW_NONE;
constexpr xcb_atom_t kPrimary = XCB_ATOM_PRIMARY;

int EventType(const Event& event) { return event->response_type & 0x7f; }

xcb_atom_t Intern(xcb_connection_t* connection, std::string_view name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : kNoAtom;
}

xcb_window_t OwnerOf(xcb_connection_t* connection, xcb_atom_t selection) {
  const Reply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr));
  return reply ? reply->owner : kNoWindow;
}

// One program's hold on one selection.
struct Holder {
  xcb_atom_t selection = XCB_ATOM_NONE;
  xcb_window_t owner = XCB_WINDOW_NONE;
  bool operator==(const Holder&) const = default;
};

// The holder that last let a second pass without an answer, and when. Forgotten when Qt tells of
// a new owner, since a new program's window may have the old one's id.
struct Stalled {
  Holder holder;
  Clock::time_point since;
};
std::optional<Stalled> stalled;

void ForgetStalledOnChange(QClipboard* clipboard, xcb_atom_t clipboard_atom) {
  static const auto kWatch = QObject::connect(
      clipboard, &QClipboard::changed, clipboard, [clipboard_atom](QClipboard::Mode mode) {
        const xcb_atom_t selection = mode == QClipboard::Selection ? kPrimary : clipboard_atom;
        if (stalled && stalled->holder.selection == selection) {
          stalled.reset();
        }
      });
}

bool HasStalled(const Holder& holder) {
  return stalled && stalled->holder == holder && Clock::now() - stalled->since < kStalledFor;
}

// Some programs end their text with a NUL byte, which is no part of it.
ClipboardText Decoded(xcb_atom_t type, std::string_view bytes, qsizetype longest) {
  if (bytes.ends_with('\0')) {
    bytes.remove_suffix(1);
  }
  const auto size = static_cast<qsizetype>(bytes.size());
  return Bounded(type == XCB_ATOM_STRING ? QString::fromLatin1(bytes.data(), size)
                                         : QString::fromUtf8(bytes.data(), size),
                 longest);
}

// Requests for one holder's selection and their answers, on a connection and a window of our own,
// so that Qt's connection is left alone. Every error on the connection ends the exchange: nothing
// here ever ends the program. Invariant: the window and the atoms belong to the connection, which
// lives as long as the exchange.
class Exchange {
 public:
  static std::unique_ptr<Exchange> Open(const char* display_name, Holder holder) {
    Connection connection(xcb_connect(display_name, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
      return nullptr;
    }
    return std::unique_ptr<Exchange>(new Exchange(std::move(connection), holder));
  }

  [[nodiscard]] xcb_connection_t* connection() const { return connection_.get(); }
  [[nodiscard]] const Holder& holder() const { return holder_; }
  [[nodiscard]] xcb_atom_t incremental() const { return incremental_; }
  [[nodiscard]] bool Broken() const { return xcb_connection_has_error(connection()) != 0; }

  // The next event, waiting for it at most until `deadline`; nothing when none came or the
  // connection broke.
  [[nodiscard]] Event Next(Clock::time_point deadline) const {
    for (;;) {
      if (Event event{xcb_poll_for_event(connection())}) {
        return event;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (Broken() || left <= 0) {
        return nullptr;
      }
      pollfd readable{xcb_get_file_descriptor(connection()), POLLIN, 0};
      poll(&readable, 1, static_cast<int>(left));
    }
  }

  // The X server's time now, from the notice of an empty change to a property of our own.
  [[nodiscard]] std::optional<xcb_timestamp_t> ServerTime(Clock::time_point deadline) const {
    xcb_change_property(connection(), XCB_PROP_MODE_APPEND, window_, time_property_,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection());
    while (const Event event = Next(deadline)) {
      if (EventType(event) == XCB_PROPERTY_NOTIFY) {
        const auto& notice = *reinterpret_cast<xcb_property_notify_event_t*>(event.get());
        if (notice.atom == time_property_) {
          return notice.time;
        }
      }
    }
    return std::nullopt;
  }

  // Asks for the selection as `target` and waits for the answer: a property to read, a refusal,
  // none by `deadline`, or the owner or the connection gone.
  enum class Answer { kProperty, kRefused, kNoAnswer, kGone };
  [[nodiscard]] Answer Ask(xcb_atom_t target, xcb_timestamp_t time,
                           Clock::time_point deadline) const {
    xcb_convert_selection(connection(), window_, holder_.selection, target, property_, time);
    xcb_flush(connection());
    while (const Event event = Next(deadline)) {
      if (Ends(event)) {
        return Answer::kGone;
      }
      if (EventType(event) == XCB_SELECTION_NOTIFY) {
        const auto& notice = *reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
        return notice.property == XCB_ATOM_NONE ? Answer::kRefused : Answer::kProperty;
      }
    }
    return Broken() ? Answer::kGone : Answer::kNoAnswer;
  }

  // Reads and deletes the answer's property, no more of it than `units` 32-bit units.
  [[nodiscard]] Reply<xcb_get_property_reply_t> Take(std::uint32_t units) const {
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, units),
        nullptr));
  }

  // Deletes the answer's property where it was too long to take whole, which tells its owner to
  // go on to the next piece.
  void Drop() const {
    xcb_delete_property(connection(), window_, property_);
    xcb_flush(connection());
  }

  // Whether the event is a new piece of a text sent piece by piece.
  [[nodiscard]] bool IsPiece(const Event& event) const {
    if (EventType(event) != XCB_PROPERTY_NOTIFY) {
      return false;
    }
    const auto& notice = *reinterpret_cast<xcb_property_notify_event_t*>(event.get());
    return notice.window == window_ && notice.atom == property_ &&
           notice.state == XCB_PROPERTY_NEW_VALUE;
  }

  // Whether the event ends the exchange: an error, or the owner's window gone.
  [[nodiscard]] bool Ends(const Event& event) const {
    if (event->response_type == 0) {
      return true;
    }
    return EventType(event) == XCB_DESTROY_NOTIFY &&
           reinterpret_cast<xcb_destroy_notify_event_t*>(event.get())->window == holder_.owner;
  }

 private:
  Exchange(Connection connection, Holder holder)
      : connection_(std::move(connection)), holder_(holder) {
    xcb_connection_t* c = connection_.get();
    const auto property = xcb_intern_atom(c, 0, 14, "ZIFFERLO_PASTE");
    const auto time = xcb_intern_atom(c, 0, 13, "ZIFFERLO_TIME");
    const auto incremental = xcb_intern_atom(c, 0, 4, "INCR");
    window_ = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(
        c, XCB_COPY_FROM_PARENT, window_, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0,
        0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    // A vanished owner ends the exchange at once, rather than after a silence.
    const std::uint32_t owner_events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, holder.owner, XCB_CW_EVENT_MASK, &owner_events);
    for (auto [cookie, atom] : {std::pair{property, &property_}, std::pair{time, &time_property_},
                                std::pair{incremental, &incremental_}}) {
      const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
      *atom = reply ? reply->atom : kNoAtom;
    }
  }

  Connection connection_;
  Holder holder_;
  xcb_window_t window_ = XCB_WINDOW_NONE;
  xcb_atom_t property_ = XCB_ATOM_NONE;
  xcb_atom_t time_property_ = XCB_ATOM_NONE;
  xcb_atom_t incremental_ = XCB_ATOM_NONE;
};

// A text sent piece by piece (INCR) that is too long for a number, or whose owner fell silent,
// is still let finish, or some owners give up serving the clipboard altogether: each piece is
// taken and thrown away on the window's own event loop. At most one drain runs at a time; it
// ends with the last, empty piece, a pause of a second, the owner giving up the selection or its
// window, any error of its connection, or after ten seconds in all. Invariant: `running` is the
// one drain not yet finished, or null.
class Drain : public QObject {
 public:
  static bool Running() { return running != nullptr; }
  static bool Serves(const Holder& holder) {
    return running != nullptr && running->exchange_->holder() == holder;
  }

  static void Start(std::unique_ptr<Exchange> exchange) {
    running = new Drain(std::move(exchange));
    running->Pump();
  }

  Drain(const Drain&) = delete;
  Drain& operator=(const Drain&) = delete;
  Drain(Drain&&) = delete;
  Drain& operator=(Drain&&) = delete;
  ~Drain() override {
    if (running == this) {
      running = nullptr;
    }
  }

 private:
  explicit Drain(std::unique_ptr<Exchange> exchange)
      : QObject(QCoreApplication::instance()),
        exchange_(std::move(exchange)),
        readable_(xcb_get_file_descriptor(exchange_->connection()), QSocketNotifier::Read) {
    connect(&readable_, &QSocketNotifier::activated, this, &Drain::Pump);
    pause_.setSingleShot(true);
    pause_.start(kLongestPause);
    connect(&pause_, &QTimer::timeout, this, [this] { Finish(true); });
    whole_.setSingleShot(true);
    whole_.start(kLongestDrain);
    connect(&whole_, &QTimer::timeout, this, [this] { Finish(false); });
    owner_check_.start(kOwnerCheck);
    connect(&owner_check_, &QTimer::timeout, this, [this] {
      const Holder& holder = exchange_->holder();
      if (OwnerOf(exchange_->connection(), holder.selection) != holder.owner) {
        Finish(false);
      } else {
        Pump();
      }
    });
  }

  void Pump() {
    while (Event event{xcb_poll_for_event(exchange_->connection())}) {
      if (exchange_->Ends(event)) {
        Finish(false);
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
        Finish(false);
        return;
      }
      pause_.start(kLongestPause);
    }
    if (exchange_->Broken()) {
      Finish(false);
    }
  }

  // Ends the drain; `silent`: because the owner stopped sending.
  void Finish(bool silent) {
    if (silent) {
      stalled = Stalled{exchange_->holder(), Clock::now()};
    }
    readable_.setEnabled(false);
    pause_.stop();
    whole_.stop();
    owner_check_.stop();
    running = nullptr;
    deleteLater();
  }

  static Drain* running;
  std::unique_ptr<Exchange> exchange_;
  QSocketNotifier readable_;
  QTimer pause_;
  QTimer whole_;
  QTimer owner_check_;
};

Drain* Drain::running = nullptr;

// What came of a request: the text, or nothing when the owner refused the target.
struct Reading {
  std::optional<ClipboardText> text;
  bool refused = false;
};

// Reads the pieces of a text sent piece by piece while they stay within `bytes`; hands the rest
// to a drain when they do not, or when the owner is still sending at `deadline`.
ClipboardText ReadPieces(std::unique_ptr<Exchange> exchange, xcb_atom_t type, std::size_t bytes,
                         qsizetype longest, Clock::time_point deadline) {
  std::string text;
  while (const Event event = exchange->Next(deadline)) {
    if (exchange->Ends(event)) {
      return {};
    }
    if (!exchange->IsPiece(event)) {
      continue;
    }
    const auto piece = exchange->Take(static_cast<std::uint32_t>(bytes / 4 + 1));
    if (!piece) {
      return {};
    }
    if (piece->type == XCB_ATOM_NONE) {
      continue;
    }
    const auto size = static_cast<std::size_t>(xcb_get_property_value_length(piece.get()));
    if (size == 0) {
      return Decoded(type, text, longest);
    }
    text.append(static_cast<const char*>(xcb_get_property_value(piece.get())), size);
    if (piece->bytes_after > 0 || text.size() > bytes) {
      exchange->Drop();
      if (!Drain::Running()) {
        Drain::Start(std::move(exchange));
      }
      return {{}, true};
    }
    type = piece->type;
  }
  if (!exchange->Broken() && !Drain::Running()) {
    Drain::Start(std::move(exchange));
  }
  return {};
}

// Asks for the selection as `target` and reads the answer, no more of it than `longest`
// characters can take in UTF-8.
Reading Read(std::unique_ptr<Exchange>& exchange, xcb_atom_t target, xcb_timestamp_t time,
             qsizetype longest, Clock::time_point deadline) {
  if (exchange == nullptr) {
    return {ClipboardText{}};
  }
  switch (exchange->Ask(target, time, deadline)) {
    case Exchange::Answer::kRefused:
      return {std::nullopt, true};
    case Exchange::Answer::kNoAnswer:
      stalled = Stalled{exchange->holder(), Clock::now()};
      return {ClipboardText{}};
    case Exchange::Answer::kGone:
      return {ClipboardText{}};
    case Exchange::Answer::kProperty:
      break;
  }
  // UTF-8 takes up to four bytes a character, and a NUL byte may end the text.
  const auto bytes = static_cast<std::size_t>(longest) * 4 + 1;
  const auto answer = exchange->Take(static_cast<std::uint32_t>(bytes / 4 + 1));
  if (!answer) {
    return {ClipboardText{}};
  }
  if (answer->type == exchange->incremental()) {
    // The announcement gives a lower bound of the size.
    const bool too_long =
        xcb_get_property_value_length(answer.get()) == 4 &&
        *static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get())) > bytes;
    if (too_long || Drain::Running()) {
      if (!Drain::Running()) {
        Drain::Start(std::move(exchange));
      }
      return {ClipboardText{{}, true}};
    }
    return {ReadPieces(std::move(exchange), target, bytes, longest, deadline)};
  }
  if (answer->bytes_after > 0) {
    return {ClipboardText{{}, true}};
  }
  if (answer->type == XCB_ATOM_NONE || answer->format != 8) {
    return {std::nullopt, true};
  }
  const auto size = static_cast<std::size_t>(xcb_get_property_value_length(answer.get()));
  return {Decoded(answer->type,
                  {static_cast<const char*>(xcb_get_property_value(answer.get())), size}, longest)};
}

}  // namespace

std::optional<ClipboardText> ReadX11Selection(QClipboard::Mode mode, qsizetype longest,
                                              quint64 input_time) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr || x11->display() == nullptr) {
    return std::nullopt;
  }
  xcb_connection_t* qt = x11->connection();
  static const xcb_atom_t kClipboard = Intern(qt, "CLIPBOARD");
  ForgetStalledOnChange(clipboard, kClipboard);
  const xcb_atom_t selection = mode == QClipboard::Selection ? kPrimary : kClipboard;
  const Holder holder{selection, OwnerOf(qt, selection)};
  if (holder.owner == XCB_WINDOW_NONE) {
    return ClipboardText{{}, false, true};
  }
  // The text still arriving piece by piece is the one asked for again, and too long.
  if (Drain::Serves(holder)) {
    return ClipboardText{{}, true};
  }
  if (HasStalled(holder)) {
    return ClipboardText{};
  }
  auto exchange = Exchange::Open(XDisplayString(x11->display()), holder);
  if (exchange == nullptr) {
    return ClipboardText{};
  }
  // One wait in all: a program that does not answer is not asked a second time.
  const auto deadline = Clock::now() + kLongestWait;
  const auto time = input_time != 0 ? std::optional(static_cast<xcb_timestamp_t>(input_time))
                                    : exchange->ServerTime(deadline);
  if (!time) {
    return ClipboardText{};
  }
  // The text targets Qt itself reads, best first; an owner's answer says how its bytes are
  // encoded (STRING is Latin-1).
  static const std::array<xcb_atom_t, 4> kTargets = {Intern(qt, "UTF8_STRING"), XCB_ATOM_STRING,
                                                     Intern(qt, "TEXT"),
                                                     Intern(qt, "text/plain;charset=utf-8")};
  Reading reading{std::nullopt, true};
  for (auto target = kTargets.begin(); reading.refused && target != kTargets.end(); ++target) {
    reading = Read(exchange, *target, *time, longest, deadline);
  }
  return reading.text.value_or(ClipboardText{});
}

}  // namespace window
