// Where a message is broken into lines: measured here in units where a
// Chinese character or mark is 2 wide and any other character 1, as in a
// font whose Chinese characters are twice as wide as its digits; the
// breaks it adds shown as "|".
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/text/message_lines.h"

namespace rescalc::text {
namespace {

int Width(std::u16string_view line) {
  int width = 0;
  for (const char16_t c : line) width += c >= 0x2000 ? 2 : 1;
  return width;
}

struct Case {
  const char* what;
  std::u16string_view message;
  int max_width;
  std::u16string_view lines;
};

TEST(MessageLines, BrokenWhereAReaderExpects) {
  const Case cases[] = {
      {"fits: as given", u"甲乙，丙。", 10, u"甲乙，丙。"},
      {"between Chinese characters", u"甲乙丙丁戊己庚辛", 10, u"甲乙丙丁戊|己庚辛"},
      {"not before a closing mark", u"甲乙丙丁戊。己庚", 10, u"甲乙丙丁|戊。己庚"},
      {"not after an opening mark", u"甲乙丙丁（戊）己", 10, u"甲乙丙丁|（戊）己"},
      {"quotes kept with their text", u"甲乙丙丁“戊”己", 10, u"甲乙丙丁|“戊”己"},
      {"after a space, which stays", u"数值 2.5e-3 可以", 10, u"数值 |2.5e-3 |可以"},
      {"the space at a line's end not measured", u"甲乙 丙丁", 4, u"甲乙 |丙丁"},
      {"letters and digits kept whole", u"甲R1A乙丙", 4, u"甲|R1A|乙丙"},
      {"a number kept with its unit", u"甲乙 10 kΩ", 8, u"甲乙 |10 kΩ"},
      {"a run wider than a line alone", u"甲abcdefghijkl乙丙", 6, u"甲|abcdefghijkl|乙丙"},
      {"each line of its own kept", u"甲乙\n丙丁\n\n戊", 10, u"甲乙\n丙丁\n\n戊"},
      {"one character left: at the clause", u"甲乙，丙丁戊己。", 12, u"甲乙，|丙丁戊己。"},
      {"at the last clause of the line", u"甲，乙、丙丁戊。", 12, u"甲，乙、|丙丁戊。"},
      {"no clause: one character earlier", u"甲乙丙丁戊己庚。", 12, u"甲乙丙丁戊|己庚。"},
      {"a clause whose rest is too wide", u"a，乙丙丁戊。", 9, u"a，乙丙|丁戊。"},
      {"in each paragraph", u"甲乙丙丁戊己。\n庚", 10, u"甲乙丙丁|戊己。\n庚"},
      {"two characters left: as they are", u"甲乙丙丁戊己庚。", 10, u"甲乙丙丁戊|己庚。"},
      {"the hint that ended on 值。", u"可以输入如 4.7、4k7、10 kΩ、2.5e-3 或 3V3 这样的数值。", 52,
       u"可以输入如 4.7、4k7、10 kΩ、|2.5e-3 或 3V3 这样的数值。"},
      {"empty", u"", 10, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BrokenIntoLines(c.message, Width, c.max_width, u"|"), c.lines) << c.what;
  }
}

}  // namespace
}  // namespace rescalc::text
