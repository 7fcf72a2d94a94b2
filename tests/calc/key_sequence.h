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

// Key cases pressed on a freshly started calculator. Its one test, ShowsTheDisplayAfterEachKey,
// is defined in form1_keys_test.cpp; the files of the test program instantiate it with their
// tables, each under a prefix of its own.
class KeySequence : public testing::TestWithParam<KeyCase> {};

// Sixteen digits from the start: the fifteenth still shows as typed, the sixteenth turns the entry
// into the exponent form.
inline std::vector<Step> SixteenDigitsTyped() {
  return {{"1", " 1"},
          {"2", " 12"},
          {"3", " 123"},
          {"4", " 1234"},
          {"5", " 12345"},
          {"6", " 123456"},
          {"7", " 1234567"},
          {"8", " 12345678"},
          {"9", " 123456789"},
          {"1", " 1234567891"},
          {"2", " 12345678912"},
          {"3", " 123456789123"},
          {"4", " 1234567891234"},
          {"5", " 12345678912345"},
          {"6", " 123456789123456"},
          {"7", " 1.23456789123457E+15"}};
}

inline std::vector<Step> Then(std::vector<Step> steps, const std::vector<Step>& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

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
