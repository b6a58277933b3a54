#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/text/field_tooltip.h"
#include "calc/field.h"

namespace rescalc::text {
namespace {

// R1A, R1B, 结果, R1, R2, VCC, VREF.
FieldTexts Fields(std::u16string_view r1a, std::u16string_view r1b, std::u16string_view r,
                  std::u16string_view r1, std::u16string_view r2, std::u16string_view vcc,
                  std::u16string_view vref) {
  return {r1a, r1b, r, r1, r2, vcc, vref};
}

// An empty field's tooltip: what it is, and what its context menu holds.
TEST(FieldToolTip, DescriptionAndHintOfEveryField) {
  const struct {
    Field field;
    std::u16string tip;
  } cases[] = {
      {Field::R1A, u"R1A：并联的第一只电阻。\n右键：标准阻值与串并联组合"},
      {Field::R1B, u"R1B：并联的第二只电阻。\n右键：标准阻值与串并联组合"},
      {Field::R, u"结果：R1A 与 R1B 并联后的阻值。\n右键：标准阻值与并联组合"},
      {Field::R1,
       u"R1：接在 VCC 与分压点之间的电阻（上端电阻）。\n右键：标准阻值、配对与串并联组合"},
      {Field::R2, u"R2：接在分压点与地之间的电阻（下端电阻）。\n右键：标准阻值、配对与串并联组合"},
      {Field::Vcc, u"VCC：加在整个分压电路两端的电压。\n右键：标准阻值配对"},
      {Field::Vref,
       u"VREF：分压点的电压，即 R2 两端的电压。若基准电压加在上端电阻两端（如 LM317 "
       u"的输出端与调整端之间），请把这只电阻填作 R2、另一只填作 R1（正好与这类芯片手册中的 R1、R2 "
       u"相反）。\n右键：标准阻值配对"},
  };
  const FieldTexts empty{};
  for (const auto& c : cases) {
    EXPECT_EQ(FieldToolTip(c.field, empty), c.tip) << FieldIndex(c.field);
  }
}

// 结果 says what R1A and R1B give once it no longer holds that, as after
// R1B was changed since the last 计算.
TEST(FieldFigures, StaleResult) {
  EXPECT_EQ(
      FieldFigures(Field::R, Fields(u"4k7", u"4k7", u"3.2k", u"", u"", u"", u"")),
      (std::vector<std::u16string>{u"3.2 kΩ", u"色环：橙 红 黑 棕 绿（±0.5%）", u"贴片代码：3201",
                                   u"E24：3.3 kΩ（+3.1%）", u"E96：3.24 kΩ（+1.3%）",
                                   u"按 R1A、R1B 算得结果 2.35 kΩ"}));
  // Held as a calculation writes it: nothing to add.
  EXPECT_EQ(FieldFigures(Field::R, Fields(u"4k7", u"10k", u"3197.27891156463", u"", u"", u"", u""))
                .size(),
            3U);  // not a standard value: no markings
  // R1A = −R1B has no result to compare with.
  EXPECT_EQ(FieldFigures(Field::R, Fields(u"1k", u"-1k", u"-5", u"", u"", u"", u"")),
            std::vector<std::u16string>{u"−5 Ω"});
}

// The clipboard gets the figures without the description and the hint,
// each line ended as the platform ends lines.
TEST(CopiedFigures, LinesWithoutDescriptionOrHint) {
  const FieldTexts texts = Fields(u"", u"", u"", u"", u"", u"12", u"");
  EXPECT_EQ(CopiedFigures(Field::Vcc, texts, u"\r\n"), u"12 V\r\n");
  EXPECT_EQ(CopiedFigures(Field::R1A, Fields(u"4k7", u"", u"", u"", u"", u"", u""), u"\n"),
            u"4.7 kΩ\n色环：黄 紫 红 金（±5%）或 黄 紫 黑 棕 棕（±1%）\n贴片代码：472 或 4701\n"
            u"E24：4.7 kΩ（精确）\nE96：4.75 kΩ（+1.1%）\n");
  EXPECT_EQ(CopiedFigures(Field::Vref, texts, u"\r\n"), u"");
}

}  // namespace
}  // namespace rescalc::text
