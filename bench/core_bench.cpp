// Field values and one whole click, against the bare standard conversions
// they are built on. Run: build/default/bench/core_bench
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/model/main_window.h"
#include "app/text/combination_text.h"
#include "app/text/design_text.h"
#include "app/text/field_tooltip.h"
#include "app/text/standard_value_text.h"
#include "calc/chip_packages.h"
#include "calc/combinations.h"
#include "calc/divider_figures.h"
#include "calc/field_value.h"
#include "calc/markings.h"
#include "calc/standard_pairs.h"
#include "calc/standard_values.h"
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

// The same searches over the sets as stocked: E48, E96 and E192 with the
// E24 values, so about 1.2 times as many values in each window.
void BM_BestDividerPairStockedSets(benchmark::State& state) {
  for (auto _ : state) {
    for (const StandardSeries series : kAllStandardSeries) {
      benchmark::DoNotOptimize(BestDividerPair(12, 3.3, 10e3, Stocked(series)));
    }
  }
}
BENCHMARK(BM_BestDividerPairStockedSets)->Unit(benchmark::kMicrosecond);

void BM_BestParallelPairStockedSets(benchmark::State& state) {
  for (auto _ : state) {
    for (const StandardSeries series : kAllStandardSeries) {
      benchmark::DoNotOptimize(BestParallelPair(3200, Stocked(series)));
    }
  }
}
BENCHMARK(BM_BestParallelPairStockedSets)->Unit(benchmark::kMicrosecond);

// The combination submenu: one search per stocked set, each of one part,
// the series search over r ÷ 2 ≤ a < r and the parallel pair.
void BM_BestCombinationStockedSets(benchmark::State& state) {
  for (auto _ : state) {
    for (const StandardSeries series : kAllStandardSeries) {
      benchmark::DoNotOptimize(BestCombination(26363.6363636364, Stocked(series)));
    }
  }
}
BENCHMARK(BM_BestCombinationStockedSets)->Unit(benchmark::kMicrosecond);

void BM_MarkingsOf(benchmark::State& state) {
  static const std::array<double, 4> values{4700, 3160, 1010, 26363.6363636364};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(MarkingsOf(values[i++ % values.size()]));
}
BENCHMARK(BM_MarkingsOf);

// What calc computes for all the menus and the tooltip of one divider
// field, R1 or R2, with VCC 12, VREF 3.3, R1 24k and R2 9.1k: the nearest
// values of the six pure series, the anchor and six stocked pair
// searches, six stocked combinations, the markings, and the tap's
// figures with a package for each resistor. The heaviest field.
void BM_DividerFieldMenusCalcData(benchmark::State& state) {
  const double r1 = 24000;
  const double r2 = 9100;
  for (auto _ : state) {
    for (const StandardSeries series : kAllStandardSeries) {
      benchmark::DoNotOptimize(NearestStandardValues(r1, series));
    }
    const DividerAnchor anchor = DividerPairAnchor(r1, r2, 12, 3.3);
    for (const StandardSeries series : kAllStandardSeries) {
      benchmark::DoNotOptimize(BestDividerPair(12, 3.3, anchor.value, Stocked(series)));
      benchmark::DoNotOptimize(BestCombination(r1, Stocked(series)));
    }
    benchmark::DoNotOptimize(MarkingsOf(r1));
    if (const std::optional<TapFigures> tap = FiguresWithVccFixed(r1, r2, 12)) {
      benchmark::DoNotOptimize(SmallestPackage(tap->power_r1, tap->voltage_r1));
      benchmark::DoNotOptimize(SmallestPackage(tap->power_r2, tap->voltage_r2));
    }
  }
}
BENCHMARK(BM_DividerFieldMenusCalcData)->Unit(benchmark::kMicrosecond);

// The same for 结果 holding a computed 26.36 kΩ: nearest values, six
// stocked parallel pairs, six stocked combinations and the markings.
void BM_ParallelResultMenusCalcData(benchmark::State& state) {
  const double r = 26363.6363636364;
  for (auto _ : state) {
    for (const StandardSeries series : kAllStandardSeries) {
      benchmark::DoNotOptimize(NearestStandardValues(r, series));
      benchmark::DoNotOptimize(BestParallelPair(r, Stocked(series)));
      benchmark::DoNotOptimize(BestCombination(r, Stocked(series)));
    }
    benchmark::DoNotOptimize(MarkingsOf(r));
  }
}
BENCHMARK(BM_ParallelResultMenusCalcData)->Unit(benchmark::kMicrosecond);

void BM_WriteStandardValue(benchmark::State& state) {
  static const std::array<double, 4> values{470, 0.47, 9100, 2.2e9};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(WriteStandardValue(values[i++ % values.size()]));
}
BENCHMARK(BM_WriteStandardValue);

// Everything R1's context menu and tooltip show, as they are built when
// opened, texts included: its standard values with their consequences,
// the pair submenu of all six series, the 串并联组合 submenu, its tooltip
// (the figures 复制数据 copies), and VREF's tooltip with the divider's
// figures and packages.
void BM_DividerMenuData(benchmark::State& state) {
  const FieldTexts texts{u"", u"", u"", u"26363.6363636364", u"10k", u"12", u"3.3"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::StandardValueMenuFor(Field::R1, texts));
    benchmark::DoNotOptimize(text::PairMenuFor(Field::R1, texts));
    benchmark::DoNotOptimize(text::CombinationMenuFor(Field::R1, texts));
    benchmark::DoNotOptimize(text::FieldToolTip(Field::R1, texts));
    benchmark::DoNotOptimize(text::FieldToolTip(Field::Vref, texts));
  }
}
BENCHMARK(BM_DividerMenuData)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rescalc

BENCHMARK_MAIN();
