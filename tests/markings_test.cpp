#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/markings.h"
#include "tests/test_support.h"

namespace rescalc {
namespace {

// A colour code as a parts list names it, so that the cases below read
// as the colours on the part: "黄 紫 红 金（±5%）". The names are this
// test's own, not the program's texts.
std::u16string Colours(const std::optional<BandCode>& code) {
  if (!code) return u"";
  static const char16_t* const kDigits[] = {u"黑", u"棕", u"红", u"橙", u"黄",
                                            u"绿", u"蓝", u"紫", u"灰", u"白"};
  std::u16string text;
  for (std::uint8_t i = 0; i < code->digit_count; ++i) {
    text += kDigits[code->digits.at(i)];
    text += u' ';
  }
  if (code->multiplier == -2) {
    text += u"银";
  } else if (code->multiplier == -1) {
    text += u"金";
  } else {
    text += kDigits[code->multiplier];
  }
  switch (code->tolerance) {
    case BandTolerance::FivePercent: text += u" 金（±5%）"; break;
    case BandTolerance::OnePercent: text += u" 棕（±1%）"; break;
    case BandTolerance::HalfPercent: text += u" 绿（±0.5%）"; break;
  }
  return text;
}

struct MarkingCase {
  const char* name;
  double resistance;
  std::u16string four_band;  // empty: none
  std::u16string five_band;
  std::vector<std::u16string> smd_codes;
  friend void PrintTo(const MarkingCase& c, std::ostream* os) { *os << c.name; }
};

class MarksPart : public testing::TestWithParam<MarkingCase> {};

TEST_P(MarksPart, BandsAndCodes) {
  const MarkingCase& c = GetParam();
  const std::optional<PartMarkings> got = MarkingsOf(c.resistance);
  ASSERT_TRUE(got);
  EXPECT_EQ(Colours(got->four_band), c.four_band);
  EXPECT_EQ(Colours(got->five_band), c.five_band);
  EXPECT_EQ(got->smd_codes, c.smd_codes);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, MarksPart,
    testing::Values(
        MarkingCase{"E24", 4700, u"黄 紫 红 金（±5%）", u"黄 紫 黑 棕 棕（±1%）", {u"472", u"4701"}},
        MarkingCase{"E96", 3160, u"", u"橙 棕 蓝 棕 棕（±1%）", {u"3161", u"49B"}},
        // 1.5 kΩ is in E24 and in E96: all three codes.
        MarkingCase{"E24AndE96", 1500, u"棕 绿 红 金（±5%）", u"棕 绿 黑 棕 棕（±1%）",
                    {u"152", u"1501", u"18B"}},
        MarkingCase{"Subohm", 0.47, u"黄 紫 银 金（±5%）", u"", {u"R47", u"R470"}},
        MarkingCase{"E192Alone", 1010, u"", u"棕 黑 棕 棕 绿（±0.5%）", {u"1011"}},
        MarkingCase{"E192AloneTopOfDecade", 9880, u"", u"白 灰 灰 棕 绿（±0.5%）", {u"9881"}},
        MarkingCase{"OneOhm", 1, u"棕 黑 金 金（±5%）", u"棕 黑 黑 银 棕（±1%）",
                    {u"1R0", u"1R00", u"01Y"}},
        MarkingCase{"PointInFourDigits", 31.6, u"", u"橙 棕 蓝 金 棕（±1%）", {u"31R6", u"49X"}},
        MarkingCase{"HundredOhms", 100, u"棕 黑 棕 金（±5%）", u"棕 黑 黑 黑 棕（±1%）",
                    {u"101", u"1000", u"01A"}},
        // The ends of the colour range and of the codes.
        MarkingCase{"SmallestMarked", 0.1, u"棕 黑 银 金（±5%）", u"", {u"R10", u"R100", u"01Z"}},
        MarkingCase{"EiaLowestLetter", 0.316, u"", u"", {u"R316", u"49Z"}},
        MarkingCase{"EiaHighestLetter", 31.6e6, u"", u"橙 棕 蓝 绿 棕（±1%）", {u"3165", u"49F"}},
        MarkingCase{"PastTheEiaLetters", 316e6, u"", u"橙 棕 蓝 蓝 棕（±1%）", {u"3166"}},
        MarkingCase{"TenGigaohms", 1e10, u"棕 黑 白 金（±5%）", u"棕 黑 黑 灰 棕（±1%）",
                    {u"109", u"1008"}},
        // Three digits would need ×10^10.
        MarkingCase{"HundredGigaohms", 1e11, u"", u"棕 黑 黑 白 棕（±1%）", {u"1009"}},
        MarkingCase{"OneTeraohm", 1e12, u"", u"", {}},
        // Below 0.1 Ω: neither bands nor a code.
        MarkingCase{"BelowTheMarkedValues", 0.047, u"", u"", {}},
        MarkingCase{"E96BelowTheMarkedValues", 0.0976, u"", u"", {}},
        // Written as 4700, so it counts as 4.7 kΩ.
        MarkingCase{"WrittenAsAStandardValue", 4700.000000000001, u"黄 紫 红 金（±5%）",
                    u"黄 紫 黑 棕 棕（±1%）", {u"472", u"4701"}}),
    kCaseName);
// clang-format on

TEST(MarkingsOf, NoneForAValueOfNeitherSeries) {
  const double cases[] = {4701, 4700.00000000001, 1000.5, 0, -4700, 5e-4, 2e12};
  for (const double r : cases) EXPECT_FALSE(MarkingsOf(r)) << r;
}

}  // namespace
}  // namespace rescalc
