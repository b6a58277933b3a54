#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <ostream>

#include "calc/solve.h"
#include "tests/test_support.h"

namespace rescalc {
namespace {

using Reason = ArithmeticFault::Reason;

struct DividerCase {
  const char* name;
  double r1, r2, vcc, vref;
  std::optional<Field> field;
  double value;
  friend void PrintTo(const DividerCase& c, std::ostream* os) { *os << c.name; }
};

class SolvesDivider : public testing::TestWithParam<DividerCase> {};

TEST_P(SolvesDivider, FirstUnknownOfVccVrefR1R2) {
  const DividerCase& c = GetParam();
  const SolveResult result = SolveDivider(c.r1, c.r2, c.vcc, c.vref);
  EXPECT_EQ(result.field, c.field);
  if (c.field) {
    // Bit for bit: the exact double of the steps, the sign of a zero too.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(result.value), std::bit_cast<std::uint64_t>(c.value))
        << result.value << " != " << c.value;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolvesDivider,
    testing::Values(
        DividerCase{"Vcc", 3, 1, 0, 1.25, Field::Text6, 5},
        DividerCase{"Vref", 3, 1, 5, 0, Field::Text7, 1.25},
        DividerCase{"R1", 0, 1, 5, 1.25, Field::Text4, 3},
        DividerCase{"R2", 3, 0, 5, 1.25, Field::Text5, 1},
        DividerCase{"VccBeforeVrefWhenBothUnknown", 3, 1, 0, 0, Field::Text6, 0},
        DividerCase{"VrefBeforeR1", 0, 1, 5, 0, Field::Text7, 5},
        DividerCase{"R1BeforeR2", 0, 0, 5, 1.25, Field::Text4, 0},
        DividerCase{"VccBelowVrefGivesNegativeR1", 0, 1, 1, 2, Field::Text4, -0.5},
        DividerCase{"VccBelowVrefGivesNegativeR2", 1, 0, 1, 2, Field::Text5, -2},
        DividerCase{"UnderflowIsNoFault", 1e-200, 1e200, 0, 1e-300, Field::Text6, 1e-300},
        DividerCase{"NothingUnknown", 3, 1, 5, 1.25, std::nullopt, 0},
        // Inexact results, each the double that the three steps give in
        // their order; the textbook formulas, and the other orders of the
        // same operations, round differently on at least one row of their
        // step.
        DividerCase{"VccInexact", 1, 3, 0, 5, Field::Text6, 6.6666666666666661},
        DividerCase{"VccRatioFirst", 2, 3, 0, 5, Field::Text6, 8.3333333333333321},
        DividerCase{"VrefInexact", 1, 5, 7, 0, Field::Text7, 5.8333333333333339},
        DividerCase{"VrefRatioFirst", 1, 12, 3, 0, Field::Text7, 2.7692307692307696},
        DividerCase{"R1Inexact", 0, 1, 1, 3, Field::Text4, -0.66666666666666674},
        DividerCase{"R1ProductFirst", 0, 3, 7, 5, Field::Text4, 1.2000000000000002},
        DividerCase{"R2Inexact", 1, 0, 1, 3, Field::Text5, -1.4999999999999998},
        // Two and three unknowns at once: the first of VCC, VREF, R1,
        // R2 is solved and the others left alone; the sign of the
        // zero follows the steps.
        DividerCase{"VccBeforeNegativeZeroVref", 3, 1, 0, -0.0, Field::Text6, -0.0},
        DividerCase{"VccBeforeR1", 0, 3, 0, 1.25, Field::Text6, 1.25},
        DividerCase{"R1BeforeR2WithNegativeVcc", 0, 0, -5, 1.25, Field::Text4, -0.0},
        DividerCase{"VccBeforeVrefAndR1", 0, 3, 0, 0, Field::Text6, 0.0},
        DividerCase{"VccBeforeNegativeZeroVrefAndR1", 0, 3, 0, -0.0, Field::Text6, -0.0},
        // Each step's three operations in their order: every other
        // order of them, and the textbook formulas, give another
        // last bit on these rows.
        DividerCase{"VccOperationOrder", 2, 3, 0, 9, Field::Text6, 14.999999999999998},
        DividerCase{"VrefOperationOrder", 2, 3, 5, 0, Field::Text7, 3.0000000000000004},
        DividerCase{"R1OperationOrder", 0, 3, 9, 7, Field::Text4, 0.85714285714285721},
        // (r2 / vref) * vcc - r2 gives 99.999999999999773 here.
        DividerCase{"R1ProductBeforeQuotient", 0, 1000, 3.3, 3, Field::Text4, 100},
        DividerCase{"R2OperationOrder", 1, 0, 4, 3, Field::Text5, 3.0000000000000009}),
    kCaseName);

struct FaultCase {
  const char* name;
  double r1, r2, vcc, vref;
  Reason reason;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class FaultsDivider : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultsDivider, WithReason) {
  const FaultCase& c = GetParam();
  EXPECT_EQ(FaultOf([&] { return SolveDivider(c.r1, c.r2, c.vcc, c.vref); }), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultsDivider,
    testing::Values(
        // VCC is tested first, so R2 is not solved although it is unknown too.
        FaultCase{"VccAndR2Unknown", 3, 0, 0, 1.25, Reason::ZeroDivisor},
        FaultCase{"VrefWithR2Zero", 3, 0, 5, 0, Reason::ZeroDivisor},
        FaultCase{"VrefWithR1OppositeR2", 1, -1, 5, 0, Reason::ZeroDivisor},
        FaultCase{"R2WithVccEqualVref", 3, 0, 5, 5, Reason::ZeroDivisor},
        // Three or four unknowns: the first solved divides by an unknown.
        FaultCase{"VccVrefAndR2Unknown", 3, 0, 0, 0, Reason::ZeroDivisor},
        FaultCase{"VccR1AndR2Unknown", 0, 0, 0, 1.25, Reason::ZeroDivisor},
        FaultCase{"VrefR1AndR2Unknown", 0, 0, 5, 0, Reason::ZeroDivisor},
        FaultCase{"AllUnknown", 0, 0, 0, 0, Reason::ZeroDivisor},
        FaultCase{"RatioOverflows", 1e300, 1e-300, 0, 1, Reason::Overflow},
        FaultCase{"VccOverflows", 1e200, 1, 0, 1e200, Reason::Overflow},
        FaultCase{"R1ProductOverflows", 0, 1e200, 1e200, 1, Reason::Overflow},
        // The last step of each calculation out of range.
        FaultCase{"VrefDivisionOverflows", -0.99999999999999989, 1, 1e300, 0, Reason::Overflow},
        FaultCase{"R1SubtractionOverflows", 0, -1e308, 1, -1, Reason::Overflow},
        FaultCase{"R2DivisionOverflows", 1e300, 0, 1.0000000000000002, 1, Reason::Overflow}),
    kCaseName);

}  // namespace
}  // namespace rescalc
