#include "calc/markings.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "calc/field_value.h"
#include "calc/rounded_decimal.h"
#include "calc/standard_values.h"

namespace rescalc {
namespace {

// The EIA-96 multiplier letters, from ×10^-3 to ×10^5.
constexpr std::u16string_view kEia96Letters = u"ZYXABCDEF";
constexpr int kEia96LowestMultiplier = -3;

// Whether `resistance` is written as `series`' value nearest to it.
bool IsStandardIn(double resistance, StandardSeries series) {
  const std::optional<StandardValues> next = NearestStandardValues(resistance, series);
  return next && WriteFieldValue(next->nearest.value) == WriteFieldValue(resistance);
}

// The code of `count` significant digits for a value with `integer_digits`
// digits before its point: the digits then the multiplier digit ("4701"),
// or below 10^count the digits with R for the point ("31R6", "R470").
// Nullopt when the first digit stands below the tenths (a value under
// 0.1 Ω) and when the multiplier digit would exceed 9.
std::optional<std::u16string> DigitCode(std::string_view digits, int integer_digits) {
  const int count = static_cast<int>(digits.size());
  if (integer_digits < 0 || integer_digits - count > 9) return std::nullopt;
  std::u16string code(digits.begin(), digits.end());
  if (integer_digits < count) {
    code.insert(static_cast<std::size_t>(integer_digits), 1, u'R');
  } else {
    code += static_cast<char16_t>(u'0' + (integer_digits - count));
  }
  return code;
}

std::optional<BandCode> Bands(std::string_view digits, int multiplier, BandTolerance tolerance) {
  if (multiplier < kLowestBandMultiplier || multiplier > kHighestBandMultiplier) {
    return std::nullopt;
  }
  BandCode code;
  for (const char c : digits)
    code.digits.at(code.digit_count++) = static_cast<std::uint8_t>(c - '0');
  code.multiplier = static_cast<std::int8_t>(multiplier);
  code.tolerance = tolerance;
  return code;
}

}  // namespace

std::optional<PartMarkings> MarkingsOf(double resistance) {
  const bool e24 = IsStandardIn(resistance, StandardSeries::E24);
  if (!e24 && !IsStandardIn(resistance, StandardSeries::E192)) return std::nullopt;

  // A standard value has three significant digits at most: 4.7 kΩ is
  // "47" with exponent 3, so 470 × 10^1.
  const RoundedDecimal rounded = RoundToSignificant(resistance, 3);
  std::string three(rounded.text());
  three.resize(3, '0');
  const std::string_view two = std::string_view(three).substr(0, 2);
  const int exponent = rounded.exponent;
  const auto hundredths = static_cast<std::uint16_t>(
      ((three[0] - '0') * 10 + (three[1] - '0')) * 10 + (three[2] - '0'));
  const std::span<const std::uint16_t> e96 = StandardMantissas(StandardSeries::E96);
  const auto in_e96 = std::lower_bound(e96.begin(), e96.end(), hundredths);
  const bool e96_digits = in_e96 != e96.end() && *in_e96 == hundredths;

  PartMarkings markings;
  if (e24) markings.four_band = Bands(two, exponent - 1, BandTolerance::FivePercent);
  markings.five_band =
      Bands(three, exponent - 2,
            e24 || e96_digits ? BandTolerance::OnePercent : BandTolerance::HalfPercent);

  // Codes of `count` digits hold exponent + 1 digits before the point.
  if (e24) {
    if (std::optional<std::u16string> code = DigitCode(two, exponent + 1)) {
      markings.smd_codes.push_back(std::move(*code));
    }
  }
  if (std::optional<std::u16string> code = DigitCode(three, exponent + 1)) {
    markings.smd_codes.push_back(std::move(*code));
  }
  const int letter = exponent - 2 - kEia96LowestMultiplier;
  if (e96_digits && letter >= 0 && letter < static_cast<int>(kEia96Letters.size())) {
    const auto index = static_cast<int>(in_e96 - e96.begin()) + 1;
    markings.smd_codes.push_back({static_cast<char16_t>(u'0' + index / 10),
                                  static_cast<char16_t>(u'0' + index % 10),
                                  kEia96Letters.at(static_cast<std::size_t>(letter))});
  }
  return markings;
}

}  // namespace rescalc
