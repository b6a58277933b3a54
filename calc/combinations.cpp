#include "calc/combinations.h"

#include <cmath>

#include "calc/standard_bracket.h"
#include "calc/standard_pairs.h"

namespace rescalc {
namespace {

// A candidate and how far its value lies from the target.
struct Candidate {
  Combination combination;
  double distance = 0;
};

Candidate Making(CombinationForm form, double a, double b, double value, double r) {
  return {{form, a, b, value, RelativeDeviation(value, r)}, std::fabs(value - r)};
}

Candidate OnePart(double r, ValueSet set) {
  std::optional<Candidate> best;
  // The bracket is ascending, so on a tie the smaller value stays.
  const StandardBracket bracket(r, set);
  for (const double v : bracket.values()) {
    const Candidate candidate = Making(CombinationForm::OnePart, v, 0, v, r);
    if (!best || candidate.distance < best->distance) best = candidate;
  }
  // A bracket holds at least one value for any positive r.
  return *best;
}

std::optional<Candidate> InSeries(double r, ValueSet set) {
  std::optional<Candidate> best;
  for (const double a : StandardValuesBetween(r / 2, r, set)) {
    if (!(a < r)) break;
    const double rest = r - a;
    if (!(rest >= kMinStandardValue)) continue;
    // b ≤ a without a test: r − a ≤ a, and a is itself a value of the
    // set, so the bracket's upper value is at most a. The bracket is
    // ascending: for the same a the smaller b comes first and stays on a
    // tie; a larger a, coming later, takes a tie.
    const StandardBracket bracket(rest, set);
    for (const double b : bracket.values()) {
      const Candidate candidate = Making(CombinationForm::Series, a, b, a + b, r);
      if (!best || candidate.distance < best->distance ||
          (candidate.distance == best->distance && a > best->combination.a)) {
        best = candidate;
      }
    }
  }
  return best;
}

std::optional<Candidate> InParallel(double r, ValueSet set) {
  const std::optional<ParallelPair> pair = BestParallelPair(r, set);
  if (!pair) return std::nullopt;
  return Making(CombinationForm::Parallel, pair->r1a, pair->r1b, pair->r, r);
}

}  // namespace

std::optional<Combination> BestCombination(double r, ValueSet set) {
  if (!(std::isfinite(r) && r > 0)) return std::nullopt;
  // In the order that ties go by: a later candidate must be nearer.
  Candidate best = OnePart(r, set);
  const auto take_if_nearer = [&best](const std::optional<Candidate>& other) {
    if (other && other->distance < best.distance) best = *other;
  };
  take_if_nearer(InSeries(r, set));
  take_if_nearer(InParallel(r, set));
  return best.combination;
}

}  // namespace rescalc
