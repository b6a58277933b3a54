#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>

#include "calc/standard_pairs.h"
#include "tests/test_support.h"

namespace rescalc {
namespace {

using S = StandardSeries;

// E96 and E192 as stocked, with the E24 values.
constexpr ValueSet kE96WithE24 = Stocked(S::E96);
constexpr ValueSet kE192WithE24 = Stocked(S::E192);

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Bit for bit, so that a second formula or a changed order of steps shows.
void ExpectBits(double got, double expected, const char* what) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
      << what << ": " << got << " != " << expected;
}

// VCC that R1 2.2 Ω over R2 4.7 Ω gives for a VREF of 1: only the 2.2/4.7
// pairs of E6 are exact, so which decade of R2 is chosen shows where the
// search window ends.
constexpr double kVccFor22Over47 = 1.4680851063829787;

struct DividerPairCase {
  const char* name;
  double vcc, vref, anchor;
  ValueSet set;
  double r1, r2, got, deviation;
  friend void PrintTo(const DividerPairCase& c, std::ostream* os) { *os << c.name; }
};

class FindsDividerPair : public testing::TestWithParam<DividerPairCase> {};

TEST_P(FindsDividerPair, NearestTapVoltage) {
  const DividerPairCase& c = GetParam();
  const std::optional<DividerPair> pair = BestDividerPair(c.vcc, c.vref, c.anchor, c.set);
  ASSERT_TRUE(pair);
  ExpectBits(pair->r1, c.r1, "R1");
  ExpectBits(pair->r2, c.r2, "R2");
  ExpectBits(pair->vref, c.got, "VREF");
  ExpectBits(pair->deviation, c.deviation, "deviation");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FindsDividerPair,
    testing::Values(
        DividerPairCase{"E24", 12, 3.3, 10e3, S::E24, 24000, 9100, 3.299093655589124,
                        -0.00027464982147754313},
        // E96 holds few E24 values: its best pair is further off than E24's.
        DividerPairCase{"E96", 12, 3.3, 10e3, S::E96, 13700, 5230, 3.315372424722663,
                        0.0046583105220190857},
        DividerPairCase{"E192", 12, 3.3, 10e3, S::E192, 34800, 13200, 3.3000000000000003,
                        1.3457248783335231e-16},
        DividerPairCase{"E6", 12, 3.3, 10e3, S::E6, 10000, 3300, 2.9774436090225564,
                        -0.097744360902255578},
        DividerPairCase{"E12", 12, 3.3, 10e3, S::E12, 18000, 6800, 3.2903225806451615,
                        -0.0029325513196479837},
        // 30k/10k, 15k/5.1k… only exact pairs tie: the R2 nearest the anchor wins.
        DividerPairCase{"ExactPairsTie", 5, 1.25, 10e3, S::E24, 30000, 10000, 1.25, 0},
        DividerPairCase{"E96Anchor4k7", 24, 2.5, 4700, S::E96, 118000, 13700,
                        2.4965831435079724, -0.0013667425968110435},
        // With the E24 values, the E24 pair is a candidate of E96+E24.
        DividerPairCase{"E96WithE24", 12, 3.3, 10e3, kE96WithE24, 24000, 9100,
                        3.299093655589124, -0.0002746498214775431},
        // A pair with one value of each: 82 kΩ from E24, 9.53 kΩ from E96.
        DividerPairCase{"E96WithE24Anchor4k7", 24, 2.5, 4700, kE96WithE24, 82000, 9530,
                        2.498852835136021, -0.0004588659455915689},
        // Both pairs are exact; 3 kΩ, an E24 value, lies nearer the anchor than 2 kΩ.
        DividerPairCase{"E192Anchor4k7", 24, 2.5, 4700, S::E192, 17200, 2000, 2.5, 0},
        DividerPairCase{"E192WithE24Anchor4k7", 24, 2.5, 4700, kE192WithE24, 25800, 3000, 2.5, 0},
        // Halving: every R1 = R2 pair is exact. The anchor lies as far from
        // 3.3 kΩ as from 4.7 kΩ by ratio (4700 ÷ anchor and anchor ÷ 3300
        // are the same double), so the smaller R1 decides.
        DividerPairCase{"TieToTheSmallerR1", 2, 1, 3938.2737335030433, S::E6, 3300, 3300, 1, 0},
        // Nearer 3.3 kΩ by difference, nearer 4.7 kΩ by ratio: the ratio counts.
        DividerPairCase{"NearerByRatioNotByDifference", 2, 1, 3960, S::E6, 4700, 4700, 1, 0},
        // For R2 3.3 kΩ, R1 would be 38.94 kΩ: 33 kΩ is nearer by ratio,
        // yet 47 kΩ gives the better tap, and the best of all pairs.
        DividerPairCase{"R1TheFartherOfItsBracket", 12.8, 1, 10e3, S::E6, 47000, 3300,
                        0.83976143141153092, -0.16023856858846908},
        DividerPairCase{"NegativeRails", -12, -3.3, 10e3, S::E24, 24000, 9100,
                        -3.2990936555891239, -0.00027464982147754313},
        // anchor ÷ √10 is exactly 4.7 kΩ, which is in the window…
        DividerPairCase{"WindowStartIncluded", kVccFor22Over47, 1, 14862.705002791383, S::E6,
                        2200, 4700, 1, 0},
        // …and two anchors up it is not: the exact pair is a decade higher.
        DividerPairCase{"WindowStartPassed", kVccFor22Over47, 1, 14862.705002791387, S::E6,
                        22000, 47000, 1, 0},
        // anchor × √10 is exactly 4.7 kΩ, which is not in the window,
        // though it is nearer the anchor than 470 Ω.
        // At 1.4862705002791383 Ω, anchor ÷ √10 is exactly 0.47 Ω but
        // anchor × (1 ÷ √10) is the double above it: the window starts
        // at the quotient.
        DividerPairCase{"WindowStartIsOneDivision", kVccFor22Over47, 1, 1.4862705002791383, S::E6,
                        0.22, 0.47, 1, 0},
        DividerPairCase{"WindowEndExcluded", kVccFor22Over47, 1, 1486.2705002791383, S::E6,
                        220, 470, 1, 0},
        DividerPairCase{"SmallestAnchor", 12, 3.3, 1e-3, S::E24, 0.0047000000000000002, 0.0018,
                        3.3230769230769228, 0.0069930069930069687},
        // R1 would be 3.3 TΩ or more: only the largest standard value is
        // a candidate.
        DividerPairCase{"R1AtTheLargestValue", 2e6, 1, 1e9, S::E6, 1e12, 330000000,
                        659.78227185028936, 658.78227185028936},
        // R1 would be a few nΩ: only the smallest standard value is one.
        DividerPairCase{"R1AtTheSmallestValue", 1.0000000000000002, 1, 10e3, S::E6, 0.001, 22000,
                        0.99999995454545687, -4.5454543129430647e-08}),
    kCaseName);
// clang-format on

struct NoPairCase {
  const char* name;
  double vcc, vref, anchor;
};

TEST(BestDividerPair, NoneWithoutADivider) {
  const NoPairCase cases[] = {
      {"VccBelowVref", 3.3, 12, 10e3},
      {"VccEqualsVref", 5, 5, 10e3},
      {"OppositeSigns", 12, -3.3, 10e3},
      {"ZeroVref", 12, 0, 10e3},
      {"ZeroVcc", 0, 3.3, 10e3},
      {"RatioBeyondADouble", 1e300, 1e-300, 10e3},
      {"NaNVcc", kNaN, 3.3, 10e3},
      {"ZeroAnchor", 12, 3.3, 0},
      {"NegativeAnchor", 12, 3.3, -10e3},
      {"InfiniteAnchor", 12, 3.3, kInf},
      {"NaNAnchor", 12, 3.3, kNaN},
      // The window starts above 1 TΩ: no R2 to try.
      {"WindowAboveTheValues", 12, 3.3, 1e13},
  };
  for (const NoPairCase& c : cases) {
    for (const StandardSeries series : kAllStandardSeries) {
      EXPECT_FALSE(BestDividerPair(c.vcc, c.vref, c.anchor, series)) << c.name;
    }
  }
}

struct AnchorCase {
  const char* name;
  double r1, r2, vcc, vref;
  double anchor;
  AnchorSource source;
};

TEST(DividerPairAnchor, R2ThenWhatR1ImpliesThenTenKiloohms) {
  const AnchorCase cases[] = {
      // R2 holds the default's value, yet it is R2 the search goes by.
      {"R2", 26363.6363636364, 10e3, 12, 3.3, 10e3, AnchorSource::R2},
      {"R2Small", 0, 4.7, 12, 3.3, 4.7, AnchorSource::R2},
      {"FromR1", 27000, 0, 12, 3.3, 10241.379310344826, AnchorSource::FromR1},
      {"FromR1Of100k", 100000, 0, 12, 3.3, 37931.034482758616, AnchorSource::FromR1},
      {"FromR1NegativeRails", 27000, 0, -12, -3.3, 10241.379310344826, AnchorSource::FromR1},
      {"NegativeR2UsesR1", 27000, -10e3, 12, 3.3, 10241.379310344826, AnchorSource::FromR1},
      {"NothingToGoBy", 0, 0, 12, 3.3, 10e3, AnchorSource::Default},
      {"NegativeR1", -27000, 0, 12, 3.3, 10e3, AnchorSource::Default},
      // R1 would imply a negative R2.
      {"VccBelowVref", 27000, 0, 3.3, 12, 10e3, AnchorSource::Default},
      // VCC equals VREF: R1 ÷ 0 implies nothing.
      {"NoRatio", 27000, 0, 5, 5, 10e3, AnchorSource::Default},
      {"VccUnknown", 27000, 0, 0, 3.3, 10e3, AnchorSource::Default},
      {"VrefUnknown", 27000, 0, 12, 0, 10e3, AnchorSource::Default},
  };
  for (const AnchorCase& c : cases) {
    const DividerAnchor got = DividerPairAnchor(c.r1, c.r2, c.vcc, c.vref);
    ExpectBits(got.value, c.anchor, c.name);
    EXPECT_EQ(got.source, c.source) << c.name;
  }
}

struct ParallelPairCase {
  const char* name;
  double r;
  ValueSet set;
  double r1a, r1b, got, deviation;
  friend void PrintTo(const ParallelPairCase& c, std::ostream* os) { *os << c.name; }
};

class FindsParallelPair : public testing::TestWithParam<ParallelPairCase> {};

TEST_P(FindsParallelPair, NearestResistance) {
  const ParallelPairCase& c = GetParam();
  const std::optional<ParallelPair> pair = BestParallelPair(c.r, c.set);
  ASSERT_TRUE(pair);
  ExpectBits(pair->r1a, c.r1a, "R1A");
  ExpectBits(pair->r1b, c.r1b, "R1B");
  ExpectBits(pair->r, c.got, "R");
  ExpectBits(pair->deviation, c.deviation, "deviation");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FindsParallelPair,
    testing::Values(
        ParallelPairCase{"E24", 3200, S::E24, 4700, 10000, 3197.278911564626,
                         -0.00085034013605437056},
        ParallelPairCase{"E96", 3200, S::E96, 3320, 88700, 3200.2173440556403,
                         6.7920017387592682e-05},
        // 4.7 kΩ ∥ 10 kΩ exactly, from E24 values; E96 alone comes no nearer
        // than 5.9 kΩ ∥ 6.98 kΩ.
        ParallelPairCase{"E96Pair", 3197.27891156463, S::E96, 5900, 6980, 3197.360248447205,
                         2.5439407954233486e-05},
        ParallelPairCase{"E96WithE24", 3197.27891156463, kE96WithE24, 4700, 10000,
                         3197.278911564626, -1.2800654153676409e-15},
        ParallelPairCase{"E96Subohm", 0.33, S::E96, 0.33200000000000002, 54.899999999999999,
                         0.3300043453070684, 1.3167597176931597e-05},
        // R1A may be twice the resistance: two equal resistors.
        ParallelPairCase{"TwiceTheResistance", 500, S::E6, 1000, 1000, 500, 0},
        // 1 kΩ ∥ 1.5 kΩ and 1.2 kΩ ∥ 1.2 kΩ are both exactly 600 Ω.
        ParallelPairCase{"TieToTheSmallerR1A", 600, S::E12, 1000, 1500, 600, 0},
        // R1A may not be the resistance itself (R1B would be infinite).
        ParallelPairCase{"ResistanceIsStandard", 1000, S::E6, 1500, 3300, 1031.25, 0.03125},
        ParallelPairCase{"LargestValues", 5e11, S::E6, 1e12, 1e12, 5e11, 0},
        ParallelPairCase{"SmallestValue", 6e-4, S::E6, 0.001, 0.0015, 0.00060000000000000006,
                         1.8070036208091741e-16}),
    kCaseName);
// clang-format on

TEST(BestParallelPair, NoneWithoutAPositiveResistanceOrACandidate) {
  const struct {
    const char* name;
    double r;
  } cases[] = {
      {"Zero", 0},
      {"NegativeZero", -0.0},
      {"Negative", -3200},
      {"Infinite", kInf},
      {"NaN", kNaN},
      // R1A would have to be above 1 TΩ.
      {"LargestValue", 1e12},
      // R1A would have to be at most 0.8 mΩ.
      {"BelowTheValues", 4e-4},
  };
  for (const auto& c : cases) {
    for (const StandardSeries series : kAllStandardSeries) {
      EXPECT_FALSE(BestParallelPair(c.r, series)) << c.name;
    }
  }
}

}  // namespace
}  // namespace rescalc
