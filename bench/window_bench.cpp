// One key press in the window on entries of growing length: the click, the calculator, the
// display's new text and its repaint, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <string>

#include "window/display_box.h"
#include "window/form1_window.h"

namespace {

// Leaves its display alone while the entry is typed, so that reaching a long entry costs the
// calculator's time alone, not the display's work on every text on the way.
class QuietWindow : public window::Form1Window {
 public:
  bool quiet = true;

  void SetDisplayText(const std::string& text) override {
    if (!quiet) {
      Form1Window::SetDisplayText(text);
    }
  }
};

// The entry is "0." and zeros, as many characters as the argument. The measured key is "0", which
// makes it one longer each time, or "5", which a fraction this small refuses and which shows the
// entry again. The display's new text is laid out at once; painted is what the user waits for.
void KeyOnLongEntry(benchmark::State& state, const char* key, bool painted) {
  QuietWindow form;
  form.show();
  QApplication::processEvents();
  auto* zero = form.findChild<QPushButton*>("Command1(0)");
  auto* pressed = form.findChild<QPushButton*>(key);
  auto* display = form.findChild<window::DisplayBox*>("Text");
  form.findChild<QPushButton*>("Command1(10)")->click();
  for (auto length = 2; length < state.range(0); ++length) {
    zero->click();
  }
  form.quiet = false;
  for (auto _ : state) {
    pressed->click();
    if (painted) {
      display->repaint();
    }
  }
}
// Fixed iterations: the set-up runs once, not again for each estimate of how many to run.
#define ZIFFERLO_KEY_ON_LONG_ENTRY(name, key, painted)  \
  BENCHMARK_CAPTURE(KeyOnLongEntry, name, key, painted) \
      ->Arg(100)                                        \
      ->Arg(1'000)                                      \
      ->Arg(10'000)                                     \
      ->Arg(100'000)                                    \
      ->Iterations(100)                                 \
      ->Unit(benchmark::kMillisecond)
ZIFFERLO_KEY_ON_LONG_ENTRY(zero_text_set, "Command1(0)", false);
ZIFFERLO_KEY_ON_LONG_ENTRY(zero_painted, "Command1(0)", true);
ZIFFERLO_KEY_ON_LONG_ENTRY(refused_five_painted, "Command1(5)", true);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
