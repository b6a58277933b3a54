/*
 * Fills the seven fields of a window, calls ApplyStandardPair for one field and one series, then
 * compares both the field texts and the ordered record of writes in desktop.shown with what the
 * case expects. Pairs that are found and requests that are refused run as two separate tables.
 * Type comes before the call in each test, and desktop.shown must still be empty at that point,
 * because the expectations count the writes of the call alone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/model/main_window.h"
#include "calc/standard_values.h"
#include "tests/model_test.h"

namespace rescalc {
namespace {

using S = StandardSeries;
using Shown = std::vector<std::pair<Field, std::u16string>>;

// Texts lists the fields in the order R1A, R1B, result, R1, R2, VCC, VREF. A case spells out all
// seven before and after, so a stray write to a field outside the pair shows as a difference.
struct PairCase {
  const char* name;
  Field field;  // whose context menu the pair was chosen from
  StandardSeries series;
  Texts before;
  // Also the source of the two expected writes, so the pair's texts are given once.
  Texts after;
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in place
  // of the struct's raw bytes.
  friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

// ModelTest is already a GoogleTest fixture, so only WithParamInterface is added; TestWithParam
// would bring in testing::Test a second time.
class ApplyStandardPair : public ModelTest, public testing::WithParamInterface<PairCase> {};

// Both fields of the pair are written as printed on parts ("9.1k"), first
// R1 (R1A) then R2 (R1B), and no other field.
TEST_P(ApplyStandardPair, WritesExactlyThePair) {
  const PairCase& c = GetParam();
  Type(c.before);
  window.ApplyStandardPair(c.field, c.series);
  EXPECT_EQ(Fields(), c.after);
  // The result field takes the parallel pair, R1A and R1B; the other fields used in this table
  // take the divider pair, R1 and R2. FromVccE192 therefore expects R1 "34.8k" and then R2
  // "13.2k", although VCC was the field chosen.
  const bool divider = c.field != Field::R;
  const Field first = divider ? Field::R1 : Field::R1A;
  const Field second = divider ? Field::R2 : Field::R1B;
  // Comparing the whole vector fixes the order and the number of writes: a third write, a repeated
  // one or R2 before R1 fails, even where the final texts are right.
  EXPECT_EQ(desktop.shown, (Shown{{first, c.after.at(FieldIndex(first))},
                                  {second, c.after.at(FieldIndex(second))}}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyStandardPair,
    testing::Values(
        PairCase{"FromVref", Field::Vref, S::E24,
                 {u"4k7", u"", u"", u"26363.6363636364", u"10k", u"12", u"3.3"},
                 {u"4k7", u"", u"", u"24k", u"9.1k", u"12", u"3.3"}},
        // E96 as stocked, with the E24 values: 24 kΩ and 9.1 kΩ beat any
        // pair of E96 alone.
        PairCase{"FromR1", Field::R1, S::E96,
                 {u"", u"", u"", u"26363.6363636364", u"10k", u"12 V", u"3V3"},
                 {u"", u"", u"", u"24k", u"9.1k", u"12 V", u"3V3"}},
        PairCase{"FromVccE192", Field::Vcc, S::E192,
                 {u"", u"", u"", u"", u"10k", u"12", u"3.3"},
                 {u"", u"", u"", u"34.8k", u"13.2k", u"12", u"3.3"}},
        // Without R2 the pair is sought around the R2 that R1 implies.
        PairCase{"AnchorFromR1", Field::R2, S::E96,
                 {u"", u"", u"", u"27k", u"", u"24", u"2.5"},
                 {u"", u"", u"", u"82k", u"9.53k", u"24", u"2.5"}},
        // An unreadable R2 is replaced, not refused: it only steers.
        PairCase{"UnreadableR2", Field::R2, S::E24,
                 {u"", u"", u"", u"", u"3k3k", u"12", u"3.3"},
                 {u"", u"", u"", u"24k", u"9.1k", u"12", u"3.3"}},
        PairCase{"NegativeRails", Field::Vref, S::E24,
                 {u"", u"", u"", u"", u"", u"-12", u"-3.3"},
                 {u"", u"", u"", u"24k", u"9.1k", u"-12", u"-3.3"}},
        PairCase{"Parallel", Field::R, S::E24,
                 {u"1k", u"2k", u"3k2", u"1", u"2", u"12", u"3.3"},
                 {u"4.7k", u"10k", u"3k2", u"1", u"2", u"12", u"3.3"}},
        PairCase{"ParallelSubohm", Field::R, S::E96,
                 {u"", u"", u"0.33", u"", u"", u"", u""},
                 {u"0.332", u"54.9", u"0.33", u"", u"", u"", u""}}),
    kCaseName);
// clang-format on

struct RefusalCase {
  const char* name;
  Field field;
  StandardSeries series;
  // Doubles as the expected state afterwards, since a refusal may not alter a field.
  Texts before;
  // Compared as a whole, so the quoted label, the series name and the line breaks count too:
  // ResultTooLarge asks for E192 and expects "E192+E24" in the text.
  std::u16string message;
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedStandardPair : public ModelTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedStandardPair, ChangesNothingAndSaysWhy) {
  const RefusalCase& c = GetParam();
  Type(c.before);
  // The call is passed as a lambda so that FailureOf can run it and hand back the failure's
  // message. Capturing by reference lets it reach the fixture's window and the case.
  EXPECT_EQ(FailureOf([&] { window.ApplyStandardPair(c.field, c.series); }), c.message);
  EXPECT_EQ(Fields(), c.before);
  // Adds to the check of the texts: rewriting a field with the text it already holds would leave
  // Fields() equal but would be recorded here.
  EXPECT_TRUE(desktop.shown.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedStandardPair,
    testing::Values(
        RefusalCase{"NoVcc", Field::R1, S::E24, {u"", u"", u"", u"27k", u"10k", u"", u"3.3"},
                    u"要配出分压电阻，请先在“VCC”和“VREF”中填写电压。"},
        RefusalCase{"ZeroVref", Field::Vref, S::E24, {u"", u"", u"", u"27k", u"10k", u"12", u"0"},
                    u"要配出分压电阻，请先在“VCC”和“VREF”中填写电压。"},
        RefusalCase{"VccBelowVref", Field::R2, S::E96, {u"", u"", u"", u"", u"", u"3.3", u"12"},
                    u"“VCC”除以“VREF”须大于 1（两者同号，且 VCC 的绝对值较大），才能配出分压电阻。"},
        RefusalCase{"UnreadableVref", Field::Vcc, S::E24, {u"", u"", u"", u"", u"", u"12", u"3V3V"},
                    u"“VREF”中的内容不是有效的数值：“3V3V”。\n"
                    u"可以输入如 3.3、3V3、250mV 这样的电压。"},
        RefusalCase{"NoWindow", Field::R2, S::E6, {u"", u"", u"", u"", u"1e13", u"12", u"3.3"},
                    u"在 E6 系列中找不到合适的组合（阻值须在 1 mΩ 至 1 TΩ 之间）。请检查数值和倍率。"},
        RefusalCase{"NoResult", Field::R, S::E24, {u"4k7", u"10k", u"", u"", u"", u"", u""},
                    u"“结果”中没有可以配成并联组合的正数。请先输入一个大于零的阻值。"},
        RefusalCase{"NegativeResult", Field::R, S::E24, {u"", u"", u"-3k2", u"", u"", u"", u""},
                    u"“结果”中没有可以配成并联组合的正数。请先输入一个大于零的阻值。"},
        RefusalCase{"ResultTooLarge", Field::R, S::E192, {u"", u"", u"1T", u"", u"", u"", u""},
                    u"在 E192+E24 系列中找不到合适的组合（阻值须在 1 mΩ 至 1 TΩ 之间）。请检查数值和倍率。"},
        RefusalCase{"R1AOffersNone", Field::R1A, S::E24, {u"4k7", u"10k", u"3k2", u"", u"", u"", u""},
                    u"“R1A”没有标准阻值配对：配对只在“结果”和分压电阻计算的四个框中提供。"}),
    kCaseName);
// clang-format on

}  // namespace
}  // namespace rescalc
