#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text/field_tooltip.h"
#include "app/text/marking_text.h"
#include "calc/field.h"

namespace rescalc::text {
namespace {

using Lines = std::vector<std::u16string>;

// The colour bands and SMD codes of a standard value, in words.
TEST(MarkingLines, BandsAndCodes) {
  const struct {
    double value;
    Lines lines;
  } cases[] = {
      {4700, {u"色环：黄 紫 红 金（±5%）或 黄 紫 黑 棕 棕（±1%）", u"贴片代码：472 或 4701"}},
      {3160, {u"色环：橙 棕 蓝 棕 棕（±1%）", u"贴片代码：3161 或 49B"}},
      {1500,
       {u"色环：棕 绿 红 金（±5%）或 棕 绿 黑 棕 棕（±1%）", u"贴片代码：152 或 1501 或 18B"}},
      {0.47, {u"色环：黄 紫 银 金（±5%）", u"贴片代码：R47 或 R470"}},
      {1010, {u"色环：棕 黑 棕 棕 绿（±0.5%）", u"贴片代码：1011"}},
      // The ends of the colours: ×10⁹ is the last multiplier with one.
      {1e10, {u"色环：棕 黑 白 金（±5%）或 棕 黑 黑 灰 棕（±1%）", u"贴片代码：109 或 1008"}},
      {1e11, {u"色环：棕 黑 黑 白 棕（±1%）", u"贴片代码：1009"}},
      // Not a standard value of E24 or E192: nothing to say.
      {4800, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarkingLines(c.value), c.lines) << c.value;
  }
}

// In a resistance field's tooltip the markings follow the engineering
// form, before the nearest values; "4k7" is 4700 as typed.
TEST(MarkingLines, AfterTheEngineeringForm) {
  FieldTexts texts{};
  texts.at(FieldIndex(Field::R1A)) = u"4k7";
  EXPECT_EQ(FieldFigures(Field::R1A, texts),
            (Lines{u"4.7 kΩ", u"色环：黄 紫 红 金（±5%）或 黄 紫 黑 棕 棕（±1%）",
                   u"贴片代码：472 或 4701", u"E24：4.7 kΩ（精确）", u"E96：4.75 kΩ（+1.1%）"}));
}

}  // namespace
}  // namespace rescalc::text
