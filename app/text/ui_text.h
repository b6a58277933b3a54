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

// What a field's quantity is, for its tooltip and accessible description;
// empty for a field that needs none. The divider is easy to wire the wrong
// way round, so its four fields say where each quantity sits.
[[nodiscard]] constexpr std::u16string_view FieldDescription(Field field) noexcept {
  switch (field) {
    case Field::R1: return u"R1：接在 VCC 与分压点之间的电阻（上端电阻）。";
    case Field::R2: return u"R2：接在分压点与地之间的电阻（下端电阻）。";
    case Field::Vcc: return u"VCC：加在整个分压电路两端的电压。";
    case Field::Vref:
      return u"VREF：分压点的电压，即 R2 两端的电压。"
             u"若基准电压加在上端电阻两端（如 LM317 的输出端与调整端之间），"
             u"请把那只电阻填作 R2。";
    default: return {};
  }
}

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

// A pair submenu's one greyed entry when no pair can be given.
inline constexpr std::u16string_view kPairNeedsVoltages = u"请先填写 VCC 和 VREF";
inline constexpr std::u16string_view kPairNeedsStepDown = u"VCC ÷ VREF 须大于 1";
inline constexpr std::u16string_view kPairNeedsResult = u"请先在“结果”中填写正数阻值";

// A deviation too small to show: the value is written as its target is.
inline constexpr std::u16string_view kExact = u"精确";

// The divider's figures in the tooltips of VREF and VCC, each followed by
// its value; the spans are given for ±1 % and ±5 % resistors, in the
// order of kFigureTolerances (calc/divider_figures.h).
inline constexpr std::u16string_view kFigureTapGiven = u"R1、R2 与 VCC 给出 VREF ";
inline constexpr std::u16string_view kFigureSupplyGiven = u"R1、R2 与 VREF 给出 VCC ";
inline constexpr std::array<std::u16string_view, 2> kFigureSpanCaptions{u"±1% 电阻：",
                                                                        u"±5% 电阻："};
inline constexpr std::u16string_view kFigureCurrent = u"分压电流 ";
inline constexpr std::u16string_view kFigurePowerR1 = u"R1 功耗 ";
inline constexpr std::u16string_view kFigurePowerR2 = u"，R2 功耗 ";
inline constexpr std::u16string_view kFigureSource = u"分压点内阻（R1∥R2）";

// The standard edit commands of a field's context menu, for a front-end
// that builds the menu itself; "&" marks the access key.
inline constexpr std::u16string_view kUndoCaption = u"撤消(&U)";
inline constexpr std::u16string_view kCutCaption = u"剪切(&T)";
inline constexpr std::u16string_view kCopyCaption = u"复制(&C)";
inline constexpr std::u16string_view kPasteCaption = u"粘贴(&P)";
inline constexpr std::u16string_view kDeleteCaption = u"删除(&D)";
inline constexpr std::u16string_view kSelectAllCaption = u"全选(&A)";

}  // namespace rescalc::text
