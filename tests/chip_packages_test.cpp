#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "calc/chip_packages.h"

namespace rescalc {
namespace {

double Next(double x) { return std::nextafter(x, std::numeric_limits<double>::infinity()); }

TEST(SmallestPackage, HalfTheRatedPowerAndTheRatedVoltage) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double power, voltage;
    std::u16string_view package;  // empty: none carries it
  } cases[] = {
      // Each package at exactly half its power and at its voltage, and
      // just past either.
      {1.0 / 32, 50, u"0402"},
      {Next(1.0 / 32), 0, u"0603"},
      {0, Next(50), u"0603"},
      {0.05, 75, u"0603"},
      {Next(0.05), 0, u"0805"},
      {0, Next(75), u"0805"},
      {1.0 / 16, 150, u"0805"},
      {Next(1.0 / 16), 0, u"1206"},
      {0, Next(150), u"1206"},
      {1.0 / 8, 200, u"1206"},
      {Next(1.0 / 8), 0, u"1210"},
      {0.25, 200, u"1210"},
      {Next(0.25), 0, u"2010"},
      {0.375, 200, u"2010"},
      {Next(0.375), 0, u"2512"},
      {0.5, 200, u"2512"},
      {Next(0.5), 0, u""},
      {0, Next(200), u""},
      // The voltage's magnitude counts: R1's is negative on a negative rail.
      {0, -50, u"0402"},
      {0, -Next(50), u"0603"},
      {0.3, 12, u"2010"},
      {0.4, 12, u"2512"},
      {1e-3, 60, u"0603"},
      {1e-3, 250, u""},
      // R1 of 24 kΩ over 9.1 kΩ from 12 V.
      {0.0031544071339253935, 8.700906344410877, u"0402"},
      {kNaN, 12, u""},
      {1e-3, kNaN, u""},
  };
  for (const auto& c : cases) {
    const std::optional<ChipPackage> got = SmallestPackage(c.power, c.voltage);
    EXPECT_EQ(got ? got->name : std::u16string_view(), c.package)
        << c.power << " W at " << c.voltage << " V";
  }
}

}  // namespace
}  // namespace rescalc
