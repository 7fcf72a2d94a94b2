// Feeds any sequence of keys to the calculator — the nineteen buttons, Backspace, pasted texts
// read as the window reads them under either decimal separator and from either origin, and the
// shown value or the display's own text copied and pasted back — and checks, after every key,
// what must always hold of the display and the messages.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/form1.h"
#include "calc/keys.h"
#include "calc/number_text.h"
#include "calc/plain_number.h"
#include "display_shape.h"
#include "keys.h"
#include "recording_view.h"

namespace {

using calc_test::RecordingView;

// A byte below 19 is one of the nineteen keys; the others stand for the keys beyond them.
constexpr std::uint8_t kKindsOfKey = 32;
constexpr std::uint8_t kBackspace = 19;
// Pastes the next (byte % 16) bytes as text, from another program where the locale writes ".".
constexpr std::uint8_t kPasteBytes = 20;
constexpr std::uint8_t kCopyPaste = 21;  // copies the shown value and pastes it back
// Pastes as the window does: the next byte picks the separator and the origin, then as above.
constexpr std::uint8_t kLocalePaste = 22;
// Copies the shown value with "," and pastes it back, from either origin; then pastes the display
// text itself back, as a selection copied from the display would.
constexpr std::uint8_t kCommaCopyPaste = 23;
constexpr std::uint8_t kLongestPaste = 16;

struct Key {
  std::uint8_t kind;
  std::string pasted;
  std::string name;
  char separator = '.';
  calc::PasteOrigin origin = calc::PasteOrigin::kOtherProgram;
};

std::vector<Key> KeysOf(const std::uint8_t* data, std::size_t size) {
  std::vector<Key> keys;
  keys.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    const auto kind = static_cast<std::uint8_t>(data[i] % kKindsOfKey);
    if (kind == kBackspace) {
      keys.push_back({kind, "", "⌫"});
    } else if (kind == kPasteBytes && i + 1 < size) {
      const std::size_t length = std::min<std::size_t>(data[i + 1] % kLongestPaste, size - i - 2);
      std::string text(reinterpret_cast<const char*>(data + i + 2), length);
      keys.push_back({kind, text, "paste " + text});
      i += 1 + length;
    } else if (kind == kLocalePaste && i + 2 < size) {
      const char separator = (data[i + 1] & 1U) != 0 ? ',' : '.';
      const auto origin = (data[i + 1] & 2U) != 0 ? calc::PasteOrigin::kThisProgram
                                                  : calc::PasteOrigin::kOtherProgram;
      const std::size_t length = std::min<std::size_t>(data[i + 2] % kLongestPaste, size - i - 3);
      std::string text(reinterpret_cast<const char*>(data + i + 3), length);
      keys.push_back(
          {kind, text, std::string("paste with ") + separator + " " + text, separator, origin});
      i += 2 + length;
    } else if (kind == kCopyPaste) {
      keys.push_back({kind, "", "copy-paste"});
    } else if (kind == kCommaCopyPaste) {
      keys.push_back({kind, "", "copy-paste with ,"});
    } else {
      const auto index = static_cast<std::uint8_t>(data[i] % calc::kKeys.size());
      keys.push_back({index, "", std::string(calc_test::CaptionOf(calc::kKeys[index]))});
    }
  }
  return keys;
}

[[noreturn]] void Fail(const std::vector<Key>& keys, std::size_t pressed, const std::string& what) {
  std::string sequence;
  for (std::size_t i = 0; i < pressed && i < keys.size(); ++i) {
    sequence += "[" + keys[i].name + "]";
  }
  std::fprintf(stderr, "after %s: %s\n", sequence.c_str(), what.c_str());
  std::abort();
}

void Press(calc::Form1& form, const RecordingView& view, const std::vector<Key>& keys,
           std::size_t i) {
  const Key& key = keys[i];
  if (key.kind == kBackspace) {
    form.DeleteLastKey();
  } else if (key.kind == kPasteBytes || key.kind == kLocalePaste) {
    form.PasteNumber(key.pasted, key.separator, key.origin);
  } else if (key.kind == kCommaCopyPaste) {
    const double shown = calc::ReadNumber(view.display);
    const std::string display = view.display;
    if (const auto copied = calc::PlainNumber(display, ',')) {
      for (const auto origin :
           {calc::PasteOrigin::kOtherProgram, calc::PasteOrigin::kThisProgram}) {
        if (!form.PasteNumber(*copied, ',', origin) || calc::ReadNumber(view.display) != shown) {
          Fail(keys, i + 1, "\"" + *copied + "\" did not paste back as the value shown");
        }
      }
      if (!form.PasteNumber(display, ',', calc::PasteOrigin::kThisProgram) ||
          calc::ReadNumber(view.display) != shown) {
        Fail(keys, i + 1, "the display's \"" + display + "\" did not paste back");
      }
    }
  } else if (key.kind == kCopyPaste) {
    const auto copied = calc::PlainNumber(view.display);
    if (copied) {
      const double shown = calc::ReadNumber(view.display);
      if (!form.PasteNumber(*copied, '.', calc::PasteOrigin::kThisProgram) ||
          calc::ReadNumber(view.display) != shown) {
        Fail(keys, i + 1, "\"" + *copied + "\" did not paste back as the value shown");
      }
    }
  } else {
    calc::Click(form, calc::kKeys[key.kind]);
  }
}

std::vector<RecordingView::Event> Run(const std::vector<Key>& keys) {
  RecordingView view;
  calc::Form1 form(view);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::size_t seen = view.events.size();
    Press(form, view, keys, i);
    for (std::size_t e = seen; e < view.events.size(); ++e) {
      const auto& event = view.events[e];
      if (event.kind == RecordingView::Event::Kind::kDisplay) {
        if (!calc_test::IsDisplayShape(event.text)) {
          Fail(keys, i + 1, "display \"" + event.text + "\" is not a number text");
        }
      } else if (event.text != "Fehler: Division durch Null!" &&
                 event.text != "Fehler: Überlauf!") {
        Fail(keys, i + 1, "unexpected message \"" + event.text + "\"");
      }
    }
  }
  return view.events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto keys = KeysOf(data, size);
  if (Run(keys) != Run(keys)) {
    Fail(keys, keys.size(), "the same keys gave different events");
  }
  return 0;
}
