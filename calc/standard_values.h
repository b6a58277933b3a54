#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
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

// One decade of the series as published, in hundredths, ascending from
// 100 (1.0) to the last value below 10: E24 is 100, 110, 120, …, 910.
[[nodiscard]] std::span<const std::uint16_t> StandardMantissas(StandardSeries series) noexcept;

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

// The standard values of `series` next to `resistance`, or nullopt when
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
[[nodiscard]] std::optional<StandardValues> NearestStandardValues(double resistance,
                                                                  StandardSeries series);

// Every standard value of `series` from `low` to `high`, both included,
// in ascending order: the same doubles NearestStandardValues gives, and
// none outside kMinStandardValue..kMaxStandardValue.
[[nodiscard]] std::vector<double> StandardValuesBetween(double low, double high,
                                                        StandardSeries series);

// Whether a field offers to replace its number with a standard value:
// only resistances come in standard values.
[[nodiscard]] constexpr bool OffersStandardValues(Field field) noexcept {
  return QuantityOf(field) == Quantity::Resistance;
}

}  // namespace rescalc
