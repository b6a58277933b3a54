#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/field.h"

namespace rescalc {

// A field's text that holds a digit but is not a number this program reads,
// a number a double cannot hold, or a number with a unit of the wrong kind
// for its field (volts in a resistor's field, ohms in a voltage's).
class FieldValueError : public std::runtime_error {
 public:
  enum class Reason { NotANumber, OutOfRange, WrongUnit };
  // What more is known of a text that is not a number, for a message that
  // says how to mend it.
  enum class Detail : std::uint8_t {
    None,
    ChineseMultiplierAlone,  // 千, 兆, 毫 or 微 without 欧 or 伏 after it: "4.7千"
    DecimalComma,            // a comma between digits for the point: "4,7k"
    BlankInNumber,           // blanks between digits: "1 000"
  };

  explicit FieldValueError(Reason reason, Detail detail = Detail::None);
  [[nodiscard]] Reason reason() const noexcept { return reason_; }
  [[nodiscard]] Detail detail() const noexcept { return detail_; }

 private:
  Reason reason_;
  Detail detail_;
};

// Reads the number in a field's text. A text without any digit holds no
// number and reads as 0, the unknown. Otherwise the text, trimmed of white
// space, must be a decimal number with an optional exponent, optionally
// followed by a multiplier (p n u µ μ m k K M G T, or "meg" in any case
// for M as circuit simulators write it, never in place of the point) and
// a unit (Ω, ohm(s), R, r, V, v, 欧, 欧姆, 伏, 伏特); a Chinese unit word may take 千, 兆, 毫 or
// 微 as its multiplier ("4.7千欧"). Blanks may stand between the number,
// the multiplier and the unit, never inside the number. A multiplier or
// unit letter may also stand for the decimal point, as in "4k7" or "3V3",
// and a leading R for "0." ("R47"). Full-width forms count as their ASCII
// twins; digits of other scripts are refused, not taken for "no number".
// Throws FieldValueError for anything else; a text refused only for its
// commas or blanks between digits says so in its detail (DecimalComma when
// it reads with a point for each comma, ASCII or full-width, that stands
// between two digits; BlankInNumber when it reads without each run of
// blanks between two digits). The result is always finite.
[[nodiscard]] double ReadFieldValue(std::u16string_view text);

// The same, for a field that holds `quantity`: a unit of the other kind
// is refused with Reason::WrongUnit. A bare multiplier fits either.
[[nodiscard]] double ReadFieldValue(std::u16string_view text, Quantity quantity);

// True when `text` holds a decimal digit of any script (Unicode category
// Nd). A text without one holds no number: ReadFieldValue reads it as 0.
[[nodiscard]] bool ContainsDigit(std::u16string_view text) noexcept;

// The text written into a field for a computed value: 15 significant
// digits, trailing zeros dropped, plain decimal for 1e-5 <= |x| < 1e15
// and exponent form otherwise. The four largest doubles, which 15 digits
// would round out of range, get the 17 that read back as them. Reading it back gives a finite value
// within a relative 1e-14 of `value`, and zero only when `value` is zero. Throws
// std::invalid_argument for an infinity or a NaN, which no field may hold; nothing is written for
// them.
[[nodiscard]] std::u16string WriteFieldValue(double value);

// The text written into a field for a standard value, as parts are
// printed: the fewest significant digits that read back as `value`
// (ReadFieldValue gives the same double), below 1 k as a plain decimal
// ("470", "0.47", "9.1"), from 1 k to below 10^15 with k, M, G or T after
// one to three digits before the point ("24k", "9.1k", "1M", "2.2G").
// Any finite value is written so; from 10^15 and below 10^-5 in exponent
// form, as WriteFieldValue writes those. Throws std::invalid_argument
// for an infinity or a NaN.
[[nodiscard]] std::u16string WriteStandardValue(double value);

// A quantity is the one to solve for when its value is zero (+0 or -0).
[[nodiscard]] constexpr bool IsUnknown(double value) noexcept { return value == 0; }

}  // namespace rescalc
