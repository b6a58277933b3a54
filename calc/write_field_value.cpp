#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/field_value.h"
#include "calc/rounded_decimal.h"

namespace rescalc {

std::u16string WriteFieldValue(double value) {
  // No field holds an infinity or a NaN: writing one would put letters
  // such as "inf" into a field, which read back as the unknown.
  if (!std::isfinite(value)) throw std::invalid_argument("WriteFieldValue: value is not finite");
  if (value == 0) return u"0";  // -0 too: a sign on zero tells the user nothing
  return DecimalText(RoundToSignificant(std::fabs(value), kWrittenDigits), value < 0);
}

std::u16string WriteStandardValue(double value) {
  if (!std::isfinite(value)) throw std::invalid_argument("WriteStandardValue: value is not finite");
  if (value == 0) return u"0";
  RoundedDecimal decimal = ShortestDecimal(std::fabs(value));
  // The prefixes of 10^3, 10^6, 10^9 and 10^12, each for three exponents.
  constexpr std::u16string_view kPrefixes = u"kMGT";
  const int group = decimal.exponent / 3;
  if (decimal.exponent < 3 || group > static_cast<int>(kPrefixes.size())) {
    return DecimalText(decimal, value < 0);
  }
  decimal.exponent -= 3 * group;
  return DecimalText(decimal, value < 0) + kPrefixes.at(static_cast<std::size_t>(group - 1));
}

}  // namespace rescalc
