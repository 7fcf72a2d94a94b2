#include "clipboard/x11_selection.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "clipboard/x11_drain.h"
#include "clipboard/x11_exchange.h"

// After every Qt header: Xlib's macros (None, Status, Bool) would break Qt's.
#include <X11/Xlib.h>

namespace clipboard {
namespace {

using namespace std::chrono_literals;

// How long another program may take to answer, in all; how long an owner that did not answer in
// time, or whose text did not end in time, is not asked again.
constexpr auto kLongestWait = 1000ms;
constexpr auto kStalledFor = 10s;

// For each selection, the holder that last let a second pass without an answer or a drain run to
// its end without finishing, and when. Forgotten when Qt tells of a new owner, since a new
// program's window may have the old one's id.
struct Stalled {
  SelectionHolder holder;
  XClock::time_point since;
};
std::map<xcb_atom_t, Stalled> stalled;

void RememberStalled(const SelectionHolder& holder) {
  stalled[holder.selection] = Stalled{holder, XClock::now()};
}

void ForgetStalledOnChange(QClipboard* clipboard, xcb_atom_t clipboard_atom) {
  static const auto kWatch = QObject::connect(
      clipboard, &QClipboard::changed, clipboard, [clipboard_atom](QClipboard::Mode mode) {
        stalled.erase(mode == QClipboard::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY}
                                                    : clipboard_atom);
      });
}

bool HasStalled(const SelectionHolder& holder) {
  const auto found = stalled.find(holder.selection);
  return found != stalled.end() && found->second.holder == holder &&
         XClock::now() - found->second.since < kStalledFor;
}

void StartDrain(std::unique_ptr<SelectionExchange> exchange) {
  SelectionDrain::Start(
      std::move(exchange), [](const SelectionHolder& holder, SelectionDrain::End end) {
        if (end == SelectionDrain::End::kPause || end == SelectionDrain::End::kCap) {
          RememberStalled(holder);
        }
      });
}

// A text target, and how Qt decodes an answer to it: by the target asked for, whatever type the
// answer names.
struct Target {
  xcb_atom_t atom;
  bool latin1;
};

// What came of a request: the text, or nothing when the owner refused the target.
struct Reading {
  std::optional<ClipboardText> text;
  bool refused = false;
};

// Reads the pieces of a text sent piece by piece while they stay within `bytes`; hands the rest
// to a drain when they do not, or when the owner is still sending at `deadline`. Pieces of any
// format but 8 are refused as a single answer is: the exchange is closed, which ends them.
Reading ReadPieces(std::unique_ptr<SelectionExchange>& exchange, const Target& target,
                   std::size_t bytes, qsizetype longest, XClock::time_point deadline) {
  std::string text;
  while (const XcbEvent event = exchange->Next(deadline)) {
    if (exchange->Ends(event)) {
      return {ClipboardText{}};
    }
    if (!exchange->IsPiece(event)) {
      continue;
    }
    const auto piece = exchange->Take(static_cast<std::uint32_t>(bytes / 4 + 1));
    if (!piece) {
      return {ClipboardText{}};
    }
    if (piece->type == XCB_ATOM_NONE) {
      continue;
    }
    if (piece->format != 8) {
      exchange.reset();
      return {std::nullopt, true};
    }
    const auto size = static_cast<std::size_t>(xcb_get_property_value_length(piece.get()));
    if (size == 0) {
      return {DecodedText(text, target.latin1, longest)};
    }
    text.append(static_cast<const char*>(xcb_get_property_value(piece.get())), size);
    if (piece->bytes_after > 0 || text.size() > bytes) {
      exchange->Drop();
      StartDrain(std::move(exchange));
      return {ClipboardText{{}, true}};
    }
  }
  if (!exchange->Broken()) {
    StartDrain(std::move(exchange));
  }
  return {ClipboardText{}};
}

// Asks for the selection as `target` and reads the answer, no more of it than `longest`
// characters can take in UTF-8. The exchange is let go where a drain takes it over or where it
// can serve no other request.
Reading Read(std::unique_ptr<SelectionExchange>& exchange, const Target& target,
             xcb_timestamp_t time, qsizetype longest, XClock::time_point deadline) {
  switch (exchange->Ask(target.atom, time, deadline)) {
    case SelectionExchange::Answer::kRefused:
      return {std::nullopt, true};
    case SelectionExchange::Answer::kNoAnswer:
      RememberStalled(exchange->holder());
      return {NoAnswer()};
    case SelectionExchange::Answer::kGone:
      return {ClipboardText{}};
    case SelectionExchange::Answer::kProperty:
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
    if (too_long) {
      StartDrain(std::move(exchange));
      return {ClipboardText{{}, true}};
    }
    return ReadPieces(exchange, target, bytes, longest, deadline);
  }
  if (answer->bytes_after > 0) {
    return {ClipboardText{{}, true}};
  }
  if (answer->type == XCB_ATOM_NONE || answer->format != 8) {
    return {std::nullopt, true};
  }
  const auto size = static_cast<std::size_t>(xcb_get_property_value_length(answer.get()));
  return {DecodedText({static_cast<const char*>(xcb_get_property_value(answer.get())), size},
                      target.latin1, longest)};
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
  static const xcb_atom_t kClipboard = InternAtom(qt, "CLIPBOARD");
  ForgetStalledOnChange(clipboard, kClipboard);
  const xcb_atom_t selection =
      mode == QClipboard::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : kClipboard;
  const SelectionHolder holder{selection, SelectionOwner(qt, selection)};
  if (holder.owner == XCB_WINDOW_NONE) {
    return ClipboardText{{}, false, true};
  }
  // The text still arriving piece by piece is the one asked for again, and too long.
  if (SelectionDrain::Serves(holder)) {
    return ClipboardText{{}, true};
  }
  if (HasStalled(holder)) {
    return NoAnswer();
  }
  const char* display_name = XDisplayString(x11->display());
  auto exchange = SelectionExchange::Open(display_name, holder);
  if (exchange == nullptr) {
    return ClipboardText{};
  }
  // One wait in all: a program that does not answer is not asked a second time.
  const auto deadline = XClock::now() + kLongestWait;
  const auto time = input_time != 0 ? std::optional(static_cast<xcb_timestamp_t>(input_time))
                                    : exchange->ServerTime(deadline);
  if (!time) {
    return ClipboardText{};
  }
  // The text targets Qt itself reads, best first, decoded as Qt decodes them: UTF8_STRING and
  // text/plain;charset=utf-8 as UTF-8, STRING and TEXT as Latin-1.
  static const std::array<Target, 4> kTargets = {
      Target{InternAtom(qt, "UTF8_STRING"), false}, Target{XCB_ATOM_STRING, true},
      Target{InternAtom(qt, "TEXT"), true},
      Target{InternAtom(qt, "text/plain;charset=utf-8"), false}};
  Reading reading{std::nullopt, true};
  for (auto target = kTargets.begin(); reading.refused && target != kTargets.end(); ++target) {
    if (exchange == nullptr) {
      exchange = SelectionExchange::Open(display_name, holder);
      if (exchange == nullptr) {
        return ClipboardText{};
      }
    }
    reading = Read(exchange, *target, *time, longest, deadline);
  }
  if (!reading.text) {
    return ClipboardText{{}, false, true};
  }
  return *reading.text;
}

}  // namespace clipboard
