#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace rescalc {

// Significant digits in the text of a computed value (WriteFieldValue,
// EngineeringForm): 15 survive any round trip through a double, so what
// is shown is what is read back.
inline constexpr int kWrittenDigits = 15;

// A positive number as significant decimal digits and a power of ten:
// digits "33", exponent 3 is 3.3 × 10^3.
struct RoundedDecimal {
  std::array<char, 17> digits{};  // no trailing zeros; "0" for zero
  std::size_t count = 0;
  int exponent = 0;  // the power of ten of the first digit

  [[nodiscard]] std::string_view text() const noexcept { return {digits.data(), count}; }
};

// `magnitude` (finite, not negative) rounded to `significant_digits` (1 to
// 17), to nearest from its exact binary value as std::to_chars rounds.
// Next to the largest double a rounding up would pass it and read back
// out of range; the shortest digits that read back as `magnitude` are
// given instead (1.7976931348623157e308).
[[nodiscard]] RoundedDecimal RoundToSignificant(double magnitude, int significant_digits);

// `magnitude` (finite, not negative) in the fewest significant digits
// that read back as it, as std::to_chars gives them: 3300.0 is "33" with
// exponent 3, the double nearest 0.47 is "47" with exponent -1.
[[nodiscard]] RoundedDecimal ShortestDecimal(double magnitude);

// The text of `decimal`, negative or not, as a field shows a number:
// plain decimal for exponents -5 to 14 ("3300", "0.000012"), "d.ddde±XX"
// otherwise ("1.5e+15", "2.2e-06").
[[nodiscard]] std::u16string DecimalText(const RoundedDecimal& decimal, bool negative);

}  // namespace rescalc
