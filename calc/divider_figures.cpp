#include "calc/divider_figures.h"

#include <algorithm>
#include <cstddef>

#include "calc/checked_arithmetic.h"
#include "calc/field_value.h"
#include "calc/solve.h"

namespace rescalc {
namespace {

// The result `solve` gives with R1 and R2 off by the tolerance `t` in
// opposite directions, both ways round: the worst case of a divider, whose
// ratio moves most when one resistor is high and the other low.
template <class Solve>
FigureSpan Spread(const Solving& step, double r1, double r2, double t, Solve solve) {
  const double up = step.Add(1, t);
  const double down = step.Sub(1, t);
  const double r1_high = solve(step.Mul(r1, up), step.Mul(r2, down));
  const double r1_low = solve(step.Mul(r1, down), step.Mul(r2, up));
  return {std::min(r1_high, r1_low), std::max(r1_high, r1_low)};
}

template <class Solve>
std::array<FigureSpan, 2> Spans(const Solving& step, double r1, double r2, Solve solve) {
  std::array<FigureSpan, 2> spans{};
  for (std::size_t i = 0; i < spans.size(); ++i) {
    spans.at(i) = Spread(step, r1, r2, kFigureTolerances.at(i), solve);
  }
  return spans;
}

}  // namespace

std::optional<TapFigures> FiguresWithVccFixed(double r1, double r2, double vcc) {
  const Solving step(Field::Vref);
  // A zero VCC would make SolveDivider solve for VCC instead.
  if (IsUnknown(vcc)) return std::nullopt;
  try {
    // VREF is the unknown of each SolveDivider call.
    const auto tap = [vcc](double a, double b) { return SolveDivider(a, b, vcc, 0).value; };
    TapFigures figures;
    figures.vref = tap(r1, r2);
    figures.spans = Spans(step, r1, r2, tap);
    figures.current = step.Div(vcc, step.Add(r1, r2), SumOf(Field::R1, Field::R2));
    figures.voltage_r1 = step.Mul(figures.current, r1);
    figures.power_r1 = step.Mul(figures.voltage_r1, figures.current);
    figures.voltage_r2 = step.Mul(figures.current, r2);
    figures.power_r2 = step.Mul(figures.voltage_r2, figures.current);
    figures.source = SolveParallel(r1, r2, 0).value;
    return figures;
  } catch (const ArithmeticFault&) {
    return std::nullopt;
  }
}

std::optional<SupplyFigures> FiguresWithVrefFixed(double r1, double r2, double vref) {
  const Solving step(Field::Vcc);
  try {
    // VCC is the unknown of each SolveDivider call.
    const auto supply = [vref](double a, double b) { return SolveDivider(a, b, 0, vref).value; };
    SupplyFigures figures;
    figures.vcc = supply(r1, r2);
    figures.spans = Spans(step, r1, r2, supply);
    return figures;
  } catch (const ArithmeticFault&) {
    return std::nullopt;
  }
}

}  // namespace rescalc
