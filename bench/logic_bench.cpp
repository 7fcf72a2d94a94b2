// The logic's cost beside the standard library's own floor, on the same values in the same run.
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "calc/form1.h"
#include "calc/keys.h"
#include "calc/number_text.h"

namespace {

// Small integers, fractions, 15-digit values and exponent forms, in equal parts.
std::vector<double> Values() {
  std::vector<double> values;
  for (int i = 1; i <= 64; ++i) {
    values.push_back(i);
    values.push_back(1.0 / i);
    values.push_back(123456789012345.0 / i);
    values.push_back(i % 2 == 0 ? 1e20 * i : 2.5e-300 * i);
  }
  return values;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (double value : Values()) {
    texts.push_back(calc::WriteNumber(value));
  }
  return texts;
}

void ReadNumber(benchmark::State& state) {
  const auto texts = Texts();
  for (auto _ : state) {
    for (const auto& text : texts) {
      benchmark::DoNotOptimize(calc::ReadNumber(text));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(ReadNumber);

// The floor: from_chars on the same texts with the blanks already taken out.
void ReadNumberFloor_from_chars(benchmark::State& state) {
  auto texts = Texts();
  for (auto& text : texts) {
    std::erase(text, ' ');
  }
  for (auto _ : state) {
    for (const auto& text : texts) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(ReadNumberFloor_from_chars);

void WriteNumber(benchmark::State& state) {
  const auto values = Values();
  for (auto _ : state) {
    for (double value : values) {
      benchmark::DoNotOptimize(calc::WriteNumber(value));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(WriteNumber);

// The floor: to_chars with 15 significant digits into a buffer.
void WriteNumberFloor_to_chars(benchmark::State& state) {
  const auto values = Values();
  for (auto _ : state) {
    for (double value : values) {
      char buffer[32];
      benchmark::DoNotOptimize(
          std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(WriteNumberFloor_to_chars);

std::vector<calc::Key> RandomKeys(std::size_t count) {
  std::mt19937 random(1000);
  std::uniform_int_distribution<std::size_t> pick(0, calc::kKeys.size() - 1);
  std::vector<calc::Key> keys;
  for (std::size_t i = 0; i < count; ++i) {
    keys.push_back(calc::kKeys[pick(random)]);
  }
  return keys;
}

// A screen that takes the texts and drops them, so only the logic is measured.
class NullView : public calc::Form1View {
 public:
  void SetDisplayText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  void ShowMessage(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

void KeyPress(benchmark::State& state) {
  const auto keys = RandomKeys(1000);
  NullView view;
  calc::Form1 form(view);
  std::size_t next = 0;
  for (auto _ : state) {
    calc::Click(form, keys[next]);
    next = (next + 1) % keys.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(KeyPress);

void ThousandKeySequence(benchmark::State& state) {
  const auto keys = RandomKeys(1000);
  for (auto _ : state) {
    NullView view;
    calc::Form1 form(view);
    for (const auto& key : keys) {
      calc::Click(form, key);
    }
  }
}
BENCHMARK(ThousandKeySequence);

// The logic's share of a key press on a long entry: "0." and zeros, as many characters as the
// argument, and one more "0" at each measured key. The window adds the display's layout.
void ZeroKeyOnLongEntry(benchmark::State& state) {
  NullView view;
  calc::Form1 form(view);
  calc::Click(form, calc::Key::kDecimalPoint);
  for (auto length = 2; length < state.range(0); ++length) {
    calc::Click(form, calc::Key::kDigit0);
  }
  for (auto _ : state) {
    calc::Click(form, calc::Key::kDigit0);
  }
}
// Fixed iterations: the set-up runs once, not again for each estimate of how many to run.
BENCHMARK(ZeroKeyOnLongEntry)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
