#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/text/design_text.h"
#include "app/text/field_tooltip.h"
#include "app/text/standard_value_text.h"
#include "app/text/ui_text.h"
#include "calc/field.h"
#include "calc/standard_values.h"

namespace rescalc::text {
namespace {

using S = StandardSeries;
using Entries = std::vector<PairEntry>;

}  // namespace

// An entry as its label reads, in UTF-8, for a failure's message.
void PrintTo(const PairEntry& entry, std::ostream* os) {
  std::string utf8;
  for (std::size_t i = 0; i < entry.label.size(); ++i) {
    char32_t c = entry.label[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < entry.label.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (entry.label[++i] - 0xDC00);
    }
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | (c >> 18));
      utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  *os << (entry.series ? "" : "(greyed) ") << utf8;
}

namespace {

// R1A, R1B, 结果, R1, R2, VCC, VREF.
FieldTexts Fields(std::u16string_view r1a, std::u16string_view r1b, std::u16string_view r,
                  std::u16string_view r1, std::u16string_view r2, std::u16string_view vcc,
                  std::u16string_view vref) {
  return {r1a, r1b, r, r1, r2, vcc, vref};
}

// 12 V to 3.3 V with R2 10 kΩ, and R1 as the lower 计算 writes it.
const FieldTexts kDivider = Fields(u"", u"", u"", u"26363.6363636364", u"10k", u"12", u"3.3");
// The E24 pair of that divider.
const FieldTexts kE24Pair = Fields(u"", u"", u"", u"24k", u"9k1", u"12", u"3.3");

// A tooltip of `field` that says `lines` between its description and its
// hint (each of them pinned in field_tooltip_test.cpp).
std::u16string Tip(Field field, std::u16string_view lines) {
  return std::u16string(FieldDescription(field)) + std::u16string(lines) + u"\n" +
         std::u16string(FieldMenuHint(field));
}

// The tight series as they are stocked, with the E24 values: for 12 V →
// 3.3 V their best pair is E24's.
TEST(PairMenu, DividerPairsOfEverySeries) {
  const Entries expected{
      {std::nullopt, u"按 R2 ≈ 10 kΩ 选配"},
      {S::E6, u"E6：R1 10 kΩ，R2 3.3 kΩ（VREF −9.8% 或 VCC +11%）"},
      {S::E12, u"E12：R1 18 kΩ，R2 6.8 kΩ（VREF −0.29% 或 VCC +0.29%）"},
      {S::E24, u"E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）"},
      {S::E48, u"E48+E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）"},
      {S::E96, u"E96+E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）"},
      {S::E192, u"E192+E24：R1 34.8 kΩ，R2 13.2 kΩ（精确）"},
  };
  // The same submenu on each of the four divider fields.
  for (const Field field : {Field::R1, Field::R2, Field::Vcc, Field::Vref}) {
    const std::optional<PairMenu> menu = PairMenuFor(field, kDivider);
    ASSERT_TRUE(menu) << FieldIndex(field);
    EXPECT_EQ(menu->title, u"标准阻值配对");
    EXPECT_EQ(menu->entries, expected) << FieldIndex(field);
  }
}

// The greyed first line names the R2 the search went by: R2's own, the
// R2 that R1 implies, or 10 kΩ.
TEST(PairMenu, AnchorLineSaysWhereR2CameFrom) {
  const struct {
    const char* name;
    FieldTexts texts;
    std::u16string line;
  } cases[] = {
      {"R2", Fields(u"", u"", u"", u"", u"240", u"5", u"1.25"), u"按 R2 ≈ 240 Ω 选配"},
      {"FromR1", Fields(u"", u"", u"", u"100k", u"", u"12", u"3.3"),
       u"按 R2 ≈ 37.931 kΩ 选配（由 R1 推得；在 R2 中先填入阻值即可改变）"},
      {"Neither", Fields(u"", u"", u"", u"abc", u"0", u"5", u"1.25"),
       u"按 R2 ≈ 10 kΩ 选配（在 R2 中先填入阻值即可改变）"},
  };
  for (const auto& c : cases) {
    const std::optional<PairMenu> menu = PairMenuFor(Field::Vref, c.texts);
    ASSERT_TRUE(menu) << c.name;
    EXPECT_EQ(menu->entries.front(), (PairEntry{std::nullopt, c.line})) << c.name;
  }
}

// Without R2, the anchor is the R2 that R1 implies; without either, 10 kΩ.
TEST(PairMenu, AnchorFromR1OrTenKiloohms) {
  const FieldTexts from_r1 = Fields(u"", u"", u"", u"27k", u"", u"24", u"2.5");
  const std::optional<PairMenu> menu = PairMenuFor(Field::R1, from_r1);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->entries.at(0).label,
            u"按 R2 ≈ 3.1395 kΩ 选配（由 R1 推得；在 R2 中先填入阻值即可改变）");
  EXPECT_EQ(menu->entries.at(5),
            (PairEntry{S::E96, u"E96+E24：R1 82 kΩ，R2 9.53 kΩ（VREF −0.046% 或 VCC +0.046%）"}));
  const FieldTexts neither = Fields(u"", u"", u"", u"abc", u"0", u"5", u"1.25");
  EXPECT_EQ(PairMenuFor(Field::Vref, neither)->entries.at(3),
            (PairEntry{S::E24, u"E24：R1 30 kΩ，R2 10 kΩ（精确）"}));
}

TEST(PairMenu, ParallelPairsOfEverySeries) {
  const std::optional<PairMenu> menu =
      PairMenuFor(Field::R, Fields(u"", u"", u"3k2", u"", u"", u"", u""));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->title, u"并联组合");
  EXPECT_EQ(menu->entries, (Entries{
                               {S::E6, u"E6：4.7 kΩ ∥ 10 kΩ = 3.1973 kΩ（−0.085%）"},
                               {S::E12, u"E12：4.7 kΩ ∥ 10 kΩ = 3.1973 kΩ（−0.085%）"},
                               {S::E24, u"E24：4.7 kΩ ∥ 10 kΩ = 3.1973 kΩ（−0.085%）"},
                               {S::E48, u"E48+E24：3.3 kΩ ∥ 105 kΩ = 3.1994 kΩ（−0.017%）"},
                               {S::E96, u"E96+E24：3.32 kΩ ∥ 88.7 kΩ = 3.2002 kΩ（+0.0068%）"},
                               {S::E192, u"E192+E24：3.52 kΩ ∥ 35.2 kΩ = 3.2 kΩ（精确）"},
                           }));
}

