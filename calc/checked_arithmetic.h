#pragma once

#include <cmath>

#include "calc/solve.h"

namespace rescalc {

// The arithmetic steps of a calculation while it solves one quantity.
// Each is one IEEE double operation rounded to nearest; a zero divisor is
// refused before dividing and a result beyond the range of a double
// raises, each as an ArithmeticFault that names the quantity. A result too
// small to represent becomes zero or a subnormal number without a fault.
class Solving {
 public:
  explicit constexpr Solving(Field quantity) noexcept : quantity_(quantity) {}

  [[nodiscard]] double Add(double x, double y) const { return Finite(x + y); }
  [[nodiscard]] double Sub(double x, double y) const { return Finite(x - y); }
  [[nodiscard]] double Mul(double x, double y) const { return Finite(x * y); }
  // `divisor` says what `by` was computed from.
  [[nodiscard]] double Div(double dividend, double by, Divisor divisor) const {
    if (by == 0) throw ArithmeticFault(ArithmeticFault::Reason::ZeroDivisor, quantity_, divisor);
    return Finite(dividend / by);
  }

  // The calculation's result: `value` for the quantity solved.
  [[nodiscard]] SolveResult Result(double value) const noexcept { return {quantity_, value}; }

 private:
  [[nodiscard]] double Finite(double result) const {
    if (!std::isfinite(result)) throw ArithmeticFault(ArithmeticFault::Reason::Overflow, quantity_);
    return result;
  }

  Field quantity_;
};

// Divisors by the fields their values came from.
constexpr Divisor ValueOf(Field field) noexcept { return {Divisor::Kind::Value, field, field}; }
constexpr Divisor DifferenceOf(Field first, Field second) noexcept {
  return {Divisor::Kind::Difference, first, second};
}
constexpr Divisor SumOf(Field first, Field second) noexcept {
  return {Divisor::Kind::Sum, first, second};
}

}  // namespace rescalc
