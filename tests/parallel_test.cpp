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

struct ParallelCase {
  const char* name;
  double a, b, r;
  std::optional<Field> field;  // nothing solved when empty
  double value;
  friend void PrintTo(const ParallelCase& c, std::ostream* os) { *os << c.name; }
};

class SolvesParallel : public testing::TestWithParam<ParallelCase> {};

TEST_P(SolvesParallel, FirstUnknown) {
  const ParallelCase& c = GetParam();
  const SolveResult result = SolveParallel(c.a, c.b, c.r);
  EXPECT_EQ(result.field, c.field);
  if (c.field) {
    // Bit for bit: the exact double of the steps, the sign of a zero too.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(result.value), std::bit_cast<std::uint64_t>(c.value))
        << result.value << " != " << c.value;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolvesParallel,
    testing::Values(
        ParallelCase{"ResultFromBoth", 6, 3, 0, Field::Text3, 2},
        ParallelCase{"R1AFromR1BAndResult", 0, 3, 2, Field::Text1, 6},
        ParallelCase{"R1BFromR1AAndResult", 6, 0, 2, Field::Text2, 3},
        ParallelCase{"ResultAboveR1BGivesNegativeR1A", 0, 2, 3, Field::Text1, -6},
        ParallelCase{"OnlyR1ASolvedWhenBothResistorsUnknown", 0, 0, 2, Field::Text1, -0.0},
        ParallelCase{"ExactQuarter", 1, 3, 0, Field::Text3, 0.75},
        ParallelCase{"UnderflowToZeroIsNoFault", 1e-200, 1e-200, 0, Field::Text3, 0},
        ParallelCase{"UnderflowToSubnormalIsNoFault", 1e-160, 1e-160, 0, Field::Text3,
                     1e-320 / 2e-160},
        ParallelCase{"NegativeZeroIsUnknown", -0.0, 3, 2, Field::Text1, 6},
        ParallelCase{"NothingUnknown", 6, 3, 2, std::nullopt, 0},
        // Inexact results, each the double that the three steps give in
        // their order; any other formula for the same quantity rounds
        // differently on at least one row of its step.
        ParallelCase{"R1AInexact", 0, 3, 68, Field::Text1, -3.1384615384615384},
        ParallelCase{"R1ANotFromReciprocals", 0, 1, 3, Field::Text1, -1.5},
        ParallelCase{"R1BInexact", 3, 0, 68, Field::Text2, -3.1384615384615384},
        ParallelCase{"R1BNotFromReciprocals", 1, 0, 3, Field::Text2, -1.5},
        ParallelCase{"ResultNotFromReciprocals", 2, 3, 0, Field::Text3, 1.2},
        ParallelCase{"ResultProductFirst", 5, 22, 0, Field::Text3, 4.0740740740740744},
        // Two unknowns at once: the first of R1A, R1B, R is solved and
        // the other left alone; the sign of the zero follows the steps.
        ParallelCase{"R1ABeforeR1BWithNegativeZero", 0, -0.0, 2, Field::Text1, 0.0},
        ParallelCase{"R1ABeforeResult", 0, 3, 0, Field::Text1, 0.0},
        ParallelCase{"R1ABeforeNegativeZeroResult", 0, 3, -0.0, Field::Text1, -0.0},
        ParallelCase{"R1BBeforeResult", 6, 0, 0, Field::Text2, 0.0},
        ParallelCase{"R1BBeforeNegativeZeroResult", 6, 0, -0.0, Field::Text2, -0.0},
        // Each step's three operations in their order: every other
        // order of them, and the formula of reciprocals, give
        // another last bit on these rows (27, ...18, ...14, ...43;
        // 3.8636363636363633).
        ParallelCase{"R1AOperationOrder", 0, 3, 2.7, Field::Text1, 27.000000000000021},
        ParallelCase{"R1BOperationOrder", 3, 0, 2.7, Field::Text2, 27.000000000000021},
        ParallelCase{"ResultOperationOrder", 5, 17, 0, Field::Text3, 3.8636363636363638}),
    kCaseName);

struct FaultCase {
  const char* name;
  double a, b, r;
  Reason reason;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class FaultsParallel : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultsParallel, WithReason) {
  const FaultCase& c = GetParam();
  EXPECT_EQ(FaultOf([&] { return SolveParallel(c.a, c.b, c.r); }), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultsParallel,
    testing::Values(FaultCase{"R1BEqualsResult", 0, 2, 2, Reason::ZeroDivisor},
                    FaultCase{"AllEmpty", 0, 0, 0, Reason::ZeroDivisor},
                    FaultCase{"R1AEqualsResult", 2, 0, 2, Reason::ZeroDivisor},
                    FaultCase{"OppositeResistors", 2, -2, 0, Reason::ZeroDivisor},
                    FaultCase{"ProductOverflows", 1e300, 1e300, 0, Reason::Overflow},
                    FaultCase{"R1AProductOverflows", 0, 1e300, -1e300, Reason::Overflow},
                    // The product is the first step: its overflow is the
                    // fault, before the divisor (here zero) is looked at.
                    // The division itself cannot overflow once the product
                    // is finite, nor can the difference or the sum.
                    FaultCase{"R1AOverflowBeforeZeroDivisor", 0, 1e300, 1e300, Reason::Overflow},
                    FaultCase{"R1BOverflowBeforeZeroDivisor", 1e300, 0, 1e300, Reason::Overflow},
                    FaultCase{"ResultOverflowBeforeZeroDivisor", 1e300, -1e300, 0,
                              Reason::Overflow}),
    kCaseName);

}  // namespace
}  // namespace rescalc
