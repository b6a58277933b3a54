#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/text/field_tooltip.h"
#include "app/text/number_text.h"
#include "app/text/standard_value_text.h"
#include "calc/field.h"
#include "calc/standard_values.h"

namespace rescalc::text {
namespace {

using Entries = std::vector<StandardValueEntry>;

// The result of 4k7 ∥ 10k as the parallel calculation writes it.
constexpr std::u16string_view kResult = u"3197.27891156463";

// The fields with only `field` holding `text`.
FieldTexts Only(Field field, std::u16string_view text) {
  FieldTexts texts{};
  texts.at(FieldIndex(field)) = text;
  return texts;
}

std::optional<StandardValueMenu> StandardValueMenuFor(Field field, std::u16string_view text) {
  return text::StandardValueMenuFor(field, Only(field, text));
}

// What the tooltip says of the number, its lines joined.
std::u16string Figures(Field field, std::u16string_view text) {
  std::u16string joined;
  for (const std::u16string& line : FieldFigures(field, Only(field, text))) {
    if (!joined.empty()) joined += u'\n';
    joined += line;
  }
  return joined;
}

TEST(StandardValueMenu, ComputedResult) {
  const std::optional<StandardValueMenu> menu = StandardValueMenuFor(Field::Text3, kResult);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->section, (Entries{{StandardSeries::E24, u"E24：3.3 kΩ（+3.2%）", true},
                                    {StandardSeries::E96, u"E96：3.16 kΩ（−1.2%）", true}}));
  EXPECT_EQ(menu->others, (Entries{{StandardSeries::E6, u"E6：3.3 kΩ（+3.2%）", true},
                                   {StandardSeries::E12, u"E12：3.3 kΩ（+3.2%）", true},
                                   {StandardSeries::E48, u"E48：3.16 kΩ（−1.2%）", true},
                                   {StandardSeries::E192, u"E192：3.2 kΩ（+0.085%）", true}}));
}

TEST(StandardValueMenu, AStandardValueDeviatesByNothing) {
  const std::optional<StandardValueMenu> menu = StandardValueMenuFor(Field::Text4, u"4k7");
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->section, (Entries{{StandardSeries::E24, u"E24：4.7 kΩ（精确）", true},
                                    {StandardSeries::E96, u"E96：4.75 kΩ（+1.1%）", true}}));
  EXPECT_EQ(StandardValueMenuFor(Field::Text5, u"0.0335")->section.front().label,
            u"E24：33 mΩ（−1.5%）");
}

TEST(StandardValueMenu, VoltagesHaveNone) {
  EXPECT_FALSE(StandardValueMenuFor(Field::Text6, u"12"));
  EXPECT_FALSE(StandardValueMenuFor(Field::Text7, u"3V3"));
}

// Every resistance field has the section; without a number that has
// standard values its entries name their series only, greyed out.
TEST(StandardValueMenu, NothingToReplaceGreysTheEntriesOut) {
  const StandardValueMenu greyed{
      {{StandardSeries::E24, u"E24", false}, {StandardSeries::E96, u"E96", false}},
      {{StandardSeries::E6, u"E6", false},
       {StandardSeries::E12, u"E12", false},
       {StandardSeries::E48, u"E48", false},
       {StandardSeries::E192, u"E192", false}}};
  for (const Field field : {Field::Text1, Field::Text2, Field::Text3, Field::Text4, Field::Text5}) {
    for (const std::u16string_view text :
         {u"", u"0", u"-3k3", u"3k3k", u"1e999", u"2T", u"1u", u"5V"}) {
      EXPECT_EQ(StandardValueMenuFor(field, text), greyed) << FieldIndex(field);
    }
  }
}

