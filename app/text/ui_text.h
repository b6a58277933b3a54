#pragma once

#include <array>
#include <string_view>

#include "calc/field.h"

// Every user-visible text of the program that is not a control's caption
// (those stand in the layout table, app/form/form_layout.cpp) or a failure
// message (app/text/failure_message.cpp). Both front-ends and the tests take
// them from here.
namespace rescalc::text {

// The program's name: Form1's caption, the title of every message box and
// the About window's heading.
inline constexpr std::u16string_view kProgramName = u"电阻计算";

// The About window.
inline constexpr std::u16string_view kAboutTitle = u"关于电阻计算";
inline constexpr std::u16string_view kVersionPrefix = u"版本 ";
inline constexpr std::u16string_view kAboutPurpose =
    u"计算两个并联的电阻，或分压电路中的电阻和电压。";
inline constexpr std::u16string_view kCloseCaption = u"关闭";

// What a field's quantity is, for its tooltip and accessible description.
// The divider is easy to wire the wrong way round, so its four fields say
// where each quantity sits.
[[nodiscard]] constexpr std::u16string_view FieldDescription(Field field) noexcept {
  switch (field) {
    case Field::R1A: return u"R1A：并联的第一只电阻。";
    case Field::R1B: return u"R1B：并联的第二只电阻。";
    case Field::R: return u"结果：R1A 与 R1B 并联后的阻值。";
    case Field::R1: return u"R1：接在 VCC 与分压点之间的电阻（上端电阻）。";
    case Field::R2: return u"R2：接在分压点与地之间的电阻（下端电阻）。";
    case Field::Vcc: return u"VCC：加在整个分压电路两端的电压。";
    case Field::Vref:
      return u"VREF：分压点的电压，即 R2 两端的电压。"
             u"若基准电压加在上端电阻两端（如 LM317 的输出端与调整端之间），"
             u"请把这只电阻填作 R2、另一只填作 R1（正好与这类芯片手册中的 R1、R2 相反）。";
  }
  return {};
}

// The last line of a field's tooltip: what its context menu holds beyond
// the edit commands, so that it is found without the README.
[[nodiscard]] constexpr std::u16string_view FieldMenuHint(Field field) noexcept {
  switch (field) {
    case Field::R1A:
    case Field::R1B: return u"右键：标准阻值与串并联组合";
    case Field::R: return u"右键：标准阻值与并联组合";
    case Field::R1:
    case Field::R2: return u"右键：标准阻值、配对与串并联组合";
    case Field::Vcc:
    case Field::Vref: return u"右键：标准阻值配对";
  }
  return {};
}

// The context menu's entry that puts a tooltip's figures (its lines
// between the description and the hint) on the clipboard.
inline constexpr std::u16string_view kCopyFiguresCaption = u"复制数据";

// The standard values section of a resistance field's context menu, and
// its submenu for the series not offered straight in it. The entries and
// their tooltip lines are composed in app/text/standard_value_text.cpp.
inline constexpr std::u16string_view kStandardValuesTitle = u"标准阻值";
inline constexpr std::u16string_view kOtherSeriesTitle = u"其他系列";

// The design assistant's submenus of a field's context menu: the standard
// pairs of the divider (on R1, R2, VCC and VREF) and of the parallel pair
// (on 结果). Their entries and the tooltips' figures are composed in
// app/text/design_text.cpp from the texts below.
inline constexpr std::u16string_view kStandardPairsTitle = u"标准阻值配对";
inline constexpr std::u16string_view kParallelPairsTitle = u"并联组合";
// R1A's, R1B's, R1's and R2's submenu: the field's number from at most two
// standard parts (app/text/combination_text.cpp), and its one greyed
// entry while the field holds no positive number.
inline constexpr std::u16string_view kCombinationsTitle = u"串并联组合";
inline constexpr std::u16string_view kCombinationNeedsResistance = u"请先填写正数阻值";

// The greyed line that opens the divider's pair submenu: the R2 the
// search went by, "按 R2 ≈ 240 Ω 选配", and where it came from when the
// user did not type it.
inline constexpr std::u16string_view kAnchorBefore = u"按 R2 ≈ ";
inline constexpr std::u16string_view kAnchorAfter = u" 选配";
inline constexpr std::u16string_view kAnchorFromR1 = u"（由 R1 推得；在 R2 中先填入阻值即可改变）";
inline constexpr std::u16string_view kAnchorByDefault = u"（在 R2 中先填入阻值即可改变）";

// A pair submenu's one greyed entry when no pair can be given.
inline constexpr std::u16string_view kPairNeedsVoltages = u"请先填写 VCC 和 VREF";
inline constexpr std::u16string_view kPairNeedsStepDown = u"VCC ÷ VREF 须大于 1";
inline constexpr std::u16string_view kPairNeedsResult = u"请先在“结果”中填写正数阻值";

// A deviation too small to show: the value is written as its target is.
inline constexpr std::u16string_view kExact = u"精确";

// The figures in the tooltips of VREF, VCC and 结果, each followed by its
// value; the spans are given for ±1 % and ±5 % resistors, in the order of
// kFigureTolerances (calc/divider_figures.h).
inline constexpr std::u16string_view kFigureTapGiven = u"按 R1、R2、VCC 算得 VREF ";
inline constexpr std::u16string_view kFigureSupplyGiven = u"按 R1、R2、VREF 算得 VCC ";
inline constexpr std::u16string_view kFigureResultGiven = u"按 R1A、R1B 算得结果 ";
// Instead of the divider's figures while R1 or R2 is negative: the
// calculation wrote what its steps give, but no real divider does that.
inline constexpr std::u16string_view kFiguresNeedPositiveResistors =
    u"R1 或 R2 为负值，不是实际的分压电路；请检查 VCC 和 VREF 是否填反了。";
inline constexpr std::array<std::u16string_view, 2> kFigureSpanCaptions{u"±1% 电阻：",
                                                                        u"±5% 电阻："};
inline constexpr std::u16string_view kFigureCurrent = u"分压电流 ";
// A divider resistor's line: "R1 8.7009 V，3.1544 mW（可用 0402）", its
// voltage and power, then the smallest chip package that carries both,
// or "（超出 2512 的额定值）" past the largest.
inline constexpr std::u16string_view kFigureVoltagePowerJoin = u"，";
inline constexpr std::u16string_view kPackageFitsBefore = u"（可用 ";
inline constexpr std::u16string_view kPackageFitsAfter = u"）";
inline constexpr std::u16string_view kPackageNoneBefore = u"（超出 ";
inline constexpr std::u16string_view kPackageNoneAfter = u" 的额定值）";
inline constexpr std::u16string_view kFigureSource = u"分压点内阻（R1∥R2）";

// The markings of a standard value in a resistance field's tooltip,
// composed in app/text/marking_text.cpp: "色环：黄 紫 红 金（±5%）或 黄 紫
// 黑 棕 棕（±1%）", "贴片代码：472 或 4701".
inline constexpr std::u16string_view kColourBandsCaption = u"色环：";
inline constexpr std::u16string_view kSmdCodesCaption = u"贴片代码：";
// The colours of the digits 0 to 9, which are the multipliers ×1 to ×10⁹
// too, and of the multipliers ×0.01 and ×0.1.
inline constexpr std::array<std::u16string_view, 10> kBandDigitColours{
    u"黑", u"棕", u"红", u"橙", u"黄", u"绿", u"蓝", u"紫", u"灰", u"白"};
inline constexpr std::array<std::u16string_view, 2> kBandFractionColours{u"银", u"金"};
// The tolerance band with what it means, in calc's BandTolerance order:
// ±5 %, ±1 %, ±0.5 %.
inline constexpr std::array<std::u16string_view, 3> kBandTolerances{u"金（±5%）", u"棕（±1%）",
                                                                    u"绿（±0.5%）"};
inline constexpr std::u16string_view kBandFormsJoin = u"或 ";
inline constexpr std::u16string_view kCodesJoin = u" 或 ";

// The standard edit commands of a field's context menu, for a front-end
// that builds the menu itself; "&" marks the access key.
inline constexpr std::u16string_view kUndoCaption = u"撤消(&U)";
inline constexpr std::u16string_view kCutCaption = u"剪切(&T)";
inline constexpr std::u16string_view kCopyCaption = u"复制(&C)";
inline constexpr std::u16string_view kPasteCaption = u"粘贴(&P)";
inline constexpr std::u16string_view kDeleteCaption = u"删除(&D)";
inline constexpr std::u16string_view kSelectAllCaption = u"全选(&A)";

}  // namespace rescalc::text
