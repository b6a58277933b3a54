#include "calc/engineering_form.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "calc/rounded_decimal.h"

namespace rescalc {
namespace {

// The SI prefixes by thousands, from pico (10^-12) to tera (10^12); none
// for the units themselves.
constexpr int kSmallestPrefixExponent = -12;
constexpr std::array<std::u16string_view, 9> kPrefixes{u"p", u"n", u"\u00B5", u"m", u"",
                                                       u"k", u"M", u"G",      u"T"};
constexpr int kLargestExponent =
    kSmallestPrefixExponent + 3 * (static_cast<int>(kPrefixes.size()) - 1) + 2;

}  // namespace

std::u16string EngineeringForm(double value, std::u16string_view unit, int significant_digits) {
  std::u16string text;
  std::u16string_view prefix;
  const RoundedDecimal rounded = RoundToSignificant(std::fabs(value), significant_digits);
  if (value == 0 || rounded.exponent < kSmallestPrefixExponent ||
      rounded.exponent > kLargestExponent) {
    text = DecimalText(rounded, value < 0);
  } else {
    // The prefix is taken from the rounded value, so 999.9999999999999
    // comes out as "1 k", not "1000".
    const int steps = (rounded.exponent - kSmallestPrefixExponent) / 3;
    prefix = kPrefixes.at(static_cast<std::size_t>(steps));
    // 1 to 3 digits before the point.
    const int before_point = rounded.exponent - kSmallestPrefixExponent - 3 * steps + 1;
    const auto int_digits = static_cast<std::size_t>(before_point);
    if (value < 0) text += u'-';
    for (std::size_t i = 0; i < std::max(int_digits, rounded.count); ++i) {
      if (i == int_digits) text += u'.';
      text += static_cast<char16_t>(i < rounded.count ? rounded.digits.at(i) : '0');
    }
  }
  if (!prefix.empty() || !unit.empty()) {
    text += u' ';
    text += prefix;
    text += unit;
  }
  return text;
}

}  // namespace rescalc
