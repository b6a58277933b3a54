/*
 * Exercises ApplyStandardValue, which replaces one resistance by a standard value of a chosen
 * series, on a window with typed or computed texts. Successful cases must change a single field
 * and record a single write; refused ones must change nothing, whatever the series. Further tests
 * tie the refusal to the calculation's own message and to the field and reason carried by the
 * exception. Since desktop.shown accumulates, a test that clicks a calculation first has to clear
 * it before counting writes.
 */
#include <gtest/gtest.h>

#include <exception>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/model/main_window.h"
#include "app/text/failure_message.h"
#include "calc/standard_values.h"
#include "tests/model_test.h"

namespace rescalc {
namespace {

// Shared base of the plain tests and both parameterized fixtures, so that they all obtain a
// refusal's message in the same way.
class StandardValueActionTest : public ModelTest {
 protected:
  // Applies a standard value, expecting a refusal, and returns the
  // message a user would see.
  std::u16string Refused(Field field, StandardSeries series) {
    return FailureOf([&] { window.ApplyStandardValue(field, series); });
  }
};

// 4k7 ∥ 10k, then the nearest E24 value for the result.
TEST_F(StandardValueActionTest, ReplacesAComputedResult) {
  // 4700 × 10000 ÷ 14700 is 3197.278911564626, which the result field shows with 15 significant
  // digits.
  Type({u"4k7", u"10k", u"", u"", u"", u"", u""});
  window.Click(Command::Command1);
  // ASSERT rather than EXPECT: the rest of the test rounds this computed text and would mean
  // nothing without it.
  ASSERT_EQ(window.FieldText(Field::Text3), u"3197.27891156463");
  // Drops what the click recorded, so that the last expectation sees the writes of
  // ApplyStandardValue alone.
  desktop.shown.clear();
  // The E24 neighbours of 3197.28 are 3000 and 3300; 3300 is about 3.2% away and 3000 about 6.2%,
  // so "3.3k" is expected.
  window.ApplyStandardValue(Field::Text3, StandardSeries::E24);
  EXPECT_EQ(Fields(), (Texts{u"4k7", u"10k", u"3.3k", u"", u"", u"", u""}));
  EXPECT_EQ(desktop.shown, (std::vector{std::make_pair(Field::Text3, std::u16string(u"3.3k"))}));
}

struct ApplyCase {
  const char* name;
  Field field;
  StandardSeries series;
  Texts before;
  // The new text of `field` alone; the other six expected texts come from `before`.
  std::u16string text;
  friend void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }
};

// The test fixture arrives through StandardValueActionTest, so the parameter comes from
// WithParamInterface, which is not a fixture itself.
class ApplyStandardValue : public StandardValueActionTest,
                           public testing::WithParamInterface<ApplyCase> {};

// The field is read as a calculation reads it, units and all, and written
// as printed on parts ("3.3k"): only that field, once. Each group around it is
// left ready to calculate, and no calculation runs.
TEST_P(ApplyStandardValue, WritesOnlyThatField) {
  const ApplyCase& c = GetParam();
  Type(c.before);
  window.ApplyStandardValue(c.field, c.series);
  // Starts from a copy of the typed texts and replaces one slot, so the other fields must keep
  // their exact spelling. In R1B_E6, " 12 kΩ " becomes "10k" while "3k" in the result stays as
  // typed.
  Texts expected = c.before;
  expected[FieldIndex(c.field)] = c.text;
  EXPECT_EQ(Fields(), expected);
  // A write is expected even when the value is already standard: "976R" in E96 is rewritten as
  // "976".
  EXPECT_EQ(desktop.shown, (std::vector{std::make_pair(c.field, c.text)}));
}

// One case to a row, as a table.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyStandardValue,
    testing::Values(
        ApplyCase{"R1A_E96", Field::Text1, StandardSeries::E96,
                  {u"4k7", u"10k", u"", u"", u"5", u"12", u"3.3"}, u"4.75k"},
        ApplyCase{"R1B_E6", Field::Text2, StandardSeries::E6,
                  {u"", u" 12 kΩ ", u"3k", u"", u"", u"", u""}, u"10k"},
        ApplyCase{"Result_E24_DecadeEnd", Field::Text3, StandardSeries::E24,
                  {u"", u"", u"9.95", u"", u"", u"", u""}, u"10"},
        ApplyCase{"R1_E24", Field::Text4, StandardSeries::E24,
                  {u"", u"", u"", u"1389.3", u"", u"12", u"5"}, u"1.3k"},
        ApplyCase{"R1_E192", Field::Text4, StandardSeries::E192,
                  {u"", u"", u"", u"1389.3", u"", u"12", u"5"}, u"1.38k"},
        ApplyCase{"R2_E12_Milliohms", Field::Text5, StandardSeries::E12,
                  {u"", u"", u"", u"", u"0.0335", u"", u"1"}, u"0.033"},
        ApplyCase{"R2_E48_Gigaohms", Field::Text5, StandardSeries::E48,
                  {u"", u"", u"", u"1k", u"2e11", u"", u"1"}, u"196G"},
        ApplyCase{"R2_E96_AlreadyStandard", Field::Text5, StandardSeries::E96,
                  {u"", u"", u"", u"1k", u"976R", u"", u"1"}, u"976"}),
    kCaseName);
