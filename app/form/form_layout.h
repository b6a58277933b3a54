#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "app/form/command.h"
#include "calc/field.h"

namespace rescalc {

enum class ControlKind { Label, TextField, Button };

// A rectangle in twips (1440 to the inch, 15 to a pixel at 96 DPI),
// relative to the top-left corner of the window's client area.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// One control of Form1. `caption` is a label's or button's caption and a
// field's initial text. Fields and buttons name the model's field or
// command; `accessible_name` tells a screen reader what the control is.
struct Control {
  ControlKind kind;
  std::string_view name;
  std::u16string_view caption;
  TwipsRect rect;
  int tab_index;
  std::optional<Field> field;
  std::optional<Command> command;
  std::u16string_view accessible_name;
};

inline constexpr int kClientWidthTwips = 7110;
inline constexpr int kClientHeightTwips = 5730;
// Where the layout puts the client area's top-left corner on the screen.
inline constexpr int kFormLeftTwips = 6420;
inline constexpr int kFormTopTwips = 5460;
// The widest line of a field's tooltip, on both front-ends: a longer one
// is broken to fit.
inline constexpr int kToolTipWidthTwips = 4500;
// The widest line of a warning box's text on Windows, narrower than the
// box's own limit (264 px at 96 DPI under Wine), so that the box breaks
// no line itself: its lines end where the program breaks them.
inline constexpr int kMessageWidthTwips = 3600;
// The background picture keeps its pixel size at any resolution.
inline constexpr int kPictureWidthPx = 512;
inline constexpr int kPictureHeightPx = 384;

// The captions of Label1 and Label5, which head the two groups; a
// calculation's messages name it by its group's heading.
inline constexpr std::u16string_view kParallelHeading = u"并联计算";
inline constexpr std::u16string_view kDividerHeading = u"分压电阻计算";

// All the controls, in the order of the layout table (not the tab order).
[[nodiscard]] std::span<const Control> FormControls() noexcept;

// The controls sorted by tab place, the order a front-end creates them in.
[[nodiscard]] std::span<const Control* const> ControlsInTabOrder() noexcept;

[[nodiscard]] const Control& ControlFor(Field field) noexcept;
[[nodiscard]] const Control& ControlFor(Command command) noexcept;

// The caption of the label under a field: "R1A", "R1B", "结果", "R1",
// "R2", "VCC" or "VREF".
[[nodiscard]] std::u16string_view FieldLabel(Field field) noexcept;

// Along one axis of a screen's work area, which starts at `low` and is
// `room` long: where a window's frame `length` long that would start at
// `start` goes. It stays where it is when it fits, is moved as little as
// needed when it does not, and starts at `low` when it is longer than the
// work area. Both front-ends keep Form1 on the screen with it.
[[nodiscard]] constexpr int FitAlong(int start, int length, int low, int room) noexcept {
  return std::max(low, std::min(start, low + room - length));
}

// Pixels for a length in twips at `dpi` dots per inch, rounded to nearest
// (halves away from zero, as Win32's MulDiv does).
[[nodiscard]] constexpr int TwipsToPixels(int twips, int dpi) noexcept {
  const long long product = static_cast<long long>(twips) * dpi;
  const long long half = product >= 0 ? 720 : -720;
  return static_cast<int>((product + half) / 1440);
}

}  // namespace rescalc
