/*
 * Holds the form's labels, text fields and buttons as one constant table and answers lookups in
 * it. Three small builders fill in a Control by kind, and a second table, sorted by tab place, is
 * derived from the first at compile time. A static_assert checks that every field and button
 * occurs exactly once, which both ControlFor lookups rely on. What callers receive are views,
 * pointers and references into constant data, so they own nothing and may keep them.
 */
#include "app/form/form_layout.h"

#include <algorithm>
#include <array>

namespace rescalc {
namespace {

// Indexed by FieldIndex, so the order here must match it. TextField also takes a field's
// accessible name from this table.
constexpr std::array<std::u16string_view, kFieldCount> kFieldLabels{u"R1A", u"R1B", u"结果", u"R1",
                                                                    u"R2",  u"VCC", u"VREF"};

// A field's initial text is its name; the load handler empties it.
constexpr std::array<std::u16string_view, kFieldCount> kInitialTexts{
    u"Text1", u"Text2", u"Text3", u"Text4", u"Text5", u"Text6", u"Text7"};

// Both optionals stay empty, and an empty optional never equals a value, so neither ControlFor can
// return a label.
constexpr Control Label(std::string_view name, std::u16string_view caption, TwipsRect rect,
                        int tab) {
  return {ControlKind::Label, name, caption, rect, tab, std::nullopt, std::nullopt, caption};
}

// The caption and the accessible name are looked up by the field's index, so a table row cannot
// pair a field with another field's texts.
constexpr Control TextField(Field field, std::string_view name, TwipsRect rect, int tab) {
  return {ControlKind::TextField,
          name,
          kInitialTexts[FieldIndex(field)],
          rect,
          tab,
          field,
          std::nullopt,
          kFieldLabels[FieldIndex(field)]};
}

constexpr Control Button(Command command, std::string_view name, std::u16string_view caption,
                         TwipsRect rect, int tab, std::u16string_view accessible_name) {
  return {ControlKind::Button, name, caption, rect, tab, std::nullopt, command, accessible_name};
}

// Form1 as laid out, in twips. The two "计算" buttons are told apart only
// by their place, so their accessible names name their group.
constexpr std::array kControls{
    Label("Label1", kParallelHeading, {360, 120, 1215, 375}, 3),
    TextField(Field::Text1, "Text1", {360, 480, 1455, 495}, 0),
    TextField(Field::Text2, "Text2", {2160, 480, 1575, 495}, 1),
    TextField(Field::Text3, "Text3", {4200, 480, 1695, 495}, 2),
    Button(Command::Command1, "Command1", u"计算", {6000, 600, 855, 615}, 16, u"并联计算：计算"),
    Label("Label2", u"R1A", {600, 1200, 735, 375}, 4),
    Label("Label3", u"R1B", {2280, 1200, 735, 375}, 5),
    Label("Label4", u"结果", {4560, 1200, 735, 375}, 6),
    Label("Label5", kDividerHeading, {360, 1800, 1215, 375}, 7),
    Button(Command::Command2, "Command2", u"计算", {6000, 2520, 855, 615}, 17,
           u"分压电阻计算：计算"),
    TextField(Field::Text4, "Text4", {360, 2640, 1575, 495}, 8),
    TextField(Field::Text5, "Text5", {2160, 2640, 1575, 495}, 9),
    TextField(Field::Text6, "Text6", {4200, 2640, 1740, 495}, 10),
    Label("Label6", u"R1", {600, 3240, 855, 375}, 12),
    Label("Label7", u"R2", {2280, 3240, 855, 375}, 13),
    Label("Label8", u"VCC", {4440, 3240, 735, 375}, 14),
    TextField(Field::Text7, "Text7", {360, 3600, 1455, 495}, 11),
    Button(Command::Command3, "Command3", u"清空", {6000, 3600, 855, 615}, 18, u"清空"),
    Label("Label9", u"VREF", {480, 4320, 855, 375}, 15),
    Button(Command::Command6, "Command6", u"结束", {3000, 4680, 735, 495}, 21, u"结束"),
    Button(Command::Command5, "Command5", u"关于", {4560, 4680, 735, 495}, 20, u"关于"),
    Button(Command::Command4, "Command4", u"调用CALC", {6000, 4680, 855, 495}, 19, u"调用CALC"),
};

// Puts each control straight into the slot its tab index names, without comparing any: Text1 has
// index 0 and goes to slot 0, Label1 has 3 and goes to slot 3. There are as many slots as
// controls, so a run without a clash leaves no null pointer behind.
constexpr std::array<const Control*, kControls.size()> SortByTabIndex() {
  std::array<const Control*, kControls.size()> sorted{};
  for (const Control& control : kControls) {
    // at() rejects an index past the end, and a negative one too, since the cast makes it huge.
    // The reference to the slot lets the assignment below write into the array.
    const Control*& slot = sorted.at(static_cast<std::size_t>(control.tab_index));
    // A throw reached during constant evaluation is a compile error, so a duplicate tab index
    // stops the build.
    if (slot != nullptr) throw "two controls share a tab place";
    slot = &control;
  }
  return sorted;
}

// Tab places are 0 to kControls.size() - 1, each used once; building this
// table at compile time checks that.
constexpr std::array<const Control*, kControls.size()> kTabOrder = SortByTabIndex();

// ControlFor finds every field and every button in the table, once.
constexpr bool EachFieldAndButtonOnce() {
  std::array<int, kFieldCount> fields{};
  std::array<int, kCommandCount> buttons{};
  for (const Control& control : kControls) {
    if (control.field) ++fields.at(FieldIndex(*control.field));
    if (control.command) ++buttons.at(CommandIndex(*control.command));
  }
  // A missing control leaves a count of 0 and a duplicate gives 2; both fail the test.
  const auto once = [](int count) { return count == 1; };
  return std::ranges::all_of(fields, once) && std::ranges::all_of(buttons, once);
}
static_assert(EachFieldAndButtonOnce(), "a field or button without exactly one control");

}  // namespace

std::span<const Control> FormControls() noexcept { return kControls; }

std::span<const Control* const> ControlsInTabOrder() noexcept { return kTabOrder; }

// The search result is dereferenced without comparing it to end(), because the static_assert above
// guarantees a match for each of the fields.
const Control& ControlFor(Field field) noexcept {
  return *std::find_if(kControls.begin(), kControls.end(),
                       [field](const Control& c) { return c.field == field; });
}

const Control& ControlFor(Command command) noexcept {
  return *std::find_if(kControls.begin(), kControls.end(),
                       [command](const Control& c) { return c.command == command; });
}

// The index is not range-checked, so the field must be a real enumerator. The view points at a
// string literal and stays valid.
std::u16string_view FieldLabel(Field field) noexcept { return kFieldLabels[FieldIndex(field)]; }

}  // namespace rescalc
