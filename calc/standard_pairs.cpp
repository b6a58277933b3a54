#include "calc/standard_pairs.h"

#include <algorithm>
#include <cmath>

#include "calc/field_value.h"
#include "calc/solve.h"
#include "calc/standard_bracket.h"

namespace rescalc {
namespace {

// How far R2 lies from the anchor, as the ratio of the larger to the
// smaller: 1 when it is the anchor.
double RatioTo(double r2, double anchor) { return std::max(r2, anchor) / std::min(r2, anchor); }

}  // namespace

bool DividesDown(double vcc, double vref) noexcept {
  const double ratio = vcc / vref;
  return std::isfinite(ratio) && ratio > 1;
}

std::optional<DividerPair> BestDividerPair(double vcc, double vref, double anchor, ValueSet set) {
  if (!(std::isfinite(anchor) && anchor > 0) || !DividesDown(vcc, vref)) return std::nullopt;
  const double ratio = vcc / vref;
  const double root_ten = std::sqrt(10.0);
  const double low = anchor / root_ten;
  const double high = anchor * root_ten;
  const double gain = ratio - 1;

  std::optional<DividerPair> best;
  double best_distance = 0;
  double best_ratio = 0;
  for (const double r2 : StandardValuesBetween(low, high, set)) {
    if (!(r2 < high)) break;
    const double r2_ratio = RatioTo(r2, anchor);
    const StandardBracket r1_values(r2 * gain, set);
    for (const double r1 : r1_values.values()) {
      // The tap voltage with VCC fixed, by the divider's own steps: VREF
      // is the unknown. r2 is positive and r1 ÷ r2 at most 10^15, so no
      // step faults.
      const double got = SolveDivider(r1, r2, vcc, 0).value;
      const double distance = std::fabs(got - vref);
      const bool better = !best || distance < best_distance ||
                          (distance == best_distance &&
                           (r2_ratio < best_ratio || (r2_ratio == best_ratio && r1 < best->r1)));
      if (!better) continue;
      best = DividerPair{r1, r2, got, RelativeDeviation(got, vref)};
      best_distance = distance;
      best_ratio = r2_ratio;
    }
  }
  return best;
}

DividerAnchor DividerPairAnchor(double r1, double r2, double vcc, double vref) noexcept {
  if (r2 > 0) return {r2, AnchorSource::R2};
  if (r1 > 0 && !IsUnknown(vcc) && !IsUnknown(vref)) {
    try {
      // R2 is the unknown: R1 ÷ (vcc ÷ vref − 1).
      const double implied = SolveDivider(r1, 0, vcc, vref).value;
      if (implied > 0) return {implied, AnchorSource::FromR1};
    } catch (const ArithmeticFault&) {
      // VCC equals VREF: R1 implies no R2.
    }
  }
  return {kDefaultDividerAnchor, AnchorSource::Default};
}

std::optional<ParallelPair> BestParallelPair(double r, ValueSet set) {
  if (!(std::isfinite(r) && r > 0)) return std::nullopt;
  std::optional<ParallelPair> best;
  double best_distance = 0;
  for (const double a : StandardValuesBetween(r, 2 * r, set)) {
    if (!(a > r)) continue;
    // R1B for this R1A by the calculation's own steps: it is the unknown.
    // a − r is positive and a × r at most 2 × 10^24, so no step faults.
    const double exact_b = SolveParallel(a, 0, r).value;
    const StandardBracket b_values(exact_b, set);
    for (const double b : b_values.values()) {
      if (b < a) continue;
      const double got = SolveParallel(a, b, 0).value;
      const double distance = std::fabs(got - r);
      if (best && !(distance < best_distance)) continue;
      best = ParallelPair{a, b, got, RelativeDeviation(got, r)};
      best_distance = distance;
    }
  }
  return best;
}

}  // namespace rescalc
