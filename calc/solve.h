#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "calc/field.h"

namespace rescalc {

// What a calculation found: the field of the quantity it solved, or no
// field when every quantity was already known, and the value computed.
struct SolveResult {
  std::optional<Field> field;
  double value = 0.0;

  friend bool operator==(const SolveResult&, const SolveResult&) = default;
};

// What a calculation step divided by, told by the fields whose values it
// came from, so that a zero divisor can be put down to them: one field's
// own value, the difference of two (zero when they are equal) or their
// sum (zero when they are opposite). The divider's 1 + R1 ÷ R2 is the sum
// of R1 and R2 by that measure, and VCC ÷ VREF − 1 their difference.
struct Divisor {
  enum class Kind : std::uint8_t { Value, Difference, Sum };

  Kind kind = Kind::Value;
  Field first = Field::R1A;
  Field second = Field::R1A;  // the same as `first` for Kind::Value

  friend bool operator==(const Divisor&, const Divisor&) = default;
};

// A calculation step that divided by zero or left the range of a double.
// It ends the calculation before anything is written, and says which
// quantity the calculation was solving and, for a zero divisor, what the
// step divided by.
class ArithmeticFault : public std::runtime_error {
 public:
  enum class Reason { ZeroDivisor, Overflow };

  ArithmeticFault(Reason reason, Field solving, std::optional<Divisor> divisor = std::nullopt);
  [[nodiscard]] Reason reason() const noexcept { return reason_; }
  [[nodiscard]] Field solving() const noexcept { return solving_; }
  [[nodiscard]] const std::optional<Divisor>& divisor() const noexcept { return divisor_; }

 private:
  Reason reason_;
  Field solving_;
  std::optional<Divisor> divisor_;
};

// Two resistors in parallel, 1/r = 1/a + 1/b: solves the first unknown of
// R1A, R1B and the result R, in that order.
[[nodiscard]] SolveResult SolveParallel(double a, double b, double r);

// A divider with R1 from VCC to the tap and R2 from the tap to ground:
// solves the first unknown of VCC, VREF, R1 and R2, in that order (not
// the order of the fields).
[[nodiscard]] SolveResult SolveDivider(double r1, double r2, double vcc, double vref);

}  // namespace rescalc