// No pair to give: one greyed entry that says why.
TEST(PairMenu, OneGreyedReasonWhenNoPairCanBeGiven) {
  const struct {
    const char* name;
    Field field;
    FieldTexts texts;
    std::u16string reason;
  } cases[] = {
      {"NoVcc", Field::R1, Fields(u"", u"", u"", u"", u"10k", u"", u"3.3"),
       u"请先填写 VCC 和 VREF"},
      {"ZeroVref", Field::Vcc, Fields(u"", u"", u"", u"", u"", u"12", u"0"),
       u"请先填写 VCC 和 VREF"},
      {"UnreadableVref", Field::Vref, Fields(u"", u"", u"", u"", u"", u"12", u"3V3V"),
       u"请先填写 VCC 和 VREF"},
      {"VrefInOhms", Field::R2, Fields(u"", u"", u"", u"", u"", u"12", u"3.3Ω"),
       u"请先填写 VCC 和 VREF"},
      {"VccBelowVref", Field::R2, Fields(u"", u"", u"", u"", u"", u"3.3", u"12"),
       u"VCC ÷ VREF 须大于 1"},
      {"VccEqualsVref", Field::R1, Fields(u"", u"", u"", u"", u"", u"5", u"5"),
       u"VCC ÷ VREF 须大于 1"},
      {"OppositeSigns", Field::Vcc, Fields(u"", u"", u"", u"", u"", u"12", u"-3.3"),
       u"VCC ÷ VREF 须大于 1"},
      {"NoResult", Field::R, Fields(u"4k7", u"10k", u"", u"", u"", u"", u""),
       u"请先在“结果”中填写正数阻值"},
      {"NegativeResult", Field::R, Fields(u"", u"", u"-3k2", u"", u"", u"", u""),
       u"请先在“结果”中填写正数阻值"},
  };
  for (const auto& c : cases) {
    const std::optional<PairMenu> menu = PairMenuFor(c.field, c.texts);
    ASSERT_TRUE(menu) << c.name;
    EXPECT_EQ(menu->entries, (Entries{{std::nullopt, c.reason}})) << c.name;
  }
}

