#pragma once

#include <string>
#include <string_view>

#include "calc/field.h"
#include "calc/standard_values.h"

// How the texts write a number beside a sentence: with its unit, to a
// fixed number of digits, as a deviation. The lowest of the text modules:
// every menu and tooltip text builds on these, and these on calc/ alone.
namespace rescalc::text {

// The unit a field's number is shown with: "Ω" or "V".
[[nodiscard]] constexpr std::u16string_view UnitSymbol(Quantity quantity) noexcept {
  return quantity == Quantity::Voltage ? u"V" : u"Ω";
}

// Computed values are shown to 5 significant digits ("12.21 V", "1.196
// mW"): enough to see a 0.01 % change, short enough for a menu entry.
inline constexpr int kFigureDigits = 5;

// A computed value in engineering form to kFigureDigits: "3.2432 V".
[[nodiscard]] std::u16string Figure(double value, std::u16string_view unit);

// How far `got` lies from `target` (not zero), RelativeDeviation, as a
// signed percentage of two significant digits rounded from the exact
// double: "+3.2%", "−0.027%" (with the minus sign U+2212), "+0.0068%";
// "+<0.0001%" or "−<0.0001%" below 0.0001 %; and "精确" when the two
// are written as the same field text.
[[nodiscard]] std::u16string DeviationText(double got, double target);

// A standard value in engineering form with its series: "E24：3.3 kΩ".
[[nodiscard]] std::u16string SeriesValue(StandardSeries series, double value);

}  // namespace rescalc::text
