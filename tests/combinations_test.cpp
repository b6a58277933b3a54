#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>

#include "calc/combinations.h"
#include "tests/test_support.h"

namespace rescalc {
namespace {

using S = StandardSeries;
using F = CombinationForm;

void ExpectBits(double got, double expected, const char* what) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
      << what << ": " << got << " != " << expected;
}

struct CombinationCase {
  const char* name;
  double r;
  ValueSet set;
  Combination combination;
  friend void PrintTo(const CombinationCase& c, std::ostream* os) { *os << c.name; }
};

class MakesResistance : public testing::TestWithParam<CombinationCase> {};

TEST_P(MakesResistance, FromAtMostTwoParts) {
  const CombinationCase& c = GetParam();
  const std::optional<Combination> got = BestCombination(c.r, c.set);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->form, c.combination.form);
  ExpectBits(got->a, c.combination.a, "a");
  ExpectBits(got->b, c.combination.b, "b");
  ExpectBits(got->value, c.combination.value, "value");
  ExpectBits(got->deviation, c.combination.deviation, "deviation");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, MakesResistance,
    testing::Values(
        CombinationCase{"Series", 720, S::E24, {F::Series, 620, 100, 720, 0}},
        CombinationCase{"Parallel", 26363.6363636364, S::E24,
                        {F::Parallel, 27000, 1100000, 26353.149955634428, -0.0003977603035230924}},
        // 1.21 kΩ from E96, 24 Ω from E24.
        CombinationCase{"SeriesFromBothSets", 1234, Stocked(S::E96), {F::Series, 1210, 24, 1234, 0}},
        CombinationCase{"OnePart", 27000, S::E24, {F::OnePart, 27000, 0, 27000, 0}},
        // 2 kΩ is one E24 part, 1 kΩ + 1 kΩ and 2.2 kΩ ∥ 22 kΩ: all exact,
        // and one part comes first.
        CombinationCase{"OnePartBeforeSeriesAndParallel", 2000, S::E24, {F::OnePart, 2000, 0, 2000, 0}},
        // a may be r ÷ 2; 1 kΩ + 1 kΩ ties with 2.2 kΩ ∥ 22 kΩ, and series
        // comes before parallel.
        CombinationCase{"PartAtHalf", 2000, S::E6, {F::Series, 1000, 1000, 2000, 0}},
        // r − a is exactly 1 mΩ, the smallest value…
        CombinationCase{"RestAtTheSmallestValue", 0.002, S::E6, {F::Series, 0.001, 0.001, 0.002, 0}},
        // …and just below it, where 1 mΩ + 1 mΩ would tie with the parallel
        // pair: no series candidate.
        CombinationCase{"RestBelowTheSmallestValue", 0.0019999999999999996, S::E6,
                        {F::Parallel, 0.0022, 0.022, 0.002, 2.1684043449710094e-16}},
        // 4.7 kΩ + 2.2 kΩ and 6.8 kΩ + 100 Ω are both exact.
        CombinationCase{"SeriesTieToTheLargerA", 6900, S::E6, {F::Series, 6800, 100, 6900, 0}},
        // 15 + 1 and 15 + 1.5 lie 0.25 Ω off either way.
        CombinationCase{"SeriesTieToTheSmallerB", 16.25, S::E6,
                        {F::Series, 15, 1, 16, -0.015384615384615385}},
        // Past the ends only the end's value is a part.
        CombinationCase{"AboveTheValues", 1e15, S::E6, {F::OnePart, 1e12, 0, 1e12, -0.999}},
        CombinationCase{"BelowTheValues", 1e-5, S::E6,
                        {F::OnePart, 0.001, 0, 0.001, 98.99999999999999}},
        CombinationCase{"HalfTheSmallestValue", 5e-4, S::E6, {F::Parallel, 0.001, 0.001, 0.0005, 0}}),
    kCaseName);
// clang-format on

TEST(BestCombination, NoneWithoutAPositiveResistance) {
  const double cases[] = {0, -0.0, -720, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double r : cases) {
    for (const StandardSeries series : kAllStandardSeries) {
      EXPECT_FALSE(BestCombination(r, Stocked(series))) << r;
    }
  }
}

}  // namespace
}  // namespace rescalc
