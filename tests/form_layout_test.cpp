#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/form/form_layout.h"
#include "tests/layout_pixels.h"

namespace rescalc {
namespace {

// Each field and button has one control, named after it: TextN, CommandN.
TEST(FormLayout, EveryFieldAndButtonHasOneControl) {
  std::set<std::string_view> names;
  std::array<int, kFieldCount> fields{};
  std::array<int, kCommandCount> buttons{};
  for (const Control& control : FormControls()) {
    EXPECT_TRUE(names.insert(control.name).second) << control.name;
    EXPECT_EQ(control.field.has_value(), control.kind == ControlKind::TextField);
    EXPECT_EQ(control.command.has_value(), control.kind == ControlKind::Button);
    if (control.field) ++fields[FieldIndex(*control.field)];
    if (control.command) ++buttons[CommandIndex(*control.command)];
  }
  for (const Field field : kAllFields) {
    EXPECT_EQ(fields[FieldIndex(field)], 1);
    EXPECT_EQ(ControlFor(field).field, field);
    EXPECT_EQ(ControlFor(field).name, "Text" + std::to_string(FieldIndex(field) + 1));
  }
  for (const Command command : kAllCommands) {
    EXPECT_EQ(buttons[CommandIndex(command)], 1);
    EXPECT_EQ(ControlFor(command).command, command);
    EXPECT_EQ(ControlFor(command).name, "Command" + std::to_string(CommandIndex(command) + 1));
  }
  EXPECT_EQ(ControlFor(Command::Command4).caption, u"调用CALC");
}

// Labels hold tab places but never take the focus, so Tab runs through
// the fields, Text1 first, and then the buttons, Command1 first.
TEST(FormLayout, FocusOrderSkipsLabels) {
  std::vector<std::string_view> expected;
  for (const Field field : kAllFields) expected.push_back(ControlFor(field).name);
  for (const Command command : kAllCommands) expected.push_back(ControlFor(command).name);
  std::vector<std::string_view> focus_order;
  for (const Control* control : ControlsInTabOrder()) {
    if (control->kind != ControlKind::Label) focus_order.push_back(control->name);
  }
  EXPECT_EQ(focus_order, expected);
}

// Each field's accessible name is the caption of the label under it.
TEST(FormLayout, FieldsAreNamedByTheLabelUnderThem) {
  for (const Field field : kAllFields) {
    const Control& text = ControlFor(field);
    const Control* below = nullptr;
    for (const Control& control : FormControls()) {
      const bool under = control.kind == ControlKind::Label && control.rect.top > text.rect.top &&
                         control.rect.left >= text.rect.left &&
                         control.rect.left < text.rect.left + text.rect.width;
      if (under && (below == nullptr || control.rect.top < below->rect.top)) below = &control;
    }
    ASSERT_NE(below, nullptr) << text.name;
    EXPECT_EQ(below->caption, FieldLabel(field)) << text.name;
    EXPECT_EQ(text.accessible_name, FieldLabel(field));
  }
}

// Until the load handler runs, a field holds its control's name.
TEST(FormLayout, FieldsStartWithTheirNames) {
  for (const Field field : kAllFields) {
    const Control& text = ControlFor(field);
    EXPECT_EQ(std::string(text.caption.begin(), text.caption.end()), text.name);
  }
}

// At 96 DPI every control sits at its literal pixel rectangle; every
// control of the layout has one.
TEST(FormLayout, PixelsAt96Dpi) {
  std::set<std::string_view> placed;
  for (const layout_pixels::PixelRect& expected : layout_pixels::kControls) {
    const auto found = std::find_if(FormControls().begin(), FormControls().end(),
                                    [&](const Control& c) { return c.name == expected.name; });
    ASSERT_NE(found, FormControls().end()) << expected.name;
    const TwipsRect& rect = found->rect;
    EXPECT_EQ(TwipsToPixels(rect.left, 96), expected.x) << expected.name;
    EXPECT_EQ(TwipsToPixels(rect.top, 96), expected.y) << expected.name;
    EXPECT_EQ(TwipsToPixels(rect.width, 96), expected.width) << expected.name;
    EXPECT_EQ(TwipsToPixels(rect.height, 96), expected.height) << expected.name;
    placed.insert(expected.name);
  }
  for (const Control& control : FormControls()) {
    EXPECT_TRUE(placed.contains(control.name)) << control.name << " has no pixel rectangle";
  }
  EXPECT_EQ(TwipsToPixels(kClientWidthTwips, 96), layout_pixels::kClientWidth);
  EXPECT_EQ(TwipsToPixels(kClientHeightTwips, 96), layout_pixels::kClientHeight);
  EXPECT_EQ(TwipsToPixels(kFormLeftTwips, 96), layout_pixels::kFormLeft);
  EXPECT_EQ(TwipsToPixels(kFormTopTwips, 96), layout_pixels::kFormTop);
}

TEST(TwipsToPixels, RoundsToNearest) {
  EXPECT_EQ(TwipsToPixels(kClientWidthTwips, 96), 474);
  EXPECT_EQ(TwipsToPixels(kClientHeightTwips, 96), 382);
  EXPECT_EQ(TwipsToPixels(1455, 96), 97);
  EXPECT_EQ(TwipsToPixels(1455, 144), 146);  // 145.5 rounds up
  EXPECT_EQ(TwipsToPixels(7, 96), 0);        // 0.47
  EXPECT_EQ(TwipsToPixels(8, 96), 1);        // 0.53
  EXPECT_EQ(TwipsToPixels(-1455, 144), -146);
}

// A 480-pixel frame on one axis of a work area: where the layout puts it
// when it fits, else moved as little as needed, else at the area's start.
TEST(FitAlong, KeepsTheFrameOnTheScreen) {
  const struct {
    int start, low, room, placed;
  } cases[] = {
      {422, 0, 1600, 422},        // fits
      {320, 0, 800, 320},         // fits exactly
      {321, 0, 800, 320},         // one pixel over the far end
      {0, 48, 752, 48},           // a panel at the near end
      {422, 10, 400, 10},         // work area shorter than the frame
      {-100, -1280, 1280, -480},  // a screen before the primary one
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitAlong(c.start, 480, c.low, c.room), c.placed)
        << c.start << " in [" << c.low << ", " << c.low + c.room << ")";
  }
}

}  // namespace
}  // namespace rescalc
