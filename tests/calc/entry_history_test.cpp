#include <gtest/gtest.h>

#include <string>

#include "calc/form1.h"
#include "keys.h"
#include "recording_view.h"

namespace {

using calc_test::Press;
using calc_test::RecordingView;

// Backspace on an entry of many typed zeros takes back one key without typing them all again.
TEST(BackspaceOnALongEntry, TakesBackOneKeyAtATime) {
  RecordingView view;
  calc::Form1 form(view);
  Press(form, ",");
  for (int i = 0; i < 20000; ++i) {
    Press(form, "0");
  }
  for (int i = 0; i < 1000; ++i) {
    form.DeleteLastKey();
  }
  EXPECT_EQ(view.display, "0." + std::string(19000, '0'));
}

}  // namespace
