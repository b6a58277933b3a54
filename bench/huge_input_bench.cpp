// Reading a whole pasted document as a field's value: texts of one and ten
// million characters. The time should grow linearly with the length.
// Run: build/default/bench/huge_input_bench
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/field_value.h"

namespace rescalc {
namespace {

std::u16string Filled(char16_t fill, std::size_t size, std::u16string_view tail = {}) {
  std::u16string text(size - tail.size(), fill);
  text += tail;
  return text;
}

std::u16string RandomUnits(std::size_t size, bool allow_digits) {
  std::u16string text;
  text.reserve(size);
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  while (text.size() < size) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    const auto c = static_cast<char16_t>(state >> 48);
    if (allow_digits || c < u'0' || (c > u'9' && (c < u'\uFF10' || c > u'\uFF19'))) {
      text.push_back(c);
    }
  }
  return text;
}

void ReadText(benchmark::State& state, const std::u16string& text) {
  for (auto _ : state) {
    double value = 0;
    try {
      value = ReadFieldValue(text);
    } catch (const FieldValueError& error) {
      value = static_cast<double>(error.reason());
    }
    benchmark::DoNotOptimize(value);
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * text.size() * sizeof(char16_t)));
}

std::size_t Size(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

// Digits only: out of range, after every digit is looked at.
void BM_ReadHuge_AllNines(benchmark::State& state) { ReadText(state, Filled(u'9', Size(state))); }
// Digits that make an ordinary number.
void BM_ReadHuge_LeadingZeros(benchmark::State& state) {
  ReadText(state, Filled(u'0', Size(state), u"4700"));
}
void BM_ReadHuge_BlanksThenNumber(benchmark::State& state) {
  ReadText(state, Filled(u' ', Size(state), u"4k7"));
}
void BM_ReadHuge_WideBlanksThenNumber(benchmark::State& state) {
  ReadText(state, Filled(u'\u3000', Size(state), u"４ｋ７"));
}
// No digit anywhere: every character is looked at to find that out.
void BM_ReadHuge_JunkWithoutDigits(benchmark::State& state) {
  ReadText(state, RandomUnits(Size(state), false));
}
void BM_ReadHuge_JunkWithDigits(benchmark::State& state) {
  ReadText(state, RandomUnits(Size(state), true));
}

constexpr std::int64_t kOneMillion = 1'000'000;
constexpr std::int64_t kTenMillion = 10'000'000;

#define HUGE_INPUT_BENCHMARK(name) \
  BENCHMARK(name)->Arg(kOneMillion)->Arg(kTenMillion)->Unit(benchmark::kMillisecond)

HUGE_INPUT_BENCHMARK(BM_ReadHuge_AllNines);
HUGE_INPUT_BENCHMARK(BM_ReadHuge_LeadingZeros);
HUGE_INPUT_BENCHMARK(BM_ReadHuge_BlanksThenNumber);
HUGE_INPUT_BENCHMARK(BM_ReadHuge_WideBlanksThenNumber);
HUGE_INPUT_BENCHMARK(BM_ReadHuge_JunkWithoutDigits);
HUGE_INPUT_BENCHMARK(BM_ReadHuge_JunkWithDigits);

}  // namespace
}  // namespace rescalc

BENCHMARK_MAIN();