// clang-format on

struct RefusalCase {
  // The unnamed namespace keeps this struct apart from one of the same name in another test file;
  // two differing definitions at namespace scope would break the one-definition rule.
  const char* name;
  Field field;
  Texts before;
  // Holds for every series, as the case has no series of its own: wording that depended on the
  // series could not match in all rounds of the loop.
  std::u16string message;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedStandardValue : public StandardValueActionTest,
                             public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedStandardValue, ChangesNothingAndSaysWhy) {
  const RefusalCase& c = GetParam();
  Type(c.before);
  // The texts are typed once, before the loop. Each round relies on the previous refusal having
  // left them alone, which the checks inside the loop confirm before the next series is tried.
  for (const StandardSeries series : kAllStandardSeries) {
    EXPECT_EQ(Refused(c.field, series), c.message);
    EXPECT_EQ(Fields(), c.before);
    // Nothing is cleared between rounds, so a write made for one series also fails the rounds
    // after it.
    EXPECT_TRUE(desktop.shown.empty());
  }
}

// One case to a row, as a table.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedStandardValue,
    testing::Values(
        RefusalCase{"Vcc", Field::Text6, {u"", u"", u"", u"1k", u"1k", u"5", u""},
                    u"“VCC”是电压，只有电阻才能换成标准阻值。"
                    u"请在 R1A、R1B、结果、R1 或 R2 中使用。"},
        RefusalCase{"Vref", Field::Text7, {u"", u"", u"", u"", u"", u"", u"3V3"},
                    u"“VREF”是电压，只有电阻才能换成标准阻值。"
                    u"请在 R1A、R1B、结果、R1 或 R2 中使用。"},
        RefusalCase{"Empty", Field::Text1, {u"", u"10k", u"", u"", u"", u"", u""},
                    u"“R1A”中没有可以换成标准阻值的正数。请先输入一个大于零的阻值。"},
        RefusalCase{"Zero", Field::Text3, {u"", u"", u"0.0", u"", u"", u"", u""},
                    u"“结果”中没有可以换成标准阻值的正数。请先输入一个大于零的阻值。"},
        RefusalCase{"Negative", Field::Text4, {u"", u"", u"", u"-3k3", u"", u"", u""},
                    u"“R1”中没有可以换成标准阻值的正数。请先输入一个大于零的阻值。"},
        RefusalCase{"TooLarge", Field::Text2, {u"", u"2TΩ", u"", u"", u"", u"", u""},
                    u"“R1B”中的阻值超出了标准阻值的范围（1 mΩ 至 1 TΩ）。请检查数值和倍率。"},
        RefusalCase{"TooSmall", Field::Text5, {u"", u"", u"", u"", u"900u", u"", u""},
                    u"“R2”中的阻值超出了标准阻值的范围（1 mΩ 至 1 TΩ）。请检查数值和倍率。"},
        RefusalCase{"Unreadable", Field::Text3, {u"", u"", u"3k3k", u"", u"", u"", u""},
                    u"“结果”中的内容不是有效的数值：“3k3k”。\n"
                    u"可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"},
        RefusalCase{"BeyondADouble", Field::Text4, {u"", u"", u"", u"1e999", u"", u"", u""},
                    u"“R1”中的数值超出了可计算的范围：“1e999”。\n"
                    u"请检查指数或倍率：数值太大或太小，框中数值的绝对值要在约 2.2e-308 到 1.8e308 之间。"}),
    kCaseName);
// clang-format on

// An unreadable text is refused with the very message a calculation
// gives for it.
TEST_F(StandardValueActionTest, UnreadableTextGetsTheCalculationsMessage) {
  // Only R1A is unreadable; "10k" in R1B is valid, so both the standard value and the calculation
  // have the same field to complain about.
  Type({u"4k7Ω!", u"10k", u"", u"", u"", u"", u""});
  // Runs before the click, which needs the refused text still in place to fail on it.
  const std::u16string refused = Refused(Field::Text1, StandardSeries::E24);
  // Stays empty if the click does not throw, and the comparison at the end then fails.
  std::u16string calculation;
  try {
    window.Click(Command::Command1);
  } catch (...) {
    // std::current_exception() yields the exception only while it is being handled, so the message
    // is built inside the handler.
    calculation = FailureMessage(std::current_exception());
  }
  // Without this, two empty strings would count as the same message.
  EXPECT_FALSE(refused.empty());
  EXPECT_EQ(refused, calculation);
}

// Checks the exception's own data rather than its wording. VCC holds "5", a readable positive
// number, so the kind of field is what remains to be refused.
TEST_F(StandardValueActionTest, RefusalSaysWhichField) {
  Type({u"", u"", u"", u"", u"", u"5", u""});
  try {
    window.ApplyStandardValue(Field::Text6, StandardSeries::E24);
    // Reached only if the call returns normally; without it the test would pass with neither
    // expectation run.
    ADD_FAILURE() << "a voltage took a standard value";
  } catch (const StandardValueError& error) {
    EXPECT_EQ(error.field(), Field::Text6);
    EXPECT_EQ(error.reason(), StandardValueError::Reason::NotAResistance);
  }
}

}  // namespace
}  // namespace rescalc
