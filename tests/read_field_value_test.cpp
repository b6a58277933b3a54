#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <system_error>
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

// The double nearest the number meant, exactly; a unit fits a field of
// its kind, and any unit fits when no kind is asked for.
TEST_P(ReadsNumber, ToItsValue) {
  const std::u16string text = GetParam().text;
  const std::u16string before = text;
  EXPECT_EQ(ReadFieldValue(text), GetParam().expected);
  EXPECT_EQ(text, before);
}

INSTANTIATE_TEST_SUITE_P(
    Plain, ReadsNumber,
    testing::Values(ReadCase{u"6", 6}, ReadCase{u"-6", -6}, ReadCase{u"+6", 6},
                    ReadCase{u"1.25", 1.25}, ReadCase{u".5", 0.5}, ReadCase{u"5.", 5},
                    ReadCase{u"1e3", 1000}, ReadCase{u"2.5E-6", 2.5e-6}, ReadCase{u"  7 \t", 7},
                    ReadCase{u"\u30008\u3000", 8}, ReadCase{u"0e999", 0},
                    ReadCase{u"4.94065645841247e-324", 4.94065645841247e-324}));

INSTANTIATE_TEST_SUITE_P(WideForms, ReadsNumber,
                         testing::Values(ReadCase{u"１２。５", 12.5}, ReadCase{u"−3", -3},
                                         ReadCase{u"－３", -3}, ReadCase{u"４ｋ７", 4700},
                                         ReadCase{u"１Ｅ３", 1000}));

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

// "meg" in any case is mega, after a whole number, with blanks and units
// as after any multiplier.
INSTANTIATE_TEST_SUITE_P(Meg, ReadsNumber,
                         testing::Values(ReadCase{u"2.2meg", 2200000}, ReadCase{u"2.2MEG", 2200000},
                                         ReadCase{u"2.2Meg", 2200000}, ReadCase{u"2.2mEg", 2200000},
                                         ReadCase{u"2.2 meg ohm", 2200000},
                                         ReadCase{u"2.2megΩ", 2200000},
                                         ReadCase{u"2.2 MEG Ω", 2200000},
                                         ReadCase{u"4.7megohms", 4700000}, ReadCase{u"1megV", 1e6},
                                         ReadCase{u"1e3meg", 1e9}, ReadCase{u"-0.5meg", -500000},
                                         ReadCase{u"3meg欧", 3e6},
                                         ReadCase{u"２．２ｍｅｇ", 2200000}));

INSTANTIATE_TEST_SUITE_P(
    LetterAsDecimalPoint, ReadsNumber,
    testing::Values(ReadCase{u"4k7", 4700}, ReadCase{u"4R7", 4.7}, ReadCase{u"0R1", 0.1},
                    ReadCase{u"2M2", 2200000}, ReadCase{u"3V3", 3.3}, ReadCase{u"-4k7", -4700},
                    ReadCase{u"4k7Ω", 4700}, ReadCase{u"1m5", 0.0015},
                    // A leading R is the decimal point, as on resistor markings.
                    ReadCase{u"R47", 0.47}, ReadCase{u"R1", 0.1}, ReadCase{u"r1", 0.1},
                    ReadCase{u"-R47", -0.47}, ReadCase{u"Ｒ４７", 0.47}));

// Blanks of any kind between the number, the multiplier and the unit.
INSTANTIATE_TEST_SUITE_P(BlanksBetweenParts, ReadsNumber,
                         testing::Values(ReadCase{u"1k Ω", 1000}, ReadCase{u"10 k Ω", 10000},
                                         ReadCase{u"1.5k Ω", 1500}, ReadCase{u"4.7 K ohms", 4700},
                                         ReadCase{u"4k7 Ω", 4700},
                                         ReadCase{u"10\u00A0k\u00A0Ω", 10000},
                                         ReadCase{u"10\u3000k\u3000Ω", 10000},
                                         ReadCase{u"2.5e-3 \t V", 0.0025}, ReadCase{u"3.3 伏", 3.3},
                                         ReadCase{u"4.7 千 欧", 4700}));

