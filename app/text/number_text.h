#pragma once

#include <string>
#include <string_view>

#include "calc/field.h"
#include "calc/rounded_decimal.h"
#include "calc/standard_values.h"

// How the texts write a number beside a sentence: with its unit, to a
// fixed number of digits, as a deviation. The lowest of the text modules:
// every menu and tooltip text builds on these, and these on calc/ alone.
namespace rescalc::text {

// The unit a field's number is shown with: "Ω" or "V".
[[nodiscard]] constexpr std::u16string_view UnitSymbol(Quantity quantity) noexcept {
  return quantity == Quantity::Voltage ? u"V" : u"Ω";
}

// Every negative number a menu or tooltip shows is written with the minus
// sign U+2212, an exponent's included ("−3.3 V", "1e−20 Ω"); field texts
// keep the ASCII "-" the user types.
[[nodiscard]] std::u16string WithMinusSigns(std::u16string text);

// `value` in engineering form with its unit (EngineeringForm) at
// `significant_digits`, with minus signs: "−3.19727891156463 kΩ".
[[nodiscard]] std::u16string Engineering(double value, std::u16string_view unit,
                                         int significant_digits = kWrittenDigits);

// Computed values are shown to 5 significant digits ("12.21 V", "1.196
// mW"): enough to see a 0.01 % change, short enough for a menu entry.
inline constexpr int kFigureDigits = 5;

// A computed value in engineering form to kFigureDigits: "3.2432 V",
// "−0.36254 mA" for a current, which is always in milliamperes.
[[nodiscard]] std::u16string Figure(double value, std::u16string_view unit);
[[nodiscard]] std::u16string Milliamperes(double current);

// How far `got` lies from `target` (not zero), RelativeDeviation, as a
// signed percentage of two significant digits rounded from the exact
// double: "+3.2%", "−0.027%" (with the minus sign U+2212), "+0.0068%";
// "+<0.0001%" or "−<0.0001%" below 0.0001 %; and "精确" when the two
// are written as the same field text.
[[nodiscard]] std::u16string DeviationText(double got, double target);

// A standard value in engineering form with its series: "E24：3.3 kΩ".
[[nodiscard]] std::u16string SeriesValue(StandardSeries series, double value);

}  // namespace rescalc::text
