/*
 * Turns a non-negative double into significant digits with a power of ten, and that pair into
 * display text. Both conversion functions let std::to_chars write scientific notation and hand it
 * to Split, which copies the digits out, so no result points into a local buffer. DecimalText
 * takes the sign separately and lays the digits out through a TextBuffer.
 */
#include "calc/rounded_decimal.h"

#include <charconv>
#include <cstdlib>

namespace rescalc {
namespace {

// The digits of the largest double, 1.7976931348623157e308.
constexpr std::string_view kLargestDigits = "17976931348623157";
constexpr int kLargestExponent = 308;

// Scientific text as std::to_chars writes it, "d.ddde+XX", taken apart.
RoundedDecimal Split(std::string_view scientific) {
  RoundedDecimal decimal;
  const std::size_t e = scientific.find('e');
  for (const char c : scientific.substr(0, e)) {
    // Without the point, the first digit's power of ten is exactly the printed exponent. At most
    // 17 digits fit; at() throws beyond that.
    if (c != '.') decimal.digits.at(decimal.count++) = c;
  }
  while (decimal.count > 1 && decimal.digits.at(decimal.count - 1) == '0') --decimal.count;
  const std::string_view exponent = scientific.substr(e + 1);
  // std::from_chars rejects a plus sign, so parsing starts after the sign: "+03" gives 3, "-06"
  // gives 6 and is negated below.
  std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), decimal.exponent);
  if (exponent.front() == '-') decimal.exponent = -decimal.exponent;
  return decimal;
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

}  // namespace

RoundedDecimal RoundToSignificant(double magnitude, int significant_digits) {
  std::array<char, 64> buffer{};
  // The precision counts digits after the point, hence one less than the significant digits.
  const auto rounded = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                     std::chars_format::scientific, significant_digits - 1);
  RoundedDecimal decimal = Split(std::string_view(buffer.data(), rounded.ptr));
  // Digit strings of one exponent compare as the numbers they stand for.
  if (decimal.exponent == kLargestExponent && decimal.text() > kLargestDigits) {
    // Without a precision, std::to_chars gives the shortest digits that read back exactly.
    // Rounding the largest double to 3 digits gives "18", which sorts above "17976931348623157"
    // and lands here.
    const auto exact = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                     std::chars_format::scientific);
    decimal = Split(std::string_view(buffer.data(), exact.ptr));
  }
  return decimal;
}

RoundedDecimal ShortestDecimal(double magnitude) {
  std::array<char, 64> buffer{};
  const auto shortest = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific);
  return Split(std::string_view(buffer.data(), shortest.ptr));
}

std::u16string DecimalText(const RoundedDecimal& decimal, bool negative) {
  TextBuffer out;
  if (negative) out.Put('-');
  const std::string_view digits = decimal.text();
  const int exponent = decimal.exponent;
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0) {
      out.Put("0.");
      // Exponent -5 with digits "12" puts four zeros after the point: 0.000012.
      out.Put('0', static_cast<std::size_t>(-exponent - 1));
      out.Put(digits);
      return out.Take();
    }
    const auto int_digits = static_cast<std::size_t>(exponent) + 1;
    out.Put(digits.substr(0, int_digits));
    // Trailing zeros were stripped, so "33" with exponent 3 needs two back to fill four integer
    // places: 3300.
    if (digits.size() < int_digits) out.Put('0', int_digits - digits.size());
    if (digits.size() > int_digits) {
      out.Put('.');
      out.Put(digits.substr(int_digits));
    }
    return out.Take();
  }
  out.Put(digits.front());
  if (digits.size() > 1) {
    out.Put('.');
    out.Put(digits.substr(1));
  }
  out.Put(exponent < 0 ? "e-" : "e+");
  const int power = std::abs(exponent);
  // Pads the exponent to at least two digits, as in "e-06".
  if (power < 10) out.Put('0');
  std::array<char, 8> power_digits{};
  const auto end =
      std::to_chars(power_digits.data(), power_digits.data() + power_digits.size(), power);
  out.Put(std::string_view(power_digits.data(), end.ptr));
  return out.Take();
}

}  // namespace rescalc
