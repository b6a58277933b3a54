/*
 * Checks the combination submenu of a field as text: its title, its labels and whether it appears
 * at all. Holding fills one field and leaves the others empty, and Label picks one series' wording
 * out of the menu built from that. The remaining tests compare the entries or the whole menu
 * directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/text/combination_text.h"
#include "calc/field.h"
#include "calc/standard_values.h"

namespace rescalc::text {
namespace {

using S = StandardSeries;

FieldTexts Holding(Field field, std::u16string_view text) {
  FieldTexts texts{};
  texts.at(FieldIndex(field)) = text;
  return texts;
}

// The label of one series' entry in the submenu of `field` holding `text`.
std::u16string Label(Field field, std::u16string_view text, S series) {
  const std::optional<CombinationMenu> menu = CombinationMenuFor(field, Holding(field, text));
  if (!menu) return u"(no menu)";
  for (const CombinationEntry& entry : menu->entries) {
    // A greyed entry carries no series, so it matches none here and a greyed menu reads "(no
    // entry)".
    if (entry.series == series) return entry.label;
  }
  return u"(no entry)";
}

TEST(CombinationMenu, EachFormAsPrintedOnTheParts) {
  EXPECT_EQ(Label(Field::R1A, u"720", S::E24), u"E24：620 Ω + 100 Ω = 720 Ω（精确）");
  EXPECT_EQ(Label(Field::R2, u"26363.6363636364", S::E24),
            u"E24：27 kΩ ∥ 1.1 MΩ = 26.353 kΩ（−0.04%）");
  EXPECT_EQ(Label(Field::R1B, u"27k", S::E24), u"E24：27 kΩ（精确）");
  EXPECT_EQ(Label(Field::R1, u"1234", S::E96), u"E96+E24：1.21 kΩ + 24 Ω = 1.234 kΩ（精确）");
}

TEST(CombinationMenu, OneEntryPerSeriesAsStocked) {
  const std::optional<CombinationMenu> menu =
      CombinationMenuFor(Field::R1, Holding(Field::R1, u"3k2"));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->title, u"串并联组合");
  // Stops the test on a size mismatch, before the loop indexes both lists together.
  ASSERT_EQ(menu->entries.size(), kAllStandardSeries.size());
  for (std::size_t i = 0; i < kAllStandardSeries.size(); ++i) {
    EXPECT_EQ(menu->entries[i].series, kAllStandardSeries[i]);
  }
  // Nine UTF-16 units: four for E192, one for the plus, three for E24, one for the full-width
  // colon.
  EXPECT_EQ(menu->entries.back().label.substr(0, 9), u"E192+E24：");
}

TEST(CombinationMenu, GreyedWithoutAPositiveNumberAndOnlyOnItsFields) {
  for (const std::u16string_view text : {u"", u"0", u"-1k", u"abc1"}) {
    EXPECT_EQ(CombinationMenuFor(Field::R2, Holding(Field::R2, text)),
              (CombinationMenu{u"串并联组合", {{std::nullopt, u"请先填写正数阻值"}}}));
  }
  for (const Field field : {Field::R, Field::Vcc, Field::Vref}) {
    EXPECT_EQ(CombinationMenuFor(field, Holding(field, u"3k2")), std::nullopt);
  }
}

}  // namespace
}  // namespace rescalc::text
