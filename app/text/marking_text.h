#pragma once

#include <string>
#include <vector>

// How the part in hand is marked, in words, for a resistance field's
// tooltip: "色环：黄 紫 红 金（±5%）或 黄 紫 黑 棕 棕（±1%）" and
// "贴片代码：472 或 4701". The codes themselves are calc/markings.h's;
// only the colours' names and the sentences are here.
namespace rescalc::text {

// The lines for `resistance`: none unless it is a standard value of E24
// or E192 (MarkingsOf), and each line only when its value has a form.
[[nodiscard]] std::vector<std::u16string> MarkingLines(double resistance);

}  // namespace rescalc::text
