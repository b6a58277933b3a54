#include <cmath>
#include <stdexcept>
#include <string>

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

}  // namespace rescalc
