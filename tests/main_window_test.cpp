#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/model/main_window.h"
#include "app/text/failure_message.h"
#include "tests/model_test.h"

namespace rescalc {
namespace {

class MainWindowTest : public ModelTest {
 protected:
  // Clicks, expecting a failure, and returns the message a user would see.
  std::u16string FailingClick(Command command) {
    return FailureOf([&] { window.Click(command); });
  }
};

TEST_F(MainWindowTest, LoadEmptiesTheInitialTextsInOrder) {
  EXPECT_EQ(window.FieldText(Field::Text1), u"Text1");
  window.Load();
  ASSERT_EQ(desktop.shown.size(), kFieldCount);
  for (const Field field : kAllFields) {
    EXPECT_EQ(desktop.shown[FieldIndex(field)], std::make_pair(field, std::u16string()));
  }
  EXPECT_EQ(Fields(), Texts{});
}

// Clear empties Text1 to Text7 in this order, whatever they held.
TEST_F(MainWindowTest, ClearEmptiesTheFieldsInOrder) {
  Type({u"1", u"2", u"3", u"4", u"5", u"6", u"7"});
  window.Click(Command::Command3);
  ASSERT_EQ(desktop.shown.size(), kFieldCount);
  for (const Field field : kAllFields) {
    EXPECT_EQ(desktop.shown[FieldIndex(field)], std::make_pair(field, std::u16string()));
  }
}

TEST_F(MainWindowTest, ClearEmptiesBothGroupsIncludingAComputedField) {
  Type({u"6", u"3", u"", u"3", u"1", u"", u"1.25"});
  window.Click(Command::Command1);
  ASSERT_EQ(window.FieldText(Field::Text3), u"2");
  window.Click(Command::Command3);
  EXPECT_EQ(Fields(), Texts{});
  window.Click(Command::Command3);
  EXPECT_EQ(Fields(), Texts{});
}

struct ClickCase {
  const char* name;
  Command command;
  Texts before;
  Field written;
  std::u16string text;
  friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class CalculationClick : public MainWindowTest, public testing::WithParamInterface<ClickCase> {};

// The user's texts stay as typed, spaces, units and all; the one field
// solved is the only one written, and only once.
TEST_P(CalculationClick, WritesExactlyTheSolvedField) {
  const ClickCase& c = GetParam();
  Type(c.before);
  window.Click(c.command);
  Texts expected = c.before;
  expected[FieldIndex(c.written)] = c.text;
  EXPECT_EQ(Fields(), expected);
  ASSERT_EQ(desktop.shown.size(), 1u);
  EXPECT_EQ(desktop.shown[0], std::make_pair(c.written, c.text));
}

// One case to a row, as a table.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculationClick,
    testing::Values(
        ClickCase{"Parallel", Command::Command1, {u" 6 ", u"3Ω", u"", u"x", u"", u"", u""},
                  Field::Text3, u"2"},
        ClickCase{"ParallelZeroMarksUnknown", Command::Command1, {u"0", u"3", u"2"}, Field::Text1,
                  u"6"},
        ClickCase{"ParallelNegativeZeroWrittenPlain", Command::Command1, {u"", u"", u"2"},
                  Field::Text1, u"0"},
        ClickCase{"DividerVcc", Command::Command2, {u"6", u"", u"", u"3k", u"1k", u"", u"1.25"},
                  Field::Text6, u"5"},
        ClickCase{"DividerR2", Command::Command2, {u"", u"", u"", u"3", u"", u"5", u"1V25"},
                  Field::Text5, u"1"},
        ClickCase{"DividerR1Negative", Command::Command2, {u"", u"", u"", u"", u"1", u"1", u"2"},
                  Field::Text4, u"-0.5"},
        // VCC and VREF both unknown: VCC alone is solved, as 0.
        ClickCase{"DividerVccBeforeVref", Command::Command2, {u"", u"", u"", u"3", u"1", u"", u""},
                  Field::Text6, u"0"},
        // Two and three unknowns: the first in the group's order is the
        // one field written.
        ClickCase{"ParallelR1ABeforeResult", Command::Command1, {u"", u"3", u""}, Field::Text1,
                  u"0"},
        ClickCase{"ParallelR1BBeforeResult", Command::Command1, {u"6", u"", u""}, Field::Text2,
                  u"0"},
        ClickCase{"DividerVccBeforeR1", Command::Command2, {u"", u"", u"", u"", u"3", u"", u"1.25"},
                  Field::Text6, u"1.25"},
        ClickCase{"DividerVrefBeforeR1", Command::Command2, {u"", u"", u"", u"", u"1", u"5", u""},
                  Field::Text7, u"5"},
        ClickCase{"DividerR1BeforeR2", Command::Command2, {u"", u"", u"", u"", u"", u"5", u"1.25"},
                  Field::Text4, u"0"},
        ClickCase{"DividerVccBeforeVrefAndR1", Command::Command2,
                  {u"", u"", u"", u"", u"3", u"", u""}, Field::Text6, u"0"},
        // R1 as r2 x vcc / vref - r2: the quotient first would give
        // 99.9999999999998.
        ClickCase{"DividerR1ProductBeforeQuotient", Command::Command2,
                  {u"", u"", u"", u"", u"1k", u"3.3", u"3"}, Field::Text4, u"100"},
        // Inexact results, written to 15 digits.
        ClickCase{"DividerVrefInexact", Command::Command2, {u"", u"", u"", u"1", u"5", u"7", u""},
                  Field::Text7, u"5.83333333333333"},
        ClickCase{"ParallelResultInexact", Command::Command1, {u"5", u"22", u""}, Field::Text3,
                  u"4.07407407407407"},
        // Units of the field's kind, the Chinese words and a leading R.
        ClickCase{"UnitsOfEachKind", Command::Command2,
                  {u"", u"", u"", u"4.7千欧", u"R47", u"", u"250毫伏"}, Field::Text6,
                  u"2500.25"}),
    kCaseName);
// clang-format on

TEST_F(MainWindowTest, NothingUnknownChangesNothing) {
  Type({u"6", u"3", u"2", u"3", u"1", u"5", u"1.25"});
  window.Click(Command::Command1);
  window.Click(Command::Command2);
  EXPECT_TRUE(desktop.shown.empty());
}

TEST_F(MainWindowTest, AComputedValueIsAKnownInputNextTime) {
  Type({u"1", u"3", u"", u"", u"", u"", u""});
  window.Click(Command::Command1);
  ASSERT_EQ(window.FieldText(Field::Text3), u"0.75");
  window.EditFieldText(Field::Text1, u"");
  window.Click(Command::Command1);
  EXPECT_EQ(window.FieldText(Field::Text1), u"1");
}

struct FailureCase {
  const char* name;
  Command command;
  Texts before;
  std::u16string message;
  friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class FailingClickTest : public MainWindowTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailingClickTest, ChangesNoFieldAndSaysWhy) {
  const FailureCase& c = GetParam();
  Type(c.before);
  EXPECT_EQ(FailingClick(c.command), c.message);
  EXPECT_EQ(Fields(), c.before);
  EXPECT_TRUE(desktop.shown.empty());
}

// One case to a row, as a table.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, FailingClickTest,
    testing::Values(
        // More unknowns than the calculation can take: the values to type.
        FailureCase{"ParallelAllEmpty", Command::Command1, {u"", u"", u""},
                    u"“并联计算”需要已知两个数值才能求出第三个，"
                    u"现在“R1A”、“R1B”和“结果”都空着或为零。请再填写两个数值。"},
        FailureCase{"DividerVccAndR2Empty", Command::Command2,
                    {u"", u"", u"", u"3", u"", u"", u"1"},
                    u"“分压电阻计算”需要已知三个数值才能求出第四个，"
                    u"现在“R2”和“VCC”都空着或为零。请再填写一个数值。"},
        FailureCase{"DividerVrefAndR2Zero", Command::Command2,
                    {u"", u"", u"", u"3", u"0", u"5", u""},
                    u"“分压电阻计算”需要已知三个数值才能求出第四个，"
                    u"现在“R2”和“VREF”都空着或为零。请再填写一个数值。"},
        FailureCase{"DividerAllEmpty", Command::Command2, {u"", u"", u"", u"", u"", u"", u""},
                    u"“分压电阻计算”需要已知三个数值才能求出第四个，"
                    u"现在“R1”、“R2”、“VCC”和“VREF”都空着或为零。请再填写三个数值。"},
        FailureCase{"DividerShortAndOverflowing", Command::Command2,
                    {u"", u"", u"", u"1e300", u"1e-300", u"", u""},
                    u"“分压电阻计算”需要已知三个数值才能求出第四个，"
                    u"现在“VCC”和“VREF”都空着或为零。请再填写一个数值。"},
        // A zero divisor with only the solved quantity unknown: the fields
        // that made it.
        FailureCase{"R1AWithR1BEqualToResult", Command::Command1, {u"", u"2", u"2"},
                    u"无法求出“R1A”：“R1B”与“结果”相等，计算时会除以零。请修改其中一个数值。"},
        FailureCase{"R1BWithR1AEqualToResult", Command::Command1, {u"2k", u"", u"2000"},
                    u"无法求出“R1B”：“R1A”与“结果”相等，计算时会除以零。请修改其中一个数值。"},
        FailureCase{"ResultWithOppositeResistors", Command::Command1, {u"2", u"-2", u""},
                    u"无法求出“结果”：“R1A”与“R1B”正好互为相反数，计算时会除以零。"
                    u"请检查这两个数值的正负号。"},
        FailureCase{"VrefWithOppositeResistors", Command::Command2,
                    {u"", u"", u"", u"1", u"-1", u"5", u""},
                    u"无法求出“VREF”：“R1”与“R2”正好互为相反数，计算时会除以零。"
                    u"请检查这两个数值的正负号。"},
        FailureCase{"R2WithVccEqualToVref", Command::Command2,
                    {u"", u"", u"", u"3", u"", u"5", u"5V"},
                    u"无法求出“R2”：“VCC”与“VREF”相等，计算时会除以零。请修改其中一个数值。"},
        // Out of range: the quantity being solved.
        FailureCase{"ResultOverflows", Command::Command1, {u"1e300", u"1e300", u""},
                    u"无法求出“结果”：计算结果超出了本程序能表示的数值范围（绝对值最大约为 1.8e308）。"
                    u"请检查输入的数值和单位。"},
        FailureCase{"R1Overflows", Command::Command2, {u"", u"", u"", u"", u"-1e308", u"1", u"-1"},
                    u"无法求出“R1”：计算结果超出了本程序能表示的数值范围（绝对值最大约为 1.8e308）。"
                    u"请检查输入的数值和单位。"},
        // A unit of the other kind: a value typed into the wrong field.
        FailureCase{"VoltsInR1", Command::Command2, {u"", u"", u"", u"3V3", u"1", u"", u"1"},
                    u"“R1”要填电阻，而“3V3”带的是电压单位。请检查是否填错了框；电阻可写成 3.3k 或 3k3。"},
        FailureCase{"OhmsInVcc", Command::Command2, {u"", u"", u"", u"1", u"1", u"4k7 Ω", u""},
                    u"“VCC”要填电压，而“4k7 Ω”带的是电阻单位。请检查是否填错了框；电压可写成 3.3 或 3V3。"},
        FailureCase{"VoltsInResult", Command::Command1, {u"6", u"3", u"250毫伏"},
                    u"“结果”要填电阻，而“250毫伏”带的是电压单位。请检查是否填错了框；电阻可写成 3.3k 或 3k3。"},
        // Digits of another script are a number, not the unknown.
        FailureCase{"ArabicIndicDigits", Command::Command1, {u"١٢", u"3", u""},
                    u"“R1A”中的内容不是有效的数值：“١٢”。\n"
                    u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"},
        // A Chinese multiplier needs its unit word.
        FailureCase{"ChineseMultiplierWithoutUnitWord", Command::Command1, {u"4.7千", u"3", u""},
                    u"“R1A”中的内容不是有效的数值：“4.7千”。\n"
                    u"中文倍率（千、兆、毫、微）后面要跟“欧”或“伏”，如 4.7千欧、250毫伏；"
                    u"也可以写 4.7k。"},
        // Two unreadable fields: the first in reading order is named.
        FailureCase{"FirstBadFieldNamed", Command::Command1, {u"x1", u"3", u"1,5"},
                    u"“R1A”中的内容不是有效的数值：“x1”。\n"
                    u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"},
        FailureCase{"FirstBadDividerFieldNamed", Command::Command2,
                    {u"", u"", u"", u"4k7k", u"1", u"1e999", u"1"},
                    u"“R1”中的内容不是有效的数值：“4k7k”。\n"
                    u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"},
        // Every field of the group is read before any is solved: a bad
        // text in the last field stops a calculation the first two allow.
        FailureCase{"BadTextInLastField", Command::Command1, {u"6", u"3", u"12abc"},
                    u"“结果”中的内容不是有效的数值：“12abc”。\n"
                    u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"},
        FailureCase{"OutOfRange", Command::Command2, {u"", u"", u"", u"1", u"1", u"", u"1e999"},
                    u"“VREF”中的数值超出了可计算的范围：“1e999”。\n"
                    u"请检查指数或倍率：数值太大或太小，框中数值的绝对值要在约 2.2e-308 到 1.8e308 之间。"},
        FailureCase{"LongTextQuotedShort", Command::Command2,
                    {u"", u"", u"", u"12345678901234567890123456789x", u"1", u"", u""},
                    u"“R1”中的内容不是有效的数值：“12345678901234567890…”。\n"
                    u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"}),
    kCaseName);
// clang-format on

TEST_F(MainWindowTest, QuotedTextIsMadeSafeToShow) {
  Type({u"1\n2\t\xD800", u"", u""});
  EXPECT_EQ(FailingClick(Command::Command1),
            u"“R1A”中的内容不是有效的数值：“1 2 \uFFFD”。\n"
            u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。");
  EXPECT_EQ(window.FieldText(Field::Text1), u"1\n2\t\xD800");
}

TEST_F(MainWindowTest, CalculatorStartsMinimizedOncePerClick) {
  window.Click(Command::Command4);
  window.Click(Command::Command4);
  const std::pair<std::u16string, ShowState> start{u"calc.exe", ShowState::MinimizedWithFocus};
  EXPECT_EQ(desktop.started, (std::vector{start, start}));
  EXPECT_EQ(static_cast<int>(ShowState::MinimizedWithFocus), 2);
}

TEST_F(MainWindowTest, CalculatorThatCannotStartIsReported) {
  Type({u"6", u"3", u"", u"", u"", u"", u""});
  desktop.fail_start = true;
  EXPECT_EQ(FailingClick(Command::Command4),
            u"找不到计算器程序“calc.exe”：系统目录和 PATH 中都没有它。"
            u"请安装计算器，或把它所在的目录加入 PATH。");
  EXPECT_EQ(Fields(), (Texts{u"6", u"3"}));
}

TEST_F(MainWindowTest, AboutAndEndGoToThePlatform) {
  window.Click(Command::Command5);
  EXPECT_EQ(desktop.about_shown, 1);
  EXPECT_EQ(desktop.ended, 0);
  window.Click(Command::Command6);
  EXPECT_EQ(desktop.ended, 1);
  EXPECT_TRUE(desktop.shown.empty());
}

// A zero divisor no calculation meets (R1 is solved without a division by
// an unknown) still gets a sentence naming the quantity.
TEST(FailureMessage, AnyZeroDivisorNamesTheQuantity) {
  const Divisor vref{Divisor::Kind::Value, Field::Vref, Field::Vref};
  const CalculationFault fault(
      ArithmeticFault(ArithmeticFault::Reason::ZeroDivisor, Field::R1, vref), Calculation::Divider,
      {Field::R1});
  EXPECT_EQ(FailureMessage(std::make_exception_ptr(fault)),
            u"无法求出“R1”：计算时会除以零。请检查输入的数值。");
}

TEST(FailureMessage, UnknownFailureStillGetsAMessage) {
  EXPECT_EQ(FailureMessage(std::make_exception_ptr(42)), u"发生了意外的错误，操作没有完成。");
}

}  // namespace
}  // namespace rescalc
