#include "calc/checked_arithmetic.h"
#include "calc/field_value.h"
#include "calc/solve.h"

namespace rescalc {

// Tests VCC, VREF, R1 and R2 in this fixed order (not the order of the
// fields) and solves the first unknown; each step below is one double
// operation, done in the order written.
SolveResult SolveDivider(double r1, double r2, double vcc, double vref) {
  if (IsUnknown(vcc)) {
    const Solving step(Field::Vcc);
    const double q = step.Div(r1, r2, ValueOf(Field::R2));
    const double s = step.Add(1, q);
    return step.Result(step.Mul(s, vref));
  }
  if (IsUnknown(vref)) {
    const Solving step(Field::Vref);
    const double q = step.Div(r1, r2, ValueOf(Field::R2));
    const double s = step.Add(1, q);
    return step.Result(step.Div(vcc, s, SumOf(Field::R1, Field::R2)));
  }
  if (IsUnknown(r1)) {
    const Solving step(Field::R1);
    const double p = step.Mul(r2, vcc);
    const double q = step.Div(p, vref, ValueOf(Field::Vref));
    return step.Result(step.Sub(q, r2));
  }
  if (IsUnknown(r2)) {
    const Solving step(Field::R2);
    const double q = step.Div(vcc, vref, ValueOf(Field::Vref));
    const double s = step.Sub(q, 1);
    return step.Result(step.Div(r1, s, DifferenceOf(Field::Vcc, Field::Vref)));
  }
  return {};
}

}  // namespace rescalc
