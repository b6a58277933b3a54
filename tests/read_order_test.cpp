#include <gtest/gtest.h>

#include <exception>
#include <ostream>
#include <string>

#include "app/model/failures.h"
#include "app/model/main_window.h"
#include "app/text/failure_message.h"
#include "tests/model_test.h"

namespace rescalc {
namespace {

// Two unreadable texts side by side in a group's reading order (Text1 to
// Text3, Text4 to Text7): the one read first is the field refused, and
// the message names its label. The refused texts differ in kind (not a
// number, out of range, a unit of the other kind), so a reader that
// checks one kind over all fields before the next is caught too.
struct ReadOrderCase {
  const char* name;
  Command command;
  Texts before;
  Field refused;
  std::u16string label;  // as the message quotes it
  friend void PrintTo(const ReadOrderCase& c, std::ostream* os) { *os << c.name; }
};

class ReadOrder : public ModelTest, public testing::WithParamInterface<ReadOrderCase> {};

TEST_P(ReadOrder, TheFirstUnreadableFieldIsNamed) {
  const ReadOrderCase& c = GetParam();
  Type(c.before);
  try {
    window.Click(c.command);
    ADD_FAILURE() << "the click did not fail";
  } catch (const FieldInputError& error) {
    EXPECT_EQ(error.field(), c.refused);
    const std::u16string message = FailureMessage(std::current_exception());
    EXPECT_NE(message.find(c.label), std::u16string::npos) << testing::PrintToString(message);
  }
  EXPECT_EQ(Fields(), c.before);
  EXPECT_TRUE(desktop.shown.empty());
}

// One case to a row, as a table.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadOrder,
    testing::Values(
        ReadOrderCase{"R1AThenR1B", Command::Command1, {u"x1", u"y2", u""}, Field::Text1,
                      u"“R1A”"},
        ReadOrderCase{"R1AOutOfRangeThenR1BNotANumber", Command::Command1, {u"1e999", u"1,5", u"2"},
                      Field::Text1, u"“R1A”"},
        ReadOrderCase{"R1BThenResult", Command::Command1, {u"6", u"x2", u"y3"}, Field::Text2,
                      u"“R1B”"},
        ReadOrderCase{"R1BWrongUnitThenResultNotANumber", Command::Command1,
                      {u"", u"3V3", u"12abc"}, Field::Text2, u"“R1B”"},
        ReadOrderCase{"R1ThenR2", Command::Command2, {u"", u"", u"", u"x1", u"y2", u"5", u""},
                      Field::Text4, u"“R1”"},
        ReadOrderCase{"R1WrongUnitThenR2NotANumber", Command::Command2,
                      {u"", u"", u"", u"3V3", u"1,5", u"5", u""}, Field::Text4, u"“R1”"},
        ReadOrderCase{"R2ThenVcc", Command::Command2, {u"", u"", u"", u"3", u"x2", u"y3", u""},
                      Field::Text5, u"“R2”"},
        ReadOrderCase{"R2OutOfRangeThenVccNotANumber", Command::Command2,
                      {u"", u"", u"", u"3", u"1e999", u"5x", u""}, Field::Text5, u"“R2”"},
        ReadOrderCase{"VccThenVref", Command::Command2, {u"", u"", u"", u"3", u"1", u"x3", u"y4"},
                      Field::Text6, u"“VCC”"},
        ReadOrderCase{"VccWrongUnitThenVrefOutOfRange", Command::Command2,
                      {u"", u"", u"", u"", u"1", u"4k7 Ω", u"1e999"}, Field::Text6, u"“VCC”"}),
    kCaseName);
// clang-format on

}  // namespace
}  // namespace rescalc
