#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "calc/field_value.h"
#include "calc/standard_values.h"

namespace rescalc {
namespace {

TEST(WriteStandardValue, AsPrintedOnParts) {
  const struct {
    double value;
    std::u16string text;
  } cases[] = {
      {470, u"470"},
      {0.47, u"0.47"},
      {9.1, u"9.1"},
      {0.001, u"0.001"},
      {0.0976, u"0.0976"},
      {999, u"999"},
      {1000, u"1k"},
      {9100, u"9.1k"},
      {24000, u"24k"},
      {13700, u"13.7k"},
      {100000, u"100k"},
      {1e6, u"1M"},
      {4.99e6, u"4.99M"},
      {2.2e9, u"2.2G"},
      {1e12, u"1T"},
      {999e12, u"999T"},
      {-4700, u"-4.7k"},
      {0.0, u"0"},
      {-0.0, u"0"},
      // A value that is no standard value takes all the digits it needs.
      {26353.149955634428, u"26.353149955634428k"},
      // Past the prefixes, and below 10^-5, as WriteFieldValue writes them.
      {1e15, u"1e+15"},
      {2.5e-6, u"2.5e-06"},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteStandardValue(c.value), c.text) << c.value;
}

// Every standard value of every series (all of them lie in E192 or E24)
// reads back as the same double, with one to three digits before the
// point or the prefix.
TEST(WriteStandardValue, EveryStandardValueReadsBack) {
  for (const double value : StandardValuesBetween(0, 2e12, Stocked(StandardSeries::E192))) {
    const std::u16string text = WriteStandardValue(value);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ReadFieldValue(text)),
              std::bit_cast<std::uint64_t>(value))
        << value;
    const std::size_t integer_digits = std::min(text.find_first_not_of(u"0123456789"), text.size());
    EXPECT_GE(integer_digits, 1U) << value;
    EXPECT_LE(integer_digits, 3U) << value;
    const bool prefixed = text.find_first_of(u"kMGT") != std::u16string::npos;
    EXPECT_EQ(prefixed, value >= 1000) << value;
  }
}

TEST(WriteStandardValue, RefusesAValueThatIsNotFinite) {
  for (const double x :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_THROW((void)WriteStandardValue(x), std::invalid_argument) << x;
  }
}

}  // namespace
}  // namespace rescalc
