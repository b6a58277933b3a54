/*
 * Checks the text WriteFieldValue gives for a double, first against exact strings, then by reading
 * it back with ReadFieldValue. The round-trip tests share one helper, which allows a small
 * relative error because the usual 15 digits do not identify every double. Infinities and NaNs
 * must throw instead.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>

#include "calc/field_value.h"

namespace rescalc {
namespace {

TEST(WriteFieldValue, Format) {
  const struct {
    double value;
    std::u16string text;
  } cases[] = {
      {2, u"2"},
      {-6, u"-6"},
      {1.25, u"1.25"},
      {0.000123, u"0.000123"},
      {1e-5, u"0.00001"},
      {9.99999999999999e-6, u"9.99999999999999e-06"},
      {999999999999999, u"999999999999999"},
      {1e15, u"1e+15"},
      {999999999999999.9, u"1e+15"},  // rounds up into exponent form
      {1.5e20, u"1.5e+20"},
      {1.0 / 3, u"0.333333333333333"},
      {0.1 + 0.2, u"0.3"},
      {-2.5e-7, u"-2.5e-07"},
      {4.9406564584124654e-324, u"4.94065645841247e-324"},
      {DBL_MAX, u"1.7976931348623157e+308"},  // 15 digits would read back out of range
      {0.0, u"0"},
      {-0.0, u"0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WriteFieldValue(c.value), c.text) << c.value;
  }
}

// An infinity or a NaN is refused, never written as "inf", "nan" or a
// part of them.
TEST(WriteFieldValue, RefusesAValueThatIsNotFinite) {
  for (const double x :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW((void)WriteFieldValue(x), std::invalid_argument) << x;
  }
}

// A failed ASSERT leaves only this helper, so the callers' loops go on to their next value.
void ExpectRoundTrip(double x) {
  const std::u16string text = WriteFieldValue(x);
  const double back = ReadFieldValue(text);
  ASSERT_TRUE(std::isfinite(back)) << x;
  // Zero is checked only here, as the relative bound below is skipped for it; -0.0 may come back
  // as 0.0.
  ASSERT_EQ(back == 0, x == 0) << x;
  if (x != 0) {
    // Rounding to 15 digits is off by at most about 5e-15 of x. For denorm_min the product
    // underflows to 0, so the value must come back exactly.
    ASSERT_LE(std::fabs(back - x), 1e-14 * std::fabs(x)) << x;
  }
}

TEST(WriteFieldValue, RoundTripAtTheExtremes) {
  const double denorm_min = std::numeric_limits<double>::denorm_min();
  for (const double x : {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0), DBL_MIN, denorm_min,
                         -denorm_min, 3 * denorm_min, 0.0, -0.0, 1e-5, std::nextafter(1e-5, 0.0),
                         1e15, std::nextafter(1e15, 0.0), 999999999999999.5}) {
    ExpectRoundTrip(x);
  }
}

TEST(WriteFieldValue, RoundTripOverRandomBitPatterns) {
  // The fixed seed repeats the same values on every run.
  std::mt19937_64 bits(20261222);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::bit_cast<double>(bits());
    if (std::isfinite(x)) ExpectRoundTrip(x);
  }
}

}  // namespace
}  // namespace rescalc
