#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/model/main_window.h"
#include "calc/standard_values.h"
#include "tests/model_test.h"

namespace rescalc {
namespace {

using S = StandardSeries;

// Choosing a combination writes what it makes into that field alone: a
// sum or parallel resistance as a calculation writes it, one part as a
// standard value is written; nothing is calculated.
TEST(ApplyCombination, WritesOnlyThatField) {
  const struct {
    const char* name;
    Field field;
    S series;
    Texts before;
    std::u16string text;
  } cases[] = {
      {"Series", Field::R1A, S::E24, {u"7.2e2", u"10k", u"", u"", u"", u"", u""}, u"720"},
      // 27 kΩ ∥ 1.1 MΩ = 26353.149955634428 Ω.
      {"Parallel",
       Field::R2,
       S::E24,
       {u"", u"", u"", u"100k", u"26363.6363636364", u"12", u"3.3"},
       u"26353.1499556344"},
      // 1.21 kΩ + 24 Ω: E96 with the E24 values.
      {"SeriesStocked", Field::R1, S::E96, {u"", u"", u"", u"1k234", u"", u"", u""}, u"1234"},
      {"OnePart", Field::R1B, S::E24, {u"", u"27000", u"", u"", u"", u"", u""}, u"27k"},
  };
  for (const auto& c : cases) {
    FakeDesktop desktop;
    MainWindow window{desktop, desktop};
    Type(window, c.before);
    window.ApplyCombination(c.field, c.series);
    Texts expected = c.before;
    expected[FieldIndex(c.field)] = c.text;
    EXPECT_EQ(Snapshot(window), expected) << c.name;
    EXPECT_EQ(desktop.shown, (std::vector{std::make_pair(c.field, c.text)})) << c.name;
  }
}

class CombinationActionTest : public ModelTest {};

// A refusal says why and changes nothing.
TEST_F(CombinationActionTest, RefusalChangesNothing) {
  const struct {
    Field field;
    Texts before;
    std::u16string message;
  } cases[] = {
      {Field::R,
       {u"4k7", u"10k", u"3k2", u"", u"", u"", u""},
       u"“结果”没有串并联组合：组合只在 R1A、R1B、R1 和 R2 中提供。"},
      {Field::Vcc,
       {u"", u"", u"", u"", u"", u"12", u""},
       u"“VCC”没有串并联组合：组合只在 R1A、R1B、R1 和 R2 中提供。"},
      {Field::R1A,
       {u"", u"10k", u"", u"", u"", u"", u""},
       u"“R1A”中没有可以用标准电阻组合出来的正数。请先输入一个大于零的阻值。"},
      {Field::R2,
       {u"", u"", u"", u"", u"-4k7", u"", u""},
       u"“R2”中没有可以用标准电阻组合出来的正数。请先输入一个大于零的阻值。"},
      {Field::R1,
       {u"", u"", u"", u"3k3k", u"", u"", u""},
       u"“R1”中的内容不是有效的数值：“3k3k”。\n可以输入如 4.7、4k7、10 kΩ、2.2M 这样的阻值。"},
  };
  for (const auto& c : cases) {
    Type(c.before);
    desktop.shown.clear();
    EXPECT_EQ(FailureOf([&] { window.ApplyCombination(c.field, S::E24); }), c.message);
    EXPECT_EQ(Fields(), c.before);
    EXPECT_TRUE(desktop.shown.empty());
  }
}

}  // namespace
}  // namespace rescalc
