#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calc/field.h"

// The seven field texts as the model hands them out, and how one of them
// reads as a number for whatever only reports on it (a menu, a tooltip,
// the search behind a pair). Below both MainWindow and the texts: the
// model fills a FieldTexts, the text builders read one.
namespace rescalc {

// The texts of the seven fields, by FieldIndex: a field's number and what
// the others say of it. The views point into the model's own strings, so
// a FieldTexts lives no longer than the model's next change.
using FieldTexts = std::array<std::u16string_view, kFieldCount>;

// The number a field's text holds, or nullopt when it holds none that can
// be read; a tooltip or a menu only reports, so a text that a calculation
// would refuse (a unit of the other kind included) just holds no number.
[[nodiscard]] std::optional<double> ReadableNumber(Field field, std::u16string_view text);

}  // namespace rescalc
