#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>

#include "calc/field_value.h"
#include "tests/test_support.h"

// Each member of each character class the field grammar accepts, once,
// and the code points just outside each range; the limits of the short
// conversion road, inside and out.
namespace rescalc {
namespace {

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The reason ReadFieldValue refuses `text` with, or nullopt if it reads it.
std::optional<FieldValueError::Reason> RefusalOf(std::u16string_view text) {
  try {
    (void)ReadFieldValue(text);
    return std::nullopt;
  } catch (const FieldValueError& error) {
    return error.reason();
  }
}

// The detail of the refusal of `text`, which must not be a number.
FieldValueError::Detail DetailOf(std::u16string_view text) {
  try {
    (void)ReadFieldValue(text);
    ADD_FAILURE() << "accepted a text of " << text.size() << " characters";
  } catch (const FieldValueError& error) {
    EXPECT_EQ(error.reason(), FieldValueError::Reason::NotANumber);
    return error.detail();
  }
  return FieldValueError::Detail::None;
}

struct BlankCase {
  const char* name;
  char16_t blank;
  friend void PrintTo(const BlankCase& c, std::ostream* os) { *os << c.name; }
};

class Blank : public testing::TestWithParam<BlankCase> {};

// Around the text, between the number and the multiplier, between the
// multiplier and the unit (a letter or a Chinese word), and after a
// multiplier that stands for the decimal point.
TEST_P(Blank, StandsAroundAndBetweenTheParts) {
  const std::u16string b(1, GetParam().blank);
  EXPECT_EQ(ReadFieldValue(b + u"10" + b + u"k" + b + u"Ω" + b), 10000);
  EXPECT_EQ(ReadFieldValue(b + u"4.7" + b + u"千" + b + u"欧" + b), 4700);
  EXPECT_EQ(ReadFieldValue(b + u"4k7" + b + u"Ω"), 4700);
  EXPECT_EQ(ReadFieldValue(u"3" + b + u"V" + b), 3);
}

// Between two digits a blank is refused, and told apart for its message.
TEST_P(Blank, BetweenDigitsIsToldApart) {
  const std::u16string b(1, GetParam().blank);
  EXPECT_EQ(DetailOf(u"1" + b + u"000"), FieldValueError::Detail::BlankInNumber);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBlank, Blank,
    testing::Values(BlankCase{"Space", u' '}, BlankCase{"Tab", u'\t'}, BlankCase{"LineFeed", u'\n'},
                    BlankCase{"LineTabulation", u'\v'}, BlankCase{"FormFeed", u'\f'},
                    BlankCase{"CarriageReturn", u'\r'}, BlankCase{"NoBreakSpace", u'\u00A0'},
                    BlankCase{"EnQuad", u'\u2000'}, BlankCase{"EmQuad", u'\u2001'},
                    BlankCase{"EnSpace", u'\u2002'}, BlankCase{"EmSpace", u'\u2003'},
                    BlankCase{"ThreePerEmSpace", u'\u2004'}, BlankCase{"FourPerEmSpace", u'\u2005'},
                    BlankCase{"SixPerEmSpace", u'\u2006'}, BlankCase{"FigureSpace", u'\u2007'},
                    BlankCase{"PunctuationSpace", u'\u2008'}, BlankCase{"ThinSpace", u'\u2009'},
                    BlankCase{"HairSpace", u'\u200A'}, BlankCase{"NarrowNoBreakSpace", u'\u202F'},
                    BlankCase{"MediumMathematicalSpace", u'\u205F'},
                    BlankCase{"IdeographicSpace", u'\u3000'},
                    BlankCase{"ZeroWidthNoBreakSpace", u'\uFEFF'}),
    kCaseName);

class NotBlank : public testing::TestWithParam<BlankCase> {};

// The code points beside each range of blanks are no blank: a text with
// one between its parts, or before it, is refused.
TEST_P(NotBlank, IsRefusedBetweenOrAroundTheParts) {
  const std::u16string c(1, GetParam().blank);
  EXPECT_EQ(RefusalOf(u"10" + c + u"k"), FieldValueError::Reason::NotANumber);
  EXPECT_EQ(RefusalOf(c + u"10"), FieldValueError::Reason::NotANumber);
}

TEST_P(NotBlank, BetweenDigitsIsNoBlankInTheNumber) {
  const std::u16string c(1, GetParam().blank);
  EXPECT_EQ(DetailOf(u"1" + c + u"000"), FieldValueError::Detail::None);
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, NotBlank,
    testing::Values(BlankCase{"Backspace", u'\b'}, BlankCase{"ShiftOut", u'\x0E'},
                    BlankCase{"UnitSeparator", u'\x1F'}, BlankCase{"NextLine", u'\u0085'},
                    BlankCase{"ApplicationProgramCommand", u'\u009F'},
                    BlankCase{"InvertedExclamationMark", u'\u00A1'},
                    BlankCase{"OghamSpaceMark", u'\u1680'}, BlankCase{"BeforeEnQuad", u'\u1FFF'},
                    BlankCase{"ZeroWidthSpace", u'\u200B'}, BlankCase{"LineSeparator", u'\u2028'},
                    BlankCase{"RightToLeftOverride", u'\u202E'},
                    BlankCase{"PerMilleSign", u'\u2030'}, BlankCase{"FourDotMark", u'\u205E'},
                    BlankCase{"WordJoiner", u'\u2060'},
                    BlankCase{"BeforeIdeographicSpace", u'\u2FFF'},
                    BlankCase{"IdeographicComma", u'\u3001'},
                    BlankCase{"BeforeZeroWidthNoBreakSpace", u'\uFEFE'},
                    BlankCase{"AfterZeroWidthNoBreakSpace", u'\uFF00'},
                    BlankCase{"FullwidthExclamationMark", u'\uFF01'}),
    kCaseName);

struct WideCase {
  const char* name;
  std::u16string text;
  double value;
  friend void PrintTo(const WideCase& c, std::ostream* os) { *os << c.name; }
};

class WideForm : public testing::TestWithParam<WideCase> {};

TEST_P(WideForm, ReadsAsItsAsciiTwin) {
  EXPECT_EQ(Bits(ReadFieldValue(GetParam().text)), Bits(GetParam().value));
}

// Every full-width digit alone, and each full-width sign, point and
// exponent letter in its place.
INSTANTIATE_TEST_SUITE_P(
    EveryMember, WideForm,
    testing::Values(
        WideCase{"Digit0", u"０", 0}, WideCase{"Digit1", u"１", 1}, WideCase{"Digit2", u"２", 2},
        WideCase{"Digit3", u"３", 3}, WideCase{"Digit4", u"４", 4}, WideCase{"Digit5", u"５", 5},
        WideCase{"Digit6", u"６", 6}, WideCase{"Digit7", u"７", 7}, WideCase{"Digit8", u"８", 8},
        WideCase{"Digit9", u"９", 9}, WideCase{"DigitsInFractionAndExponent", u"９．９ｅ９", 9.9e9},
        WideCase{"PlusSign", u"＋３", 3}, WideCase{"HyphenMinus", u"－３", -3},
        WideCase{"MinusSign", u"\u22123", -3}, WideCase{"FullStop", u"１２．５", 12.5},
        WideCase{"IdeographicFullStop", u"１２。５", 12.5},
        WideCase{"SmallExponent", u"１ｅ３", 1000}, WideCase{"CapitalExponent", u"１Ｅ３", 1000},
        WideCase{"ExponentPlusSign", u"２ｅ＋３", 2000},
        WideCase{"ExponentMinusSign", u"２ｅ－３", 0.002},
        WideCase{"MultiplierAndUnit", u"１ｋ５ Ｖ", 1500},
        WideCase{"OhmWord", u"１０ ｏｈｍｓ", 10}),
    kCaseName);

// The Greek capital omega and the ohm sign are the same unit, as a unit
// after the number and in place of the decimal point.
TEST(OhmSign, ReadsAsOmega) {
  for (const std::u16string_view omega : {u"\u03A9", u"\u2126"}) {
    const std::u16string o(omega);
    EXPECT_EQ(ReadFieldValue(u"10" + o, Quantity::Resistance), 10);
    EXPECT_EQ(ReadFieldValue(u"10 k" + o, Quantity::Resistance), 10000);
    EXPECT_EQ(ReadFieldValue(u"4" + o + u"7", Quantity::Resistance), 4.7);
    try {
      (void)ReadFieldValue(u"10" + o, Quantity::Voltage);
      ADD_FAILURE() << "an ohm unit accepted in a voltage field";
    } catch (const FieldValueError& error) {
      EXPECT_EQ(error.reason(), FieldValueError::Reason::WrongUnit);
    }
  }
}

// A leading R too long for the short road: the digits are read as the
// decimal fraction they write, not as a whole number.
TEST(LeadingR, OnTheLongRoad) {
  EXPECT_EQ(Bits(ReadFieldValue(u"R12345678901234567")), Bits(0.12345678901234567));
  EXPECT_EQ(Bits(ReadFieldValue(u"-r12345678901234567")), Bits(-0.12345678901234567));
}

struct LimitCase {
  const char* name;
  std::u16string text;
  const char* ascii;  // the same number as std::from_chars reads it
  friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class ShortRoadLimit : public testing::TestWithParam<LimitCase> {};

// The short road takes at most 2^53 for the digits and a power of ten
// from -22 to 22; a text just outside is converted the long way. Either
// way the double is the one std::from_chars gives. The rows just outside
// are chosen so that the short road, taken there, would round otherwise:
// 2^53 + 1 becomes 2^53 as a double, and 1e23 and 1e-23 are not exact.
TEST_P(ShortRoadLimit, AgreesWithFromChars) {
  const LimitCase& c = GetParam();
  const std::string ascii(c.ascii);
  double expected = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), expected);
  ASSERT_EQ(error, std::errc());
  ASSERT_EQ(end, ascii.data() + ascii.size());
  EXPECT_EQ(Bits(ReadFieldValue(c.text)), Bits(expected)) << ascii;
}

INSTANTIATE_TEST_SUITE_P(
    InsideAndOut, ShortRoadLimit,
    testing::Values(LimitCase{"DigitsAtTheLimit", u"900.7199254740992", "900.7199254740992"},
                    LimitCase{"DigitsOneOver", u"900.7199254740993", "900.7199254740993"},
                    LimitCase{"DigitsOneOverScaledUp", u"9007199254740993e1", "9007199254740993e1"},
                    LimitCase{"LeadingZerosUncounted", u"00000000000000000009007199254740992",
                              "9007199254740992"},
                    LimitCase{"NineteenDigits", u"1844674407370955162", "1844674407370955162"},
                    // 2^64 + 5: twenty digits that would wrap to 5 in 64 bits.
                    LimitCase{"TwentyDigits", u"18446744073709551621", "18446744073709551621"},
                    LimitCase{"LargestPower", u"3e22", "3e22"},
                    LimitCase{"PowerOneOver", u"3e23", "3e23"},
                    LimitCase{"SmallestPower", u"1e-22", "1e-22"},
                    LimitCase{"PowerOneUnder", u"1e-23", "1e-23"},
                    LimitCase{"FractionDigitsAtTheLimit", u"0.0000000000000000000001", "1e-22"},
                    LimitCase{"FractionDigitsOneOver", u"0.00000000000000000000001", "1e-23"},
                    LimitCase{"MultiplierOneOver", u"3e20k", "3e23"},
                    LimitCase{"MultiplierOneUnder", u"1e-11p", "1e-23"},
                    LimitCase{"LetterAsPointOneUnder", u"1p00000000001", "1.00000000001e-12"}),
    kCaseName);

}  // namespace
}  // namespace rescalc