// A series without a pair in range is named, greyed out.
TEST(PairMenu, SeriesWithoutAPairIsGreyed) {
  const std::optional<PairMenu> menu =
      PairMenuFor(Field::R, Fields(u"", u"", u"1T", u"", u"", u"", u""));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->entries, (Entries{{std::nullopt, u"E6"},
                                    {std::nullopt, u"E12"},
                                    {std::nullopt, u"E24"},
                                    {std::nullopt, u"E48+E24"},
                                    {std::nullopt, u"E96+E24"},
                                    {std::nullopt, u"E192+E24"}}));
}

TEST(PairMenu, NoneOnR1AOrR1B) {
  EXPECT_FALSE(PairMenuFor(Field::R1A, kDivider));
  EXPECT_FALSE(PairMenuFor(Field::R1B, Fields(u"4k7", u"10k", u"3k2", u"", u"", u"", u"")));
}

// The standard values of R1 and R2 say what they do to the divider, of
// R1A and R1B what they do to 结果.
TEST(StandardValueMenu, ConsequencesForTheGroup) {
  const struct {
    const char* name;
    Field field;
    FieldTexts texts;
    std::vector<StandardValueEntry> section;
  } cases[] = {
      {"R1",
       Field::R1,
       kDivider,
       {{S::E24, u"E24：27 kΩ（+2.4%；VREF −1.7% 或 VCC +1.7%）", true},
        {S::E96, u"E96：26.1 kΩ（−1%；VREF +0.73% 或 VCC −0.73%）", true}}},
      {"R2",
       Field::R2,
       Fields(u"", u"", u"", u"24k", u"9000", u"12", u"3.3"),
       {{S::E24, u"E24：9.1 kΩ（+1.1%；VREF −0.027% 或 VCC +0.027%）", true},
        {S::E96, u"E96：9.09 kΩ（+1%；VREF −0.11% 或 VCC +0.11%）", true}}},
      {"R1A",
       Field::R1A,
       Fields(u"4k7", u"10k", u"3200", u"", u"", u"", u""),
       {{S::E24, u"E24：4.7 kΩ（精确；结果 −0.085%）", true},
        {S::E96, u"E96：4.75 kΩ（+1.1%；结果 +0.64%）", true}}},
      // VREF unknown: nothing to compare the tap with.
      {"R1WithoutVref",
       Field::R1,
       Fields(u"", u"", u"", u"26363.6363636364", u"10k", u"12", u""),
       {{S::E24, u"E24：27 kΩ（+2.4%）", true}, {S::E96, u"E96：26.1 kΩ（−1%）", true}}},
      // 结果 is what the pair gives, not a member of it.
      {"Result",
       Field::R,
       Fields(u"4k7", u"10k", u"3197.27891156463", u"", u"", u"", u""),
       {{S::E24, u"E24：3.3 kΩ（+3.2%）", true}, {S::E96, u"E96：3.16 kΩ（−1.2%）", true}}},
  };
  for (const auto& c : cases) {
    const std::optional<StandardValueMenu> menu = StandardValueMenuFor(c.field, c.texts);
    ASSERT_TRUE(menu) << c.name;
    EXPECT_EQ(menu->section, c.section) << c.name;
  }
}

TEST(FieldToolTip, StandardValuesGiveTheVolts) {
  EXPECT_EQ(FieldToolTip(Field::R1, kDivider),
            Tip(Field::R1,
                u"\n26.3636363636364 kΩ"
                u"\nE24：27 kΩ → VREF 3.2432 V 或 VCC 12.21 V"
                u"\nE96：26.1 kΩ → VREF 3.3241 V 或 VCC 11.913 V"));
  EXPECT_EQ(FieldToolTip(Field::R1B, Fields(u"4k7", u"10k", u"3200", u"", u"", u"", u"")),
            Tip(Field::R1B,
                u"\n10 kΩ\n色环：棕 黑 橙 金（±5%）或 棕 黑 黑 红 棕（±1%）"
                u"\n贴片代码：103 或 1002 或 01C"
                u"\nE24：10 kΩ → 结果 3.1973 kΩ\nE96：10 kΩ → 结果 3.1973 kΩ"));
}

