#include "calc/checked_arithmetic.h"
#include "calc/field_value.h"
#include "calc/solve.h"

namespace rescalc {

// Tests R1A, R1B and R in this fixed order and solves the first unknown;
// each step below is one double operation, done in the order written.
SolveResult SolveParallel(double a, double b, double r) {
  if (IsUnknown(a)) {
    const Solving step(Field::R1A);
    const double p = step.Mul(b, r);
    const double d = step.Sub(b, r);
    return step.Result(step.Div(p, d, DifferenceOf(Field::R1B, Field::R)));
  }
  if (IsUnknown(b)) {
    const Solving step(Field::R1B);
    const double p = step.Mul(a, r);
    const double d = step.Sub(a, r);
    return step.Result(step.Div(p, d, DifferenceOf(Field::R1A, Field::R)));
  }
  if (IsUnknown(r)) {
    const Solving step(Field::R);
    const double p = step.Mul(a, b);
    const double s = step.Add(a, b);
    return step.Result(step.Div(p, s, SumOf(Field::R1A, Field::R1B)));
  }
  return {};
}

}  // namespace rescalc
