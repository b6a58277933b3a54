#include "calc/checked_arithmetic.h"
#include "calc/field_value.h"
#include "calc/solve.h"

namespace rescalc {

// Tests R1A, R1B and R in this fixed order and solves the first unknown;
// each step below is one double operation, done in the order written.
SolveResult SolveParallel(double a, double b, double r) {
  using namespace checked;
  if (IsUnknown(a)) {
    const double p = Mul(b, r);
    const double d = Sub(b, r);
    return {Field::Text1, Div(p, d)};
  }
  if (IsUnknown(b)) {
    const double p = Mul(a, r);
    const double d = Sub(a, r);
    return {Field::Text2, Div(p, d)};
  }
  if (IsUnknown(r)) {
    const double p = Mul(a, b);
    const double s = Add(a, b);
    return {Field::Text3, Div(p, s)};
  }
  return {};
}

}  // namespace rescalc