TEST(FieldToolTip, VrefWithVccFixed) {
  EXPECT_EQ(FieldToolTip(Field::Vref, kE24Pair), Tip(Field::Vref,
                                                     u"\n3.3 V"
                                                     u"\n按 R1、R2、VCC 算得 VREF 3.2991 V"
                                                     u"\n±1% 电阻：3.2515～3.3472 V"
                                                     u"\n±5% 电阻：3.0651～3.5438 V"
                                                     u"\n分压电流 0.36254 mA"
                                                     u"\nR1 8.7009 V，3.1544 mW（可用 0402）"
                                                     u"\nR2 3.2991 V，1.196 mW（可用 0402）"
                                                     u"\n分压点内阻（R1∥R2）6.5982 kΩ"));
}

TEST(FieldToolTip, VccWithVrefFixed) {
  EXPECT_EQ(FieldToolTip(Field::Vcc, kE24Pair), Tip(Field::Vcc,
                                                    u"\n12 V"
                                                    u"\n按 R1、R2、VREF 算得 VCC 12.003 V"
                                                    u"\n±1% 电阻：11.831～12.179 V"
                                                    u"\n±5% 电阻：11.174～12.919 V"));
}

// The given voltage is left out when the field already holds it, and the
// figures need only the other three fields.
TEST(FieldToolTip, FiguresNeedOnlyTheOtherThree) {
  const FieldTexts exact = Fields(u"", u"", u"", u"3k", u"1k", u"5", u"1.25");
  EXPECT_EQ(FieldToolTip(Field::Vcc, exact), Tip(Field::Vcc,
                                                 u"\n5 V"
                                                 u"\n±1% 电阻：4.9257～5.0758 V"
                                                 u"\n±5% 电阻：4.6429～5.3947 V"));
  const FieldTexts no_vref = Fields(u"", u"", u"", u"3k", u"1k", u"5", u"");
  EXPECT_EQ(FieldToolTip(Field::Vref, no_vref), Tip(Field::Vref,
                                                    u"\n按 R1、R2、VCC 算得 VREF 1.25 V"
                                                    u"\n±1% 电阻：1.2313～1.2688 V"
                                                    u"\n±5% 电阻：1.1585～1.3462 V"
                                                    u"\n分压电流 1.25 mA"
                                                    u"\nR1 3.75 V，4.6875 mW（可用 0402）"
                                                    u"\nR2 1.25 V，1.5625 mW（可用 0402）"
                                                    u"\n分压点内阻（R1∥R2）750 Ω"));
  // No R2: no figures.
  EXPECT_EQ(FieldToolTip(Field::Vref, Fields(u"", u"", u"", u"3k", u"", u"5", u"")),
            Tip(Field::Vref, u""));
}

// Edges of the figures' numbers: a negative rail's current with the
// minus sign; a current rounded once from its double (1 ÷ 2560 A lies just
// above 0.390625 mA, which scaling to mA first would make a tie rounded
// down); a span whose ends carry different prefixes; the packages.
TEST(FieldFigures, NumbersAtTheirEdges) {
  const struct {
    const char* name;
    FieldTexts texts;
    std::u16string line;
  } cases[] = {
      {"NegativeRail", Fields(u"", u"", u"", u"24k", u"9.1k", u"-12", u""),
       u"分压电流 −0.36254 mA"},
      {"RoundedOnce", Fields(u"", u"", u"", u"160", u"2.4k", u"1", u""), u"分压电流 0.39063 mA"},
      // A package by power at half load, and none past 2512's ratings.
      {"LargerPackage", Fields(u"", u"", u"", u"100", u"100", u"12", u""),
       u"R1 6 V，360 mW（可用 2010）"},
      {"NoPackage", Fields(u"", u"", u"", u"1k", u"1k", u"1000", u""),
       u"R1 500 V，250 W（超出 2512 的额定值）"},
      {"SpanAcrossPrefixes", Fields(u"", u"", u"", u"1k", u"1k", u"2", u""),
       u"±1% 电阻：990 mV～1.01 V"},
  };
  for (const auto& c : cases) {
    const std::vector<std::u16string> figures = FieldFigures(Field::Vref, c.texts);
    EXPECT_NE(std::find(figures.begin(), figures.end(), c.line), figures.end()) << c.name;
  }
}

