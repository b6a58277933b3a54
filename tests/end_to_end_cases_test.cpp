/*
 * Types each table row into a new MainWindow, clicks the row's command and compares all seven
 * texts with literals. A calculation must change the written field alone and show exactly one
 * text. A fault must raise the expected message, leave every text as typed and show nothing. One
 * FakeDesktop serves as platform and view, and its record of shown texts gives the counts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/model/main_window.h"
#include "tests/end_to_end_cases.h"
#include "tests/fake_desktop.h"
#include "tests/test_support.h"

// The rows the window tests type into a real window, run through the model
// here: the literals they expect are what the core writes.
namespace rescalc::end_to_end {

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stay in the rows'
// own namespace, outside the unnamed one.
void PrintTo(const Calculation& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

namespace {

Texts AsTexts(const TypedTexts& typed) {
  Texts texts;
  for (const Field field : kAllFields) texts[FieldIndex(field)] = typed[FieldIndex(field)];
  return texts;
}

class EndToEndCalculation : public testing::TestWithParam<Calculation> {};

TEST_P(EndToEndCalculation, WritesTheLiteralText) {
  const Calculation& c = GetParam();
  FakeDesktop desktop;
  MainWindow window(desktop, desktop);
  Type(window, AsTexts(c.typed));
  window.Click(c.command);
  Texts expected = AsTexts(c.typed);
  expected[FieldIndex(c.written)] = c.text;
  EXPECT_EQ(Snapshot(window), expected);
  // ASSERT, not EXPECT: the next line reads the first entry.
  ASSERT_EQ(desktop.shown.size(), 1u);
  EXPECT_EQ(desktop.shown[0].first, c.written);
}

INSTANTIATE_TEST_SUITE_P(Rows, EndToEndCalculation, testing::ValuesIn(kCalculations), kCaseName);

class EndToEndFault : public testing::TestWithParam<Fault> {};

TEST_P(EndToEndFault, SaysTheLiteralMessageAndChangesNothing) {
  const Fault& f = GetParam();
  FakeDesktop desktop;
  MainWindow window(desktop, desktop);
  Type(window, AsTexts(f.typed));
  EXPECT_EQ(MessageOf([&] { window.Click(f.command); }), f.message);
  EXPECT_EQ(Snapshot(window), AsTexts(f.typed));
  EXPECT_TRUE(desktop.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, EndToEndFault, testing::ValuesIn(kFaults), kCaseName);

}  // namespace
}  // namespace rescalc::end_to_end
