#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/form1.h"
#include "keys.h"
#include "recording_view.h"

namespace calc_test {

struct Step {
  std::string key;
  std::string display;       // the display text after the key
  std::string message = "";  // the one message the key shows, if any
};

struct KeyCase {
  std::string name;
  std::vector<Step> steps;
};

inline void PrintTo(const KeyCase& key_case, std::ostream* os) { *os << key_case.name; }

// Presses the keys on a freshly started calculator and checks the display and the messages
// after each of them.
inline void ExpectKeySequence(const std::vector<Step>& steps) {
  RecordingView view;
  calc::Form1 form(view);
  std::string pressed;
  for (const auto& step : steps) {
    pressed += "[" + step.key + "]";
    view.events.clear();
    ASSERT_TRUE(Press(form, step.key)) << "no key " << step.key;
    EXPECT_EQ(view.display, step.display) << "after " << pressed;
    std::vector<std::string> messages;
    for (const auto& event : view.events) {
      if (event.kind == RecordingView::Event::Kind::kMessage) {
        messages.push_back(event.text);
      }
    }
    const std::vector<std::string> expected =
        step.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{step.message};
    EXPECT_EQ(messages, expected) << "after " << pressed;
  }
}

}  // namespace calc_test
