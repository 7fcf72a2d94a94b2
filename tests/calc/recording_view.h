#pragma once

#include <string>
#include <vector>

#include "calc/form1_view.h"

namespace calc_test {

// A screen without a window: keeps the display text and every call that reached it.
class RecordingView : public calc::Form1View {
 public:
  static constexpr const char* kBanner = "<banner>";

  struct Event {
    enum class Kind { kDisplay, kMessage } kind;
    std::string text;
    bool operator==(const Event&) const = default;
  };

  void SetDisplayText(const std::string& text) override {
    display = text;
    events.push_back({Event::Kind::kDisplay, text});
  }
  void ShowMessage(const std::string& text) override {
    events.push_back({Event::Kind::kMessage, text});
  }

  std::string display = kBanner;
  std::vector<Event> events;
};

}  // namespace calc_test
