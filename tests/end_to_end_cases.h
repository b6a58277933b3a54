#pragma once

// Calculations as a user types them, with the exact text each writes, for
// the tests that drive a real window (Qt offscreen, Windows under Wine)
// and for the model's own test of the same rows.
//
// Every result is inexact, and its 15-digit text differs from that of the
// textbook formula and of the same steps evaluated in x87 extended
// precision: a front-end or build that computes in another order, fuses
// or widens the arithmetic writes another text. The expected texts are
// literals, worked out step by step in IEEE double arithmetic, never
// computed by the code under test.

#include <array>
#include <string_view>

#include "app/form/command.h"
#include "calc/field.h"

namespace rescalc::end_to_end {

using TypedTexts = std::array<std::u16string_view, kFieldCount>;

struct Calculation {
  const char* name;
  TypedTexts typed;  // Text1 to Text7 as typed; the rest stays as it is
  Command command;
  Field written;
  std::u16string_view text;  // what `written` then reads
};

// One case to a row, as a table.
// clang-format off
inline constexpr std::array<Calculation, 7> kCalculations{{
    // R = (7 × 1.1) ÷ (7 + 1.1) = 0.95061728395061750… (1 ÷ (1/a + 1/b): …617)
    {"ResultOfSevenAndOnePointOne", {u"7", u"1.1", u"", u"", u"", u"", u""}, Command::Command1,
     Field::Text3, u"0.950617283950618"},
    // R1A = (7 × 0.3) ÷ (7 − 0.3) (1 ÷ (1/r − 1/b): …895)
    {"R1AFromR1BAndResult", {u"", u"7", u"0.3", u"", u"", u"", u""}, Command::Command1,
     Field::Text1, u"0.313432835820896"},
    // R1B = (7 × 0.3) ÷ (7 − 0.3)
    {"R1BFromR1AAndResult", {u"7", u"", u"0.3", u"", u"", u"", u""}, Command::Command1,
     Field::Text2, u"0.313432835820896"},
    // VCC = (1 + 1 ÷ 1.1) × 5 (VREF × (R1 + R2) ÷ R2: …454)
    {"Vcc", {u"", u"", u"", u"1", u"1.1", u"", u"5"}, Command::Command2, Field::Text6,
     u"9.54545454545455"},
    // VREF = 5 ÷ (1 + 7 ÷ 12) (VCC × R2 ÷ (R1 + R2): …211)
    {"Vref", {u"", u"", u"", u"7", u"12", u"5", u""}, Command::Command2, Field::Text7,
     u"3.1578947368421"},
    // R1 = (5 × 10) ÷ 9 − 5 (R2 × (VCC ÷ VREF − 1): …556)
    {"R1", {u"", u"", u"", u"", u"5", u"10", u"9"}, Command::Command2, Field::Text4,
     u"0.555555555555555"},
    // R2 = 1 ÷ (22 ÷ 5 − 1) (R1 × VREF ÷ (VCC − VREF): …824)
    {"R2", {u"", u"", u"", u"1", u"", u"22", u"5"}, Command::Command2, Field::Text5,
     u"0.294117647058823"},
}};
// clang-format on

struct Fault {
  const char* name;
  TypedTexts typed;
  Command command;
  std::u16string_view message;  // the warning's text; no field changes
};

// One case to a row, as a table.
// clang-format off
inline constexpr std::array<Fault, 5> kFaults{{
    {"ParallelAllEmpty", {u"", u"", u"", u"", u"", u"", u""}, Command::Command1,
     u"“并联计算”需要已知两个数值才能求出第三个，"
     u"现在“R1A”、“R1B”和“结果”都空着或为零。请再填写两个数值。"},
    {"R1AWithR1BEqualToResult", {u"", u"2", u"2", u"", u"", u"", u""}, Command::Command1,
     u"无法求出“R1A”：“R1B”与“结果”相等，计算时会除以零。请修改其中一个数值。"},
    {"R2WithVccEqualToVref", {u"", u"", u"", u"3", u"", u"5", u"5V"}, Command::Command2,
     u"无法求出“R2”：“VCC”与“VREF”相等，计算时会除以零。请修改其中一个数值。"},
    {"ResultOverflows", {u"1e300", u"1e300", u"", u"", u"", u"", u""}, Command::Command1,
     u"无法求出“结果”：计算结果超出了本程序能表示的数值范围（绝对值最大约为 1.8e308）。"
     u"请检查输入的数值和单位。"},
    {"VoltsInR1", {u"", u"", u"", u"3V3", u"1", u"", u"1"}, Command::Command2,
     u"“R1”要填电阻，而“3V3”带的是电压单位。请检查是否填错了框；电阻可写成 3.3k 或 3k3。"},
}};
// clang-format on

}  // namespace rescalc::end_to_end
