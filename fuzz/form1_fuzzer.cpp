// Feeds any sequence of the nineteen keys to the calculator and checks, after every key, what
// must always hold of the display and the messages.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/form1.h"
#include "display_shape.h"
#include "keys.h"
#include "recording_view.h"

namespace {

using calc_test::RecordingView;

std::vector<calc_test::Key> KeysOf(const std::uint8_t* data, std::size_t size) {
  std::vector<calc_test::Key> keys;
  keys.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    keys.push_back(calc_test::kKeys[data[i] % calc_test::kKeys.size()]);
  }
  return keys;
}

[[noreturn]] void Fail(const std::vector<calc_test::Key>& keys, std::size_t pressed,
                       const std::string& what) {
  std::string sequence;
  for (std::size_t i = 0; i < pressed && i < keys.size(); ++i) {
    sequence += "[" + std::string(keys[i].caption) + "]";
  }
  std::fprintf(stderr, "after %s: %s\n", sequence.c_str(), what.c_str());
  std::abort();
}

std::vector<RecordingView::Event> Run(const std::vector<calc_test::Key>& keys) {
  RecordingView view;
  calc::Form1 form(view);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::size_t seen = view.events.size();
    calc_test::Press(form, keys[i]);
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
