#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

#include "calc/field_value.h"

namespace rescalc {
namespace {

// Digits written for a computed value: 15 significant digits survive any
// round trip through a double, so what is shown is what is read back.
constexpr int kSignificantDigits = 15;

// Scientific text as std::to_chars writes it, "d.ddde+XX", taken apart.
struct Decimal {
  std::string digits;  // significant digits, no trailing zeros
  int exponent = 0;    // power of ten of the first digit
};

Decimal Split(std::string_view scientific) {
  const std::size_t e = scientific.find('e');
  Decimal decimal;
  for (const char c : scientific.substr(0, e)) {
    if (c != '.') decimal.digits.push_back(c);
  }
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  const std::string_view exponent = scientific.substr(e + 1);
  const bool negative = exponent.front() == '-';
  std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), decimal.exponent);
  if (negative) decimal.exponent = -decimal.exponent;
  return decimal;
}

// True when the text reads back as a finite double.
bool ReadsBackInRange(std::string_view text) {
  double value = 0;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

std::string Format(const Decimal& d) {
  std::string out;
  if (d.exponent >= -5 && d.exponent < 15) {
    if (d.exponent < 0) {
      out = "0.";
      out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
      out += d.digits;
    } else {
      const auto int_digits = static_cast<std::size_t>(d.exponent) + 1;
      out = d.digits.substr(0, int_digits);
      if (out.size() < int_digits) out.append(int_digits - out.size(), '0');
      if (d.digits.size() > int_digits) out.append(1, '.').append(d.digits, int_digits);
    }
    return out;
  }
  out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) out.append(1, '.').append(d.digits, 1);
  out += d.exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(d.exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

}  // namespace

std::u16string WriteFieldValue(double value) {
  if (value == 0) return u"0";  // -0 too: a sign on zero tells the user nothing
  const double magnitude = std::fabs(value);
  std::array<char, 64> buffer{};
  const auto rounded = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                     std::chars_format::scientific, kSignificantDigits - 1);
  std::string_view scientific(buffer.data(), rounded.ptr);
  // Next to the largest double, 15 digits round up past it and would read
  // back out of range; the shortest exact form is written instead.
  if (scientific.ends_with("e+308") && !ReadsBackInRange(scientific)) {
    const auto exact = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                     std::chars_format::scientific);
    scientific = std::string_view(buffer.data(), exact.ptr);
  }
  std::string text = value < 0 ? "-" : "";
  text += Format(Split(scientific));
  return {text.begin(), text.end()};
}

}  // namespace rescalc
