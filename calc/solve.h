#pragma once

#include <array>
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

// A calculation step that divided by zero or left the range of a double.
// It ends the calculation before anything is written.
class ArithmeticFault : public std::runtime_error {
 public:
  enum class Reason { ZeroDivisor, Overflow };

  explicit ArithmeticFault(Reason reason);
  [[nodiscard]] Reason reason() const noexcept { return reason_; }

 private:
  Reason reason_;
};

// The order in which each calculation looks for its unknown: the first
// field of its list whose value is zero is the one it solves.
inline constexpr std::array<Field, 3> kParallelSolveOrder{Field::Text1, Field::Text2, Field::Text3};
inline constexpr std::array<Field, 4> kDividerSolveOrder{Field::Text6, Field::Text7, Field::Text4,
                                                         Field::Text5};

// Two resistors in parallel, 1/r = 1/a + 1/b: solves the first unknown of
// R1A (Text1), R1B (Text2) and the result (Text3).
[[nodiscard]] SolveResult SolveParallel(double a, double b, double r);

// A divider with R1 from VCC to the tap and R2 from the tap to ground:
// solves the first unknown of VCC (Text6), VREF (Text7), R1 (Text4) and
// R2 (Text5), in that order.
[[nodiscard]] SolveResult SolveDivider(double r1, double r2, double vcc, double vref);

}  // namespace rescalc