// A negative R1 or R2 (a calculation writes what its steps give) makes
// no divider that can be built: one line says so instead of the figures,
// an R1 that makes the tap divide by zero included.
TEST(FieldFigures, NegativeResistorsGiveNoFigures) {
  const std::vector<std::u16string> negative{
      u"R1 或 R2 为负值，不是实际的分压电路；请检查 VCC 和 VREF 是否填反了。"};
  const struct {
    const char* name;
    Field field;
    FieldTexts texts;
    std::vector<std::u16string> figures;
  } cases[] = {
      // R2 10k, VCC 3.3 and VREF 5 solve R1 = −3400.
      {"SolvedR1",
       Field::Vref,
       Fields(u"", u"", u"", u"-3400", u"10k", u"3.3", u"5"),
       {u"5 V", negative.front()}},
      {"SolvedR1Vcc",
       Field::Vcc,
       Fields(u"", u"", u"", u"-3400", u"10k", u"3.3", u"5"),
       {u"3.3 V", negative.front()}},
      // R1 close to −R2: a span that would not hold the tap.
      {"NearMinusR2", Field::Vref, Fields(u"", u"", u"", u"-1000", u"1005", u"1", u""), negative},
      {"MinusR2", Field::Vref, Fields(u"", u"", u"", u"-1k", u"1k", u"5", u""), negative},
      {"NegativeR2", Field::Vcc, Fields(u"", u"", u"", u"1k", u"-2k", u"", u"1"), negative},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldFigures(c.field, c.texts), c.figures) << c.name;
  }
}

// The given voltage is left out when the field holds it as a calculation
// would write it, though the double it reads as is another.
TEST(FieldToolTip, GivenVoltageLeftOutWhenTheFieldHoldsIt) {
  const struct {
    const char* name;
    Field field;
    FieldTexts texts;
    std::u16string lines;  // after the field's description
  } cases[] = {
      {"VrefHoldsTheTap", Field::Vref, Fields(u"", u"", u"", u"3k", u"1k", u"5", u"1.25"),
       u"\n1.25 V"
       u"\n±1% 电阻：1.2313～1.2688 V"
       u"\n±5% 电阻：1.1585～1.3462 V"
       u"\n分压电流 1.25 mA"
       u"\nR1 3.75 V，4.6875 mW（可用 0402）"
       u"\nR2 1.25 V，1.5625 mW（可用 0402）"
       u"\n分压点内阻（R1∥R2）750 Ω"},
      // The tap is 3.2990936555891239 V, written 3.29909365558912.
      {"VrefHoldsTheTapAsWritten", Field::Vref,
       Fields(u"", u"", u"", u"24k", u"9k1", u"12", u"3.29909365558912"),
       u"\n3.29909365558912 V"
       u"\n±1% 电阻：3.2515～3.3472 V"
       u"\n±5% 电阻：3.0651～3.5438 V"
       u"\n分压电流 0.36254 mA"
       u"\nR1 8.7009 V，3.1544 mW（可用 0402）"
       u"\nR2 3.2991 V，1.196 mW（可用 0402）"
       u"\n分压点内阻（R1∥R2）6.5982 kΩ"},
      // The supply is 12.003296703296703 V, written 12.0032967032967.
      {"VccHoldsTheSupplyAsWritten", Field::Vcc,
       Fields(u"", u"", u"", u"24k", u"9k1", u"12.0032967032967", u"3.3"),
       u"\n12.0032967032967 V"
       u"\n±1% 电阻：11.831～12.179 V"
       u"\n±5% 电阻：11.174～12.919 V"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldToolTip(c.field, c.texts), Tip(c.field, c.lines)) << c.name;
  }
}

}  // namespace
}  // namespace rescalc::text
