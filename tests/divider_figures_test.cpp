/*
 * Pins the figures of a two-resistor divider to the last bit, read two ways: with VCC held, giving
 * the tap voltage, loads and source resistance, and with VREF held, giving the supply. Each
 * parameterized test runs one reading over its own table and compares the results through
 * ExpectBits and ExpectSpans. The plain tests cover how the voltages are rounded and the inputs
 * for which a reading returns nothing.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <ostream>

#include "calc/divider_figures.h"
#include "tests/test_support.h"

namespace rescalc {
namespace {

void ExpectBits(double got, double expected, const char* what) {
  // Comparing the bit patterns lets no rounding difference through and tells −0 from 0, which ==
  // would not. The message prints the plain values, so two doubles that differ only in their last
  // digits can look alike there.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
      << what << ": " << got << " != " << expected;
}

// Element 0 is the span for ±1% resistors and element 1 for ±5%. For the E24 pair at 12 V, the low
// ends are 12 × 9009 ÷ (24240 + 9009) ≈ 3.2515 V and 12 × 8645 ÷ (25200 + 8645) ≈ 3.0651 V: R1
// high while R2 is low.
void ExpectSpans(const std::array<FigureSpan, 2>& got, const std::array<FigureSpan, 2>& expected) {
  for (std::size_t i = 0; i < got.size(); ++i) {
    ExpectBits(got.at(i).low, expected.at(i).low, "span low");
    ExpectBits(got.at(i).high, expected.at(i).high, "span high");
  }
}

struct TapCase {
  const char* name;
  double r1, r2, vcc;
  TapFigures figures;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
  // struct's raw bytes.
  friend void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
};

class TapWithVccFixed : public testing::TestWithParam<TapCase> {};

TEST_P(TapWithVccFixed, Figures) {
  const TapCase& c = GetParam();
  const std::optional<TapFigures> got = FiguresWithVccFixed(c.r1, c.r2, c.vcc);
  // Must come before the comparisons, which dereference the optional.
  ASSERT_TRUE(got);
  ExpectBits(got->vref, c.figures.vref, "VREF");
  ExpectSpans(got->spans, c.figures.spans);
  ExpectBits(got->current, c.figures.current, "current");
  ExpectBits(got->voltage_r1, c.figures.voltage_r1, "voltage across R1");
  // The product of voltage and current, so its sign follows the resistor's: positive on a negative
  // rail, where both factors flip, but negative for a negative R1.
  ExpectBits(got->power_r1, c.figures.power_r1, "power in R1");
  ExpectBits(got->voltage_r2, c.figures.voltage_r2, "voltage across R2");
  ExpectBits(got->power_r2, c.figures.power_r2, "power in R2");
  ExpectBits(got->source, c.figures.source, "R1 ∥ R2");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, TapWithVccFixed,
    testing::Values(
        TapCase{"E24Pair", 24000, 9100, 12,
                {3.2990936555891239,
                 {{{3.2514662095100606, 3.3471518315073898}, {3.0651499482936919, 3.5438108484005562}}},
                 0.00036253776435045317, 8.700906344410877, 0.0031544071339253935,
                 3.299093655589124, 0.001196046038280045, 6598.1873111782479}},
        // The span keeps low below high whatever the signs.
        TapCase{"NegativeRail", 24000, 9100, -12,
                {-3.2990936555891239,
                 {{{-3.3471518315073898, -3.2514662095100606}, {-3.5438108484005562, -3.0651499482936919}}},
                 -0.00036253776435045317, -8.700906344410877, 0.0031544071339253935,
                 -3.299093655589124, 0.001196046038280045, 6598.1873111782479}},
        TapCase{"NegativeR1", -24000, 9100, 12,
                {-7.3288590604026851,
                 {{{-7.5703205436200154, -7.0978924561749066}, {-8.6568516421291051, -6.2663847780126849}}},
                 -0.0008053691275167785, 19.328859060402685, -0.015566866357371289,
                 -7.328859060402684, 0.0059024368271699467, 14657.71812080537}}),
    kCaseName);
// clang-format on

// Each voltage is the current times its resistance, one rounding: here
// it differs from VCC − VREF and from VREF in the last digit.
TEST(FiguresWithVccFixed, VoltagesAreTheCurrentTimesEachResistance) {
  const std::optional<TapFigures> got = FiguresWithVccFixed(1500, 2200, 3.3);
  ASSERT_TRUE(got);
  // VREF comes from dividing VCC by 1 + R1 ÷ R2, not from the current, so it ends in …1623 where
  // the voltage across R2 ends in …162.
  ExpectBits(got->vref, 1.9621621621621623, "VREF");
  ExpectBits(got->voltage_r1, 1.3378378378378377, "voltage across R1");
  ExpectBits(got->voltage_r2, 1.962162162162162, "voltage across R2");
}

struct SupplyCase {
  const char* name;
  double r1, r2, vref;
  SupplyFigures figures;
  friend void PrintTo(const SupplyCase& c, std::ostream* os) { *os << c.name; }
};

class SupplyWithVrefFixed : public testing::TestWithParam<SupplyCase> {};

TEST_P(SupplyWithVrefFixed, Figures) {
  const SupplyCase& c = GetParam();
  const std::optional<SupplyFigures> got = FiguresWithVrefFixed(c.r1, c.r2, c.vref);
  ASSERT_TRUE(got);
  ExpectBits(got->vcc, c.figures.vcc, "VCC");
  // The supply is VREF × (1 + R1 ÷ R2), so with positive values its high end pairs a high R1 with
  // a low R2, the reverse of the tap: 3.3 × (1 + 24240 ÷ 9009) ≈ 12.179 V at ±1%. A negative
  // reference swaps which pairing is the low end.
  ExpectSpans(got->spans, c.figures.spans);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SupplyWithVrefFixed,
    testing::Values(
        SupplyCase{"E24Pair", 24000, 9100, 3.3,
                   {12.003296703296703,
                    {{{11.83095419432053, 12.179120879120878}, {11.174411302982731, 12.919433198380567}}}}},
        SupplyCase{"NegativeReference", 24000, 9100, -3.3,
                   {-12.003296703296703,
                    {{{-12.179120879120878, -11.83095419432053}, {-12.919433198380567, -11.174411302982731}}}}},
        SupplyCase{"NegativeR1", -24000, 9100, 3.3,
                   {-5.4032967032967028,
                    {{{-5.5791208791208788, -5.2309541943205309}, {-6.3194331983805663, -4.5744113029827318}}}}}),
    kCaseName);
// clang-format on

// A step that would divide by zero gives no figures, as a calculation
// would fault.
TEST(DividerFigures, NoneWhereAStepFaults) {
  const struct {
    const char* name;
    double r1, r2, voltage;
    bool tap, supply;  // whether each reading has figures
  } cases[] = {
      {"ZeroR2", 24000, 0, 12, false, false},
      // 1 + R1 ÷ R2 is zero: VREF divides by it, VCC only multiplies.
      {"R1OppositeR2", -9100, 9100, 12, false, true},
      // A zero VCC is unknown, so there is no fixed-VCC reading; a zero
      // VREF gives a zero VCC.
      {"ZeroVoltage", 24000, 9100, 0, false, true},
      {"BeyondADouble", 1e300, 1e-300, 12, false, false},
  };
  for (const auto& c : cases) {
    // The one voltage serves as VCC here and as VREF in the next check, which is why a zero can
    // fail one reading and pass the other. In the last case R1 ÷ R2 would be 1e600, past the
    // largest double, and both readings need that quotient.
    EXPECT_EQ(FiguresWithVccFixed(c.r1, c.r2, c.voltage).has_value(), c.tap) << c.name;
    EXPECT_EQ(FiguresWithVrefFixed(c.r1, c.r2, c.voltage).has_value(), c.supply) << c.name;
  }
}

}  // namespace
}  // namespace rescalc
