// Field values and one whole click, against the bare standard conversions
// they are built on. Run: build/default/bench/core_bench
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "app/model/main_window.h"
#include "app/text/design_text.h"
#include "app/text/field_tooltip.h"
#include "app/text/standard_value_text.h"
#include "calc/field_value.h"
#include "calc/standard_pairs.h"
#include "tests/fake_desktop.h"

namespace rescalc {
namespace {

const std::vector<std::string>& PlainDecimals() {
  static const std::vector<std::string> texts{
      "6",   "3",    "1.25", "4700", "0.001", "3.3",    "-12.75", "100000",
      "2.2", "0.47", "1500", "12.5", "33000", "0.0068", "5",      "123.456789"};
  return texts;
}

const std::vector<std::u16string>& PlainDecimals16() {
  static const std::vector<std::u16string> texts = [] {
    std::vector<std::u16string> wide;
    for (const std::string& text : PlainDecimals()) wide.emplace_back(text.begin(), text.end());
    return wide;
  }();
  return texts;
}

std::vector<double> Values() {
  std::vector<double> values;
  for (const std::string& text : PlainDecimals()) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    values.push_back(value / 3);  // awkward values, as computed results are
  }
  return values;
}

void BM_FromChars(benchmark::State& state) {
  const auto& texts = PlainDecimals();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& text = texts[i++ % texts.size()];
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_FromChars);

void BM_ReadFieldValue(benchmark::State& state) {
  const auto& texts = PlainDecimals16();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadFieldValue(texts[i++ % texts.size()]));
  }
}
BENCHMARK(BM_ReadFieldValue);

// The rest of the grammar: multipliers, units, blanks, Chinese words, for
// a field of the unit's kind.
void BM_ReadFieldValueWithUnits(benchmark::State& state) {
  static const std::vector<std::u16string> texts{u"4k7", u"10 kΩ",   u"4.7千欧", u"3V3",
                                                 u"R47", u"250毫伏", u"1.5k Ω",  u"２２０Ω"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadFieldValue(texts[i++ % texts.size()]));
  }
}
BENCHMARK(BM_ReadFieldValueWithUnits);

void BM_ToChars15Digits(benchmark::State& state) {
  const std::vector<double> values = Values();
  std::array<char, 64> buffer{};
  std::size_t i = 0;
  for (auto _ : state) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      values[i++ % values.size()], std::chars_format::general, 15);
    benchmark::DoNotOptimize(result.ptr);
  }
}
BENCHMARK(BM_ToChars15Digits);

void BM_WriteFieldValue(benchmark::State& state) {
  const std::vector<double> values = Values();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteFieldValue(values[i++ % values.size()]));
  }
}
BENCHMARK(BM_WriteFieldValue);

// One click of the divider's "计算": read four texts, solve, write one.
// Each round the user first empties VCC again, so that there is something
// to solve; the fake view forgets what it was shown, so that its record
// does not grow with the rounds.
void BM_DividerClick(benchmark::State& state) {
  FakeDesktop desktop;
  MainWindow window(desktop, desktop);
  Type(window, {u"", u"", u"", u"4k7", u"1.5k", u"", u"1.25"});
  for (auto _ : state) {
    window.EditFieldText(Field::Text6, std::u16string());
    window.Click(Command::Command2);
    benchmark::DoNotOptimize(window.FieldText(Field::Text6).data());
    desktop.shown.clear();
  }
}
BENCHMARK(BM_DividerClick);

// The pair submenus' searches as a menu runs them: one per series, for
// 12 V → 3.3 V around R2 10 kΩ and for a 结果 of 3.2 kΩ. E192 has the
// widest window and dominates.
void BM_BestDividerPairAllSeries(benchmark::State& state) {
  for (auto _ : state) {
    for (const StandardSeries series : kAllStandardSeries) {
      benchmark::DoNotOptimize(BestDividerPair(12, 3.3, 10e3, series));
    }
  }
}
BENCHMARK(BM_BestDividerPairAllSeries)->Unit(benchmark::kMicrosecond);

void BM_BestParallelPairAllSeries(benchmark::State& state) {
  for (auto _ : state) {
    for (const StandardSeries series : kAllStandardSeries) {
      benchmark::DoNotOptimize(BestParallelPair(3200, series));
    }
  }
}
BENCHMARK(BM_BestParallelPairAllSeries)->Unit(benchmark::kMicrosecond);

// Everything a divider field's context menu and tooltip show, as they are
// built when opened: R1's standard values with their consequences, the
// pair submenu of all six series and VREF's tooltip figures.
void BM_DividerMenuData(benchmark::State& state) {
  const FieldTexts texts{u"", u"", u"", u"26363.6363636364", u"10k", u"12", u"3.3"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::StandardValueMenuFor(Field::R1, texts));
    benchmark::DoNotOptimize(text::PairMenuFor(Field::R1, texts));
    benchmark::DoNotOptimize(text::FieldToolTip(Field::Vref, texts));
  }
}
BENCHMARK(BM_DividerMenuData)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rescalc

BENCHMARK_MAIN();