// Two significant digits of the deviation itself, rounded once from its
// exact double; "精确" when both values are written alike.
TEST(DeviationText, TwoSignificantDigits) {
  const struct {
    double got, target;
    std::u16string text;
  } cases[] = {
      {3300, 3197.27891156463, u"+3.2%"},
      {3160, 3197.27891156463, u"−1.2%"},
      {3200, 3197.27891156463, u"+0.085%"},
      {3.299093655589124, 3.3, u"−0.027%"},
      {12.003296703296703, 12, u"+0.027%"},
      {3200.2173440556403, 3200, u"+0.0068%"},
      {2.9774436090225564, 3.3, u"−9.8%"},
      // A negative target: the tap moved towards zero.
      {-3.299093655589124, -3.3, u"−0.027%"},
      // 0.0995 is a little less as a double: 9.9, not 10.
      {1.0995, 1, u"+9.9%"},
      // 0.00125 rounds up, 0.125 (its percentage) down: one rounding only.
      {1001.25, 1000, u"+0.13%"},
      {1003.25, 1000, u"+0.32%"},
      // Exactly 0.0001 %, and just under it.
      {1000001, 1e6, u"+0.0001%"},
      {1.0000001, 1, u"+<0.0001%"},
      {0.9999999, 1, u"−<0.0001%"},
      // Written alike: 3.3000000000000003 is "3.3" in a field.
      {3.3000000000000003, 3.3, u"精确"},
      {4700, 4700, u"精确"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DeviationText(c.got, c.target), c.text) << c.got << " " << c.target;
  }
}

TEST(FieldFigures, ResistanceWithStandardValues) {
  EXPECT_EQ(Figures(Field::Text3, kResult),
            u"3.19727891156463 kΩ\nE24：3.3 kΩ（+3.2%）\nE96：3.16 kΩ（−1.2%）");
  // A standard value's markings stand between (marking_text_test.cpp).
  const std::u16string_view markings =
      u"\n色环：黄 紫 红 金（±5%）或 黄 紫 黑 棕 棕（±1%）\n贴片代码：472 或 4701";
  const std::u16string values = u"\nE24：4.7 kΩ（精确）\nE96：4.75 kΩ（+1.1%）";
  EXPECT_EQ(Figures(Field::Text1, u"  4k7 "), u"4.7 kΩ" + std::u16string(markings) + values);
  EXPECT_EQ(Figures(Field::Text4, u"4k7"), u"4.7 kΩ" + std::u16string(markings) + values);
}

TEST(FieldFigures, Voltages) {
  EXPECT_EQ(Figures(Field::Text6, u"12"), u"12 V");
  EXPECT_EQ(Figures(Field::Text7, u"0.5"), u"500 mV");
  EXPECT_EQ(Figures(Field::Text7, u"-3.3"), u"−3.3 V");
  EXPECT_EQ(Figures(Field::Text5, u""), u"");
  EXPECT_EQ(Figures(Field::Text7, u"3V3V"), u"");
  // A unit of the other kind is refused by a calculation: no number to show.
  EXPECT_EQ(Figures(Field::Text6, u"4k7Ω"), u"");
  EXPECT_EQ(Figures(Field::Text1, u"5V"), u"");
}

// A number with no standard value is still shown, a negative one with
// the minus sign, an exponent's too; no number, nothing.
TEST(FieldFigures, WithoutStandardValues) {
  EXPECT_EQ(Figures(Field::Text2, u"-5k"), u"−5 kΩ");
  EXPECT_EQ(Figures(Field::Text2, u"2e13"), u"20 TΩ");
  EXPECT_EQ(Figures(Field::Text2, u"1e20"), u"1e+20 Ω");
  EXPECT_EQ(Figures(Field::Text2, u"-1e-20"), u"−1e−20 Ω");
  for (const std::u16string_view text : {u"", u"0", u"-0", u"abc", u"3k3k", u"1e999"}) {
    EXPECT_EQ(Figures(Field::Text1, text), u"") << std::u16string(text).size();
  }
}

}  // namespace
}  // namespace rescalc::text
