#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "calc/engineering_form.h"
#include "calc/field_value.h"

namespace rescalc {
namespace {

TEST(EngineeringForm, Format) {
  const struct {
    double value;
    std::u16string_view unit;
    std::u16string text;
  } cases[] = {
      {3197.27891156463, u"Ω", u"3.19727891156463 kΩ"},
      {3300, u"Ω", u"3.3 kΩ"},
      {3160, u"Ω", u"3.16 kΩ"},
      {4.7, u"Ω", u"4.7 Ω"},
      {47, u"Ω", u"47 Ω"},
      {470, u"Ω", u"470 Ω"},
      {1e12, u"Ω", u"1 TΩ"},
      {1e-3, u"Ω", u"1 mΩ"},
      {0.033, u"Ω", u"33 mΩ"},
      {2.5e-6, u"V", u"2.5 \u00B5V"},
      {0.5, u"V", u"500 mV"},
      {-12, u"V", u"-12 V"},
      {-4.7e-8, u"V", u"-47 nV"},
      {100e6, u"Ω", u"100 MΩ"},
      {1.5e9, u"Ω", u"1.5 GΩ"},
      {1.0 / 3, u"V", u"333.333333333333 mV"},
      {2.0 / 3 * 1e6, u"Ω", u"666.666666666667 kΩ"},
      {3300, u"", u"3.3 k"},
      {4.7, u"", u"4.7"},
      {0.0, u"Ω", u"0 Ω"},
      {-0.0, u"V", u"0 V"},
      {0.0, u"", u"0"},
      // The prefix goes by the value as rounded to 15 digits.
      {999.999999999999, u"Ω", u"999.999999999999 Ω"},
      {999.9999999999999, u"Ω", u"1 kΩ"},
      {1000, u"Ω", u"1 kΩ"},
      {999999999999999.0, u"Ω", u"999.999999999999 TΩ"},
      {1e-12, u"Ω", u"1 pΩ"},
      {9.99999999999999e-13, u"Ω", u"9.99999999999999e-13 Ω"},
      {9.999999999999999e-13, u"Ω", u"1 pΩ"},
      // Beyond pico and tera, the number as a field shows it.
      {1e15, u"Ω", u"1e+15 Ω"},
      {999999999999999.9, u"Ω", u"1e+15 Ω"},
      {-2.5e-15, u"V", u"-2.5e-15 V"},
      {DBL_MAX, u"Ω", u"1.7976931348623157e+308 Ω"},
      {std::numeric_limits<double>::denorm_min(), u"", u"4.94065645841247e-324"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EngineeringForm(c.value, c.unit), c.text) << c.value;
  }
}

// Fewer digits, as a tooltip shows a computed figure: rounded from the
// exact double, trailing zeros dropped, the prefix from the rounded value.
TEST(EngineeringForm, FewerDigits) {
  const struct {
    double value;
    int digits;
    std::u16string text;
  } cases[] = {
      {12.209999999999999, 5, u"12.21 V"},
      {3.243243243243243, 5, u"3.2432 V"},
      {0.00036253776435045317, 5, u"362.54 \u00B5V"},
      {999.996, 5, u"1 kV"},
      {999.994, 5, u"999.99 V"},
      {0.0012345, 4, u"1.234 mV"},  // the double lies just below 1.2345e-3
      {-3.3000000000000003, 5, u"-3.3 V"},
      {1.25e15, 5, u"1.25e+15 V"},
      {DBL_MAX, 5, u"1.7976931348623157e+308 V"},  // 1.7977e308 would not read back
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EngineeringForm(c.value, u"V", c.digits), c.text) << c.value << " " << c.digits;
  }
}

// The text reads as the number WriteFieldValue writes for the value; a
// value read from such a field is read back exactly.
void ExpectReadsLikeAFieldValue(double x) {
  const double field_value = ReadFieldValue(WriteFieldValue(x));
  for (const std::u16string_view unit : {u"Ω", u"V", u""}) {
    const std::u16string text = EngineeringForm(x, unit);
    ASSERT_EQ(ReadFieldValue(text), field_value) << x;
    ASSERT_EQ(ReadFieldValue(EngineeringForm(field_value, unit)), field_value) << x;
  }
}

TEST(EngineeringForm, ReadsBackAsTheFieldValue) {
  for (const double x :
       {3197.27891156463, 1.0 / 3, 2.0 / 3, 0.1 + 0.2, 999.9999999999999, 999.999999999999, 1e-12,
        9.999999999999999e-13, 1e15, 999999999999999.9, DBL_MAX, -DBL_MAX, DBL_MIN,
        std::numeric_limits<double>::denorm_min(), -4.7e-8, 0.0, -0.0}) {
    ExpectReadsLikeAFieldValue(x);
  }
}

// Random doubles of any sign and magnitude, most within the prefixes.
TEST(EngineeringForm, RandomValuesReadBackAsTheFieldValue) {
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> exponent(-16.0, 18.0);
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int n = 0; n < 50000; ++n) {
    const double magnitude = std::pow(10.0, exponent(random));
    ExpectReadsLikeAFieldValue(n % 2 == 0 ? magnitude : -magnitude);
    const double any = std::bit_cast<double>(bits(random));
    if (std::isfinite(any)) ExpectReadsLikeAFieldValue(any);
  }
}

}  // namespace
}  // namespace rescalc
