#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "calc/field_value.h"

namespace rescalc {
namespace {

// Digits written for a computed value: 15 significant digits survive any
// round trip through a double, so what is shown is what is read back.
constexpr int kSignificantDigits = 15;

// Scientific text as std::to_chars writes it, "d.ddde+XX", taken apart:
// the significant digits without trailing zeros, and the power of ten of
// the first one.
struct Decimal {
  std::array<char, 24> digits{};
  std::size_t count = 0;
  int exponent = 0;
};

Decimal Split(std::string_view scientific) {
  Decimal decimal;
  const std::size_t e = scientific.find('e');
  for (const char c : scientific.substr(0, e)) {
    if (c != '.') decimal.digits.at(decimal.count++) = c;
  }
  while (decimal.count > 1 && decimal.digits.at(decimal.count - 1) == '0') --decimal.count;
  const std::string_view exponent = scientific.substr(e + 1);
  std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), decimal.exponent);
  if (exponent.front() == '-') decimal.exponent = -decimal.exponent;
  return decimal;
}

// True when the text reads back as a finite double.
bool ReadsBackInRange(std::string_view text) {
  double value = 0;
  return std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

// The characters of a field's text, put in place one by one; the longest
// text is "-1.7976931348623157e+308".
class TextBuffer {
 public:
  void Put(char c, std::size_t times = 1) {
    for (; times > 0; --times) text_.at(size_++) = static_cast<char16_t>(c);
  }
  void Put(std::string_view chars) {
    for (const char c : chars) Put(c);
  }
  [[nodiscard]] std::u16string Take() const { return {text_.data(), size_}; }

 private:
  std::array<char16_t, 32> text_{};
  std::size_t size_ = 0;
};

void Format(const Decimal& d, TextBuffer& out) {
  const std::string_view digits(d.digits.data(), d.count);
  if (d.exponent >= -5 && d.exponent < 15) {
    if (d.exponent < 0) {
      out.Put("0.");
      out.Put('0', static_cast<std::size_t>(-d.exponent - 1));
      out.Put(digits);
      return;
    }
    const auto int_digits = static_cast<std::size_t>(d.exponent) + 1;
    out.Put(digits.substr(0, int_digits));
    if (digits.size() < int_digits) out.Put('0', int_digits - digits.size());
    if (digits.size() > int_digits) {
      out.Put('.');
      out.Put(digits.substr(int_digits));
    }
    return;
  }
  out.Put(digits.front());
  if (digits.size() > 1) {
    out.Put('.');
    out.Put(digits.substr(1));
  }
  out.Put(d.exponent < 0 ? "e-" : "e+");
  const int magnitude = std::abs(d.exponent);
  if (magnitude < 10) out.Put('0');
  std::array<char, 8> exponent{};
  const auto end = std::to_chars(exponent.data(), exponent.data() + exponent.size(), magnitude);
  out.Put(std::string_view(exponent.data(), end.ptr));
}

}  // namespace

std::u16string WriteFieldValue(double value) {
  // No field holds an infinity or a NaN: writing one would put letters
  // such as "inf" into a field, which read back as the unknown.
  if (!std::isfinite(value)) throw std::invalid_argument("WriteFieldValue: value is not finite");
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
  TextBuffer text;
  if (value < 0) text.Put('-');
  Format(Split(scientific), text);
  return text.Take();
}

}  // namespace rescalc
