#pragma once

#include <cmath>

#include "calc/solve.h"

// The arithmetic steps of the calculators. Each is one IEEE double
// operation rounded to nearest; a zero divisor is refused before dividing
// and a result beyond the range of a double raises. A result too small to
// represent becomes zero or a subnormal number without a fault.
namespace rescalc::checked {

inline double Finite(double result) {
  if (!std::isfinite(result)) throw ArithmeticFault(ArithmeticFault::Reason::Overflow);
  return result;
}

inline double Add(double x, double y) { return Finite(x + y); }
inline double Sub(double x, double y) { return Finite(x - y); }
inline double Mul(double x, double y) { return Finite(x * y); }

inline double Div(double dividend, double divisor) {
  if (divisor == 0) throw ArithmeticFault(ArithmeticFault::Reason::ZeroDivisor);
  return Finite(dividend / divisor);
}

}  // namespace rescalc::checked