INSTANTIATE_TEST_SUITE_P(ChineseUnitWords, ReadsNumber,
                         testing::Values(ReadCase{u"4.7千欧", 4700}, ReadCase{u"3.3伏", 3.3},
                                         ReadCase{u"250毫伏", 0.25}, ReadCase{u"10欧", 10},
                                         ReadCase{u"10欧姆", 10}, ReadCase{u"2兆欧", 2e6},
                                         ReadCase{u"15毫欧", 0.015}, ReadCase{u"5伏特", 5},
                                         ReadCase{u"1.5千伏", 1500}, ReadCase{u"47微伏", 4.7e-5},
                                         ReadCase{u"4k7欧", 4700}, ReadCase{u"100 m伏", 0.1},
                                         ReadCase{u"１２千欧", 12000}));

// Multipliers scale the decimal text itself, so the result is the double
// nearest the number meant, not a product that rounds twice.
// `text` is refused as not a number, its detail telling why.
void ExpectNotANumber(std::u16string_view text, FieldValueError::Detail detail) {
  const std::string name(text.begin(), text.end());
  try {
    (void)ReadFieldValue(text);
    ADD_FAILURE() << "accepted " << name;
  } catch (const FieldValueError& error) {
    EXPECT_EQ(error.reason(), FieldValueError::Reason::NotANumber) << name;
    EXPECT_EQ(error.detail(), detail) << name;
  }
}

TEST(ReadFieldValue, MultiplierIsExactDecimalScaling) {
  EXPECT_EQ(ReadFieldValue(u"4k7"), 4700.0);
  EXPECT_EQ(ReadFieldValue(u"0.3k"), 300.0);
  EXPECT_EQ(ReadFieldValue(u"1.1m"), 0.0011);
}

