#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace rescalc {

// A field's text that holds a digit but is not a number this program reads,
// or a number a double cannot hold.
class FieldValueError : public std::runtime_error {
 public:
  enum class Reason { NotANumber, OutOfRange };

  explicit FieldValueError(Reason reason);
  [[nodiscard]] Reason reason() const noexcept { return reason_; }

 private:
  Reason reason_;
};

// Reads the number in a field's text. A text without any digit holds no
// number and reads as 0, the unknown. Otherwise the text, trimmed of white
// space, must be a decimal number with an optional exponent, optionally
// followed by a multiplier (p n u µ m k M G T) and a unit (Ω, ohm, R, V);
// a multiplier or unit letter may also stand for the decimal point, as in
// "4k7" or "3V3". Full-width forms count as their ASCII twins.
// Throws FieldValueError for anything else. The result is always finite.
[[nodiscard]] double ReadFieldValue(std::u16string_view text);

// The text written into a field for a computed value: at most 15
// significant digits, plain decimal for 1e-5 <= |x| < 1e15 and exponent
// form otherwise. Reading it back gives a finite value within a relative
// 1e-14 of `value`, and zero only when `value` is zero.
// `value` must be finite.
[[nodiscard]] std::u16string WriteFieldValue(double value);

// A quantity is the one to solve for when its value is zero (+0 or -0).
[[nodiscard]] constexpr bool IsUnknown(double value) noexcept {
  return value == 0;
}

}  // namespace rescalc
