#include "calc/checked_arithmetic.h"
#include "calc/field_value.h"
#include "calc/solve.h"

namespace rescalc {

// Tests VCC, VREF, R1 and R2 in this fixed order (not the order of the
// fields) and solves the first unknown; each step below is one double
// operation, done in the order written.
SolveResult SolveDivider(double r1, double r2, double vcc, double vref) {
  using namespace checked;
  if (IsUnknown(vcc)) {
    const double q = Div(r1, r2);
    const double s = Add(1, q);
    return {Field::Text6, Mul(s, vref)};
  }
  if (IsUnknown(vref)) {
    const double q = Div(r1, r2);
    const double s = Add(1, q);
    return {Field::Text7, Div(vcc, s)};
  }
  if (IsUnknown(r1)) {
    const double p = Mul(r2, vcc);
    const double q = Div(p, vref);
    return {Field::Text4, Sub(q, r2)};
  }
  if (IsUnknown(r2)) {
    const double q = Div(vcc, vref);
    const double s = Sub(q, 1);
    return {Field::Text5, Div(r1, s)};
  }
  return {};
}

}  // namespace rescalc
