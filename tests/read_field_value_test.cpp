#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/field_value.h"

namespace rescalc {
namespace {

struct ReadCase {
  std::u16string text;
  double expected;
  friend void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << std::string(c.text.begin(), c.text.end());
  }
};

class ReadsNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsNumber, ToItsValue) {
  const std::u16string text = GetParam().text;
  const std::u16string before = text;
  EXPECT_DOUBLE_EQ(ReadFieldValue(text), GetParam().expected);
  EXPECT_EQ(text, before);
}

INSTANTIATE_TEST_SUITE_P(
    Plain, ReadsNumber,
    testing::Values(ReadCase{u"6", 6}, ReadCase{u"-6", -6}, ReadCase{u"+6", 6},
                    ReadCase{u"1.25", 1.25}, ReadCase{u".5", 0.5}, ReadCase{u"5.", 5},
                    ReadCase{u"1e3", 1000}, ReadCase{u"2.5E-6", 2.5e-6},
                    ReadCase{u"  7 \t", 7}, ReadCase{u"\u30008\u3000", 8},
                    ReadCase{u"0e999", 0}, ReadCase{u"4.94065645841247e-324", 4.94065645841247e-324}));

INSTANTIATE_TEST_SUITE_P(
    WideForms, ReadsNumber,
    testing::Values(ReadCase{u"１２。５", 12.5}, ReadCase{u"−3", -3}, ReadCase{u"－３", -3},
                    ReadCase{u"４ｋ７", 4700}, ReadCase{u"１Ｅ３", 1000}));

INSTANTIATE_TEST_SUITE_P(
    MultipliersAndUnits, ReadsNumber,
    testing::Values(ReadCase{u"1p", 1e-12}, ReadCase{u"1n", 1e-9}, ReadCase{u"1u", 1e-6},
                    ReadCase{u"1µ", 1e-6}, ReadCase{u"1μ", 1e-6}, ReadCase{u"1m", 1e-3},
                    ReadCase{u"1k", 1e3}, ReadCase{u"1K", 1e3}, ReadCase{u"1M", 1e6},
                    ReadCase{u"1G", 1e9}, ReadCase{u"1T", 1e12}, ReadCase{u"10 kΩ", 10000},
                    ReadCase{u"10kΩ", 10000}, ReadCase{u"3 Ω", 3}, ReadCase{u"470R", 470},
                    ReadCase{u"100mV", 0.1}, ReadCase{u"5v", 5}, ReadCase{u"5 ohm", 5},
                    ReadCase{u"5 OHMS", 5}, ReadCase{u"2 kohm", 2000}, ReadCase{u"1e3k", 1e6},
                    ReadCase{u"1.5e-3 M", 1500}));

INSTANTIATE_TEST_SUITE_P(
    LetterAsDecimalPoint, ReadsNumber,
    testing::Values(ReadCase{u"4k7", 4700}, ReadCase{u"4R7", 4.7}, ReadCase{u"0R1", 0.1},
                    ReadCase{u"2M2", 2200000}, ReadCase{u"3V3", 3.3}, ReadCase{u"-4k7", -4700},
                    ReadCase{u"4k7Ω", 4700}, ReadCase{u"1m5", 0.0015}));

// Multipliers scale the decimal text itself, so the result is the double
// nearest the number meant, not a product that rounds twice.
TEST(ReadFieldValue, MultiplierIsExactDecimalScaling) {
  EXPECT_EQ(ReadFieldValue(u"4k7"), 4700.0);
  EXPECT_EQ(ReadFieldValue(u"0.3k"), 300.0);
  EXPECT_EQ(ReadFieldValue(u"1.1m"), 0.0011);
}

TEST(ReadFieldValue, TextWithoutDigitIsTheUnknown) {
  for (const std::u16string text : {u"", u"   ", u"abc", u"-", u".", u"inf", u"nan", u"k", u"Ω",
                                    u"\u3000", u"\xD800"}) {
    EXPECT_EQ(ReadFieldValue(text), 0.0) << std::string(text.begin(), text.end());
  }
}

TEST(ReadFieldValue, ZeroInAnyFormIsTheUnknown) {
  for (const std::u16string text : {u"0", u"0.0", u"-0", u"0k", u"0R0", u"0e999"}) {
    EXPECT_TRUE(IsUnknown(ReadFieldValue(text)));
  }
}

// A text with a digit that is not a number of the accepted form is never
// cut short to the number it starts with; one a double cannot hold is out
// of range.
TEST(ReadFieldValue, RefusesWithReason) {
  using Reason = FieldValueError::Reason;
  std::vector<std::pair<std::u16string, Reason>> cases;
  for (const char16_t* text :
       {u"12abc", u"1,5", u"1 000", u"0x10", u"--5", u"1e", u"1e+", u"4k7k", u"4k7e3", u"k5",
        u"4.7k2", u"4 k7", u"5mm", u"10 k Ω", u"- 5", u"5F", u"1.2.3", u"4R7V", u"١٢3"}) {
    cases.emplace_back(text, Reason::NotANumber);
  }
  for (const char16_t* text : {u"1e999", u"-1e999", u"1e-999", u"1e308k", u"1e-320p",
                               u"1e99999999999999999999"}) {
    cases.emplace_back(text, Reason::OutOfRange);
  }
  for (const auto& [text, reason] : cases) {
    try {
      (void)ReadFieldValue(text);
      ADD_FAILURE() << "accepted " << std::string(text.begin(), text.end());
    } catch (const FieldValueError& error) {
      EXPECT_EQ(error.reason(), reason) << std::string(text.begin(), text.end());
    }
  }
}

TEST(IsUnknown, OnlyZeroOfEitherSign) {
  EXPECT_TRUE(IsUnknown(0.0));
  EXPECT_TRUE(IsUnknown(-0.0));
  EXPECT_FALSE(IsUnknown(4.9406564584124654e-324));
  EXPECT_FALSE(IsUnknown(-1e-300));
}

}  // namespace
}  // namespace rescalc

namespace rescalc {
namespace {

// Plain ASCII decimals take a short road; a leading blank sends the same
// number through the full grammar, and both must agree to the bit, or
// fail for the same reason.
TEST(ReadFieldValue, PlainDecimalsReadAlikeOnEitherRoad) {
  std::mt19937 random(7);
  const std::u16string alphabet = u"0123456789.-+eE";
  for (int i = 0; i < 20000; ++i) {
    std::u16string text(1 + random() % 12, u'0');
    for (char16_t& c : text) c = alphabet[random() % alphabet.size()];
    const auto outcome = [](const std::u16string& t) -> std::pair<double, int> {
      try {
        return {ReadFieldValue(t), -1};
      } catch (const FieldValueError& error) {
        return {0.0, static_cast<int>(error.reason())};
      }
    };
    const auto direct = outcome(text);
    const auto full = outcome(u" " + text);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(direct.first), std::bit_cast<std::uint64_t>(full.first))
        << std::string(text.begin(), text.end());
    EXPECT_EQ(direct.second, full.second) << std::string(text.begin(), text.end());
  }
}

}  // namespace
}  // namespace rescalc
