#pragma once

#include <functional>
#include <string>
#include <string_view>

// A message broken into lines for a box that shows it as given: where a
// Chinese reader expects a line to end, not wherever it fills up.
namespace rescalc::text {

// The width a line of text takes, in the front-end's units.
using LineWidth = std::function<int(std::u16string_view line)>;

// `message` with `line_break` wherever a line would be wider than
// `max_width`, its own line breaks ("\n") kept. A line ends between two
// Chinese characters or after a space, which stays at its end and is not
// measured; never inside a run of letters and digits ("2.5e-3", "R1A") or
// between a number and its unit ("10 kΩ"), before a closing mark ("。",
// "）", "”") or after an opening one ("（", "“"); a run that is wider
// than a line by itself stands alone on one. Where the last line of a
// paragraph would hold a single character ("值。"), the line before ends
// earlier: at its last "，", "；", "：", "。" or "、" that leaves the rest
// a line that fits, or else one character earlier.
[[nodiscard]] std::u16string BrokenIntoLines(std::u16string_view message, const LineWidth& width,
                                             int max_width, std::u16string_view line_break);

}  // namespace rescalc::text
