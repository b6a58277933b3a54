#pragma once

#include <string>
#include <string_view>

#include "calc/rounded_decimal.h"

namespace rescalc {

// `value` in engineering form with `unit` after it, as a tooltip or a
// menu shows a resistance or a voltage: "3.19727891156463 kΩ", "3.3 kΩ",
// "500 mV", "-12 V". The value is rounded to `significant_digits`, those
// WriteFieldValue writes unless told fewer ("12.21 V" at 5), trailing
// zeros dropped, with the decimal point moved so that 1 to 999 stand
// before it and an SI prefix (p n µ m k M G T, µ being U+00B5) names the
// power of ten; a value that rounds to below 1 p or to 1000 T or more is
// written in a field's form ("1e+15 Ω"). Zero is "0", and the number is
// parted from a prefix or unit by a space.
//
// At the default digits ReadFieldValue reads the text, unit and all, as
// the same number as the text WriteFieldValue writes for `value`; so a
// value read from a field written by WriteFieldValue is read back
// exactly. `value` must be finite.
[[nodiscard]] std::u16string EngineeringForm(double value, std::u16string_view unit = {},
                                             int significant_digits = kWrittenDigits);

}  // namespace rescalc
