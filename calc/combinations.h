#pragma once

#include <cstdint>
#include <optional>

#include "calc/field.h"
#include "calc/standard_values.h"

// The best way to make one resistance from at most two standard parts:
// one part, two in series or two in parallel. It only searches; the
// parallel candidate is BestParallelPair's, and each sum or parallel
// resistance is computed once, one rounding per operation.
namespace rescalc {

enum class CombinationForm : std::uint8_t { OnePart, Series, Parallel };

// The parts and what they make. OnePart: a is the part, b is 0. Series:
// a ≥ b, value a + b. Parallel: a ≤ b (BestParallelPair's r1a and r1b),
// value its r. deviation is RelativeDeviation(value, the target).
struct Combination {
  CombinationForm form = CombinationForm::OnePart;
  double a = 0;
  double b = 0;
  double value = 0;
  double deviation = 0;

  friend bool operator==(const Combination&, const Combination&) = default;
};

// The combination of `set`'s values nearest to `r`, or nullopt unless `r`
// is finite and positive (then one part is always a candidate).
//
// One part: of the standard values bracketing r (the end's value alone
// beyond kMinStandardValue..kMaxStandardValue), the one with the smaller
// |v − r|, on a tie the smaller value; not NearestStandardValues' ratio
// rule. Series: a over the set's values with r ÷ 2 ≤ a < r; b each of the
// two standard values bracketing r − a, only when r − a ≥
// kMinStandardValue (b ≤ a follows from a ≥ r ÷ 2); the best has the
// smallest |a + b − r|, on a tie the larger a, then for the same a the
// smaller b. Parallel:
// BestParallelPair. The result is the candidate with the smallest |value
// − r|; on a tie one part before series before parallel.
[[nodiscard]] std::optional<Combination> BestCombination(double r, ValueSet set);

// Whether a field offers to make its number from two parts: the four
// single resistors, not 结果, which the parallel pairs serve.
[[nodiscard]] constexpr bool OffersCombinations(Field field) noexcept {
  return field == Field::R1A || field == Field::R1B || field == Field::R1 || field == Field::R2;
}

}  // namespace rescalc