// Letters, ideographs and other numerals hold no decimal digit.
TEST(ReadFieldValue, TextWithoutDigitIsTheUnknown) {
  for (const std::u16string text :
       {u"", u"   ", u"abc", u"-", u".", u"inf", u"nan", u"k", u"Ω", u"\u3000", u"\xD800", u"五",
        u"½", u"Ⅻ", u"R", u"千欧", u"\xD835"}) {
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
        u"4.7k2", u"4 k7", u"5mm", u"- 5", u"5F", u"1.2.3", u"4R7V", u"١٢3",
        // Blanks only between the parts, never inside the number.
        u"1 000", u"1 .5", u"1. 5", u"1e 3", u"4 k 7", u"R 47", u"R4.7", u"R47Ω", u"0R47R",
        // "meg" only whole, once, after a whole number; "m" and "M" as
        // before when no "eg" follows.
        u"2.2me", u"2.2mega", u"2.2megs", u"2.2megmeg", u"2.2m eg", u"2.2 me g", u"2.2mg", u"2.2Me",
        u"2meg2", u"4k7meg", u"R47meg", u"2.2kmeg", u"2.2megk", u"meg5",
        // A Chinese multiplier only before a Chinese unit word.
        u"4.7千", u"4.7千Ω", u"4.7千k", u"5伏伏", u"5欧姆姆", u"5 V 欧",
        // Decimal digits of other scripts: a number, but not one read here.
        u"١٢", u"٣.٥", u"१०", u"\U0001D7D9\U0001D7DA", u"12١"}) {
    cases.emplace_back(text, Reason::NotANumber);
  }
  for (const char16_t* text :
       {u"1e999", u"-1e999", u"1e-999", u"1e308k", u"1e-320p", u"1e99999999999999999999"}) {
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

// A Chinese multiplier without a Chinese unit word after it is told apart
// from the other texts that are not numbers, so that the message can say
// what is missing; a unit word that is there but repeated, or a text that
// goes on after one, is not that case.
TEST(ReadFieldValue, TellsAChineseMultiplierWithoutItsUnitWord) {
  using Detail = FieldValueError::Detail;
  const struct {
    std::u16string_view text;
    Detail detail;
  } cases[] = {
      {u"4.7千", Detail::ChineseMultiplierAlone},
      {u"4.7千 ", Detail::ChineseMultiplierAlone},
      {u"4.7千Ω", Detail::ChineseMultiplierAlone},
      {u"4.7 千 k", Detail::ChineseMultiplierAlone},
      {u"250毫", Detail::ChineseMultiplierAlone},
      {u"1兆V", Detail::ChineseMultiplierAlone},
      {u"47微", Detail::ChineseMultiplierAlone},
      {u"4千7", Detail::ChineseMultiplierAlone},
      {u"4.7千欧x", Detail::None},
      {u"5伏伏", Detail::None},
      {u"4.7k千欧", Detail::None},
      {u"12abc", Detail::None},
  };
  for (const auto& [text, detail] : cases) ExpectNotANumber(text, detail);
}

// A comma for the decimal point, ASCII or full-width, and blanks between
// digits are told apart when mending them makes the text read: each comma
// between two digits as a point, or each run of blanks between two digits
// taken out. Any other text keeps no detail, and the reason stays the same.
TEST(ReadFieldValue, TellsADecimalCommaAndBlanksInTheNumber) {
  using Detail = FieldValueError::Detail;
  const struct {
    std::u16string_view text;
    Detail detail;
  } cases[] = {
      {u"4,7k", Detail::DecimalComma},
      {u"1,5", Detail::DecimalComma},
      {u"-0,47 V", Detail::DecimalComma},
      {u"4，7", Detail::DecimalComma},
      {u"４，７ｋ", Detail::DecimalComma},
      {u" 2,2meg ", Detail::DecimalComma},
      {u"1,000", Detail::DecimalComma},
      {u"1,5e3", Detail::DecimalComma},
      {u"1 000", Detail::BlankInNumber},
      {u"1\u3000000", Detail::BlankInNumber},
      {u"1 000 000 Ω", Detail::BlankInNumber},
      {u"1 \t\u00A0000k", Detail::BlankInNumber},
      {u"１ ０００", Detail::BlankInNumber},
      {u"4.7 5", Detail::BlankInNumber},
      // Nothing to mend, or a mend that does not make a number.
      {u"1,000,000", Detail::None},
      {u"4,k7", Detail::None},
      {u",5", Detail::None},
      {u"5,", Detail::None},
      {u"4、7", Detail::None},
      {u"1,5x", Detail::None},
      {u"1,5千", Detail::None},
      {u"1 000,5", Detail::None},
      {u"1e 3", Detail::None},
      {u"4 k7", Detail::None},
      {u"1 000x", Detail::None},
      {u"1.2.3", Detail::None},
  };
  for (const auto& [text, detail] : cases) ExpectNotANumber(text, detail);
}

// A unit of the wrong kind for the field: volts in a resistance, ohms in a
// voltage. The same texts read when no kind is asked for.
TEST(ReadFieldValue, RefusesAUnitOfTheOtherKind) {
  const struct {
    std::u16string text;
    Quantity refused_in;
  } cases[] = {
      {u"3V3", Quantity::Resistance},     {u"5V", Quantity::Resistance},
      {u"5 v", Quantity::Resistance},     {u"250毫伏", Quantity::Resistance},
      {u"3.3伏特", Quantity::Resistance}, {u"100mV", Quantity::Resistance},
      {u"4R7", Quantity::Voltage},        {u"R47", Quantity::Voltage},
      {u"10 kΩ", Quantity::Voltage},      {u"10kΩ", Quantity::Voltage},
      {u"470r", Quantity::Voltage},       {u"2 ohms", Quantity::Voltage},
      {u"4.7千欧", Quantity::Voltage},    {u"1欧姆", Quantity::Voltage},
      {u"2.2megV", Quantity::Resistance}, {u"2.2 meg ohm", Quantity::Voltage},
  };
  for (const auto& [text, refused_in] : cases) {
    const std::string name(text.begin(), text.end());
    const Quantity fits = refused_in == Quantity::Voltage ? Quantity::Resistance
                                                          : Quantity::Voltage;
    try {
      (void)ReadFieldValue(text, refused_in);
      ADD_FAILURE() << "accepted " << name;
    } catch (const FieldValueError& error) {
      EXPECT_EQ(error.reason(), FieldValueError::Reason::WrongUnit) << name;
    }
    EXPECT_EQ(ReadFieldValue(text, fits), ReadFieldValue(text)) << name;
  }
  // A bare multiplier, or no unit at all, fits either kind.
  for (const Quantity quantity : {Quantity::Resistance, Quantity::Voltage}) {
    EXPECT_EQ(ReadFieldValue(u"4k7", quantity), 4700);
    EXPECT_EQ(ReadFieldValue(u"250m", quantity), 0.25);
    EXPECT_EQ(ReadFieldValue(u"2.2meg", quantity), 2200000);
    EXPECT_EQ(ReadFieldValue(u"1.25", quantity), 1.25);
    EXPECT_EQ(ReadFieldValue(u"", quantity), 0);
  }
}

TEST(ReadFieldValue, EachFieldHoldsItsKind) {
  for (const Field field : kAllFields) {
    const bool voltage = field == Field::Text6 || field == Field::Text7;
    EXPECT_EQ(QuantityOf(field), voltage ? Quantity::Voltage : Quantity::Resistance);
  }
}

TEST(ContainsDigit, AnyScriptAndPlaneButNoOtherNumeral) {
  for (const std::u16string text :
       {u"0", u"x9", u"５", u"٣", u"৫", u"๙", u"\U0001D7CE", u"\U0001FBF9", u"꧐"}) {
    EXPECT_TRUE(ContainsDigit(text)) << text.size();
  }
  for (const std::u16string text : {u"", u"/", u":", u"五", u"½", u"²", u"Ⅻ", u"\xD835", u"\xDFCE",
                                    u"\U0001D7CD", u"\U0001D800"}) {
    EXPECT_FALSE(ContainsDigit(text)) << text.size();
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

// Short decimals are converted with one exact multiplication or division,
// longer ones by std::from_chars: either way the result is the double
// std::from_chars gives for the same text, to the bit, and a text
// from_chars does not take whole is refused.
TEST(ReadFieldValue, AgreesWithFromCharsToTheBit) {
  std::mt19937 random(7);
  const std::string alphabet = "0123456789012345678901234567890123456789.-e";
  for (int i = 0; i < 20000; ++i) {
    std::string ascii(1 + random() % 24, '0');
    for (char& c : ascii) c = alphabet[random() % alphabet.size()];
    const std::u16string text(ascii.begin(), ascii.end());
    double expected = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), expected);
    const bool whole = end == ascii.data() + ascii.size();
    if (ascii.find_first_of("0123456789") == std::string::npos) {
      EXPECT_EQ(ReadFieldValue(text), 0.0) << ascii;  // no number: the unknown
      continue;
    }
    try {
      const double value = ReadFieldValue(text);
      ASSERT_TRUE(whole && error == std::errc()) << ascii;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected))
          << ascii;
    } catch (const FieldValueError& refused) {
      // Out of range as from_chars finds it, or not a number it reads
      // whole ("-", "1e", "1-2"), or no number at all.
      if (refused.reason() == FieldValueError::Reason::OutOfRange) {
        EXPECT_EQ(error, std::errc::result_out_of_range) << ascii;
      } else {
        EXPECT_TRUE(!whole || error != std::errc()) << ascii;
      }
    }
  }
}

}  // namespace
}  // namespace rescalc
