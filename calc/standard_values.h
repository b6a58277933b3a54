#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/field.h"

namespace rescalc {

// The IEC 60063 preferred-number series that resistors are sold in.
enum class StandardSeries : std::uint8_t { E6, E12, E24, E48, E96, E192 };

inline constexpr std::array<StandardSeries, 6> kAllStandardSeries{
    StandardSeries::E6,  StandardSeries::E12, StandardSeries::E24,
    StandardSeries::E48, StandardSeries::E96, StandardSeries::E192};

// The series' name as parts lists print it: "E24".
[[nodiscard]] std::u16string_view StandardSeriesName(StandardSeries series) noexcept;

// The values a search draws from: a series alone, or a tight series
// together with the E24 values, as 1 % and tighter parts are stocked (a
// shop's 1 % range holds 24 kΩ and 9.1 kΩ beside 13.7 kΩ).
struct ValueSet {
  StandardSeries series = StandardSeries::E24;
  bool with_e24 = false;

  // A series alone converts implicitly: it is the set of its own values.
  // cppcheck-suppress noExplicitConstructor
  constexpr ValueSet(StandardSeries pure) noexcept : series(pure) {}
  constexpr ValueSet(StandardSeries tight, bool and_e24) noexcept
      : series(tight), with_e24(and_e24) {}

  friend bool operator==(const ValueSet&, const ValueSet&) = default;
};

// The set a shop stocks a series in: E48, E96 and E192 with the E24
// values, E6, E12 and E24 as they are.
[[nodiscard]] constexpr ValueSet Stocked(StandardSeries series) noexcept {
  const bool tight = series == StandardSeries::E48 || series == StandardSeries::E96 ||
                     series == StandardSeries::E192;
  return {series, tight};
}

// The set's name as the menus print it: "E24", "E96+E24".
[[nodiscard]] std::u16string ValueSetName(ValueSet set);

// One decade of the set's values, in hundredths, ascending from 100
// (1.0) to the last value below 10: E24 is 100, 110, 120, …, 910, as
// published; a set with the E24 values holds each value once.
[[nodiscard]] std::span<const std::uint16_t> StandardMantissas(ValueSet set) noexcept;

// The resistances with standard values: every decade from 1 mΩ up to
// 1 TΩ, both ends included (each is the first value of its decade in
// every series, so any resistance in between lies between two of them).
inline constexpr double kMinStandardValue = 1e-3;
inline constexpr double kMaxStandardValue = 1e12;

// How far `got` lies from `target`, relative to it: (got − target) /
// target, one rounding per operation. A standard value's deviation from
// the resistance it stands for, and a pair's from the value it aims at.
[[nodiscard]] constexpr double RelativeDeviation(double got, double target) noexcept {
  return (got - target) / target;
}

// A standard value and how far it lies from the resistance it stands
// for: RelativeDeviation(value, resistance).
struct StandardValue {
  double value = 0;
  double deviation = 0;

  friend bool operator==(const StandardValue&, const StandardValue&) = default;
};

// The standard values next to a resistance. Each value is the double
// nearest to its mantissa times its power of ten, so 3.3 kΩ is exactly
// 3300.0 and 33 mΩ the double that 0.033 reads as.
struct StandardValues {
  StandardValue below;    // the largest standard value <= the resistance
  StandardValue above;    // the smallest standard value >= the resistance
  StandardValue nearest;  // the nearer of the two by ratio (below)

  friend bool operator==(const StandardValues&, const StandardValues&) = default;
};

// The standard values of `set` next to `resistance`, or nullopt when
// it is not a finite number from kMinStandardValue to kMaxStandardValue
// (zero and negative values included).
//
// Nearest by ratio: the series are spaced evenly on a logarithmic scale,
// so the nearer value is the one with the smaller ratio to the
// resistance, the same rule in every decade and across a decade's end
// (9.5 lies nearer to 9.1 than to 10 in E24). The two ratios are compared
// as computed, resistance / below against above / resistance, each one
// rounded division; when they are equal the upper value is taken. A
// resistance that is itself a standard value has below == above.
[[nodiscard]] std::optional<StandardValues> NearestStandardValues(double resistance, ValueSet set);

// Every standard value of `set` from `low` to `high`, both included, in
// ascending order and each once: the same doubles NearestStandardValues
// gives, and none outside kMinStandardValue..kMaxStandardValue.
[[nodiscard]] std::vector<double> StandardValuesBetween(double low, double high, ValueSet set);

// Whether a field offers to replace its number with a standard value:
// only resistances come in standard values.
[[nodiscard]] constexpr bool OffersStandardValues(Field field) noexcept {
  return QuantityOf(field) == Quantity::Resistance;
}

}  // namespace rescalc
