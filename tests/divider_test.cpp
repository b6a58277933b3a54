#include <gtest/gtest.h>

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
    EXPECT_EQ(result.value, c.value);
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
        DividerCase{"NothingUnknown", 3, 1, 5, 1.25, std::nullopt, 0}),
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
        FaultCase{"RatioOverflows", 1e300, 1e-300, 0, 1, Reason::Overflow},
        FaultCase{"VccOverflows", 1e200, 1, 0, 1e200, Reason::Overflow},
        FaultCase{"R1ProductOverflows", 0, 1e200, 1e200, 1, Reason::Overflow}),
    kCaseName);

}  // namespace
}  // namespace rescalc
