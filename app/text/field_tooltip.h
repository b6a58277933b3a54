#pragma once

#include <string>
#include <vector>

#include "app/model/field_texts.h"
#include "calc/field.h"

// A field's tooltip, put together from the other text modules' lines, and
// its figures alone for the clipboard. The top of the texts: nothing else
// here builds on it.
namespace rescalc::text {

// What the tooltip of `field` says of the fields' numbers, one item a
// line, without the description and the hint: for a text that reads as a
// number other than zero, that number in engineering form with its unit
// ("3.19727891156463 kΩ", "5 V"); then, for a resistance, the markings
// of a standard value (MarkingLines) and StandardValueLines; then
// FigureLines. Empty when there is
// nothing to say; the context menu's 复制数据 copies these.
[[nodiscard]] std::vector<std::u16string> FieldFigures(Field field, const FieldTexts& texts);

// The tooltip of `field` while the fields hold `texts`: its description
// (FieldDescription), FieldFigures, and the hint at what its context menu
// holds (FieldMenuHint), one a line.
[[nodiscard]] std::u16string FieldToolTip(Field field, const FieldTexts& texts);

// FieldFigures as the clipboard takes them: one a line, ended by
// `line_end` ("\n", or "\r\n" on Windows), the last line too.
[[nodiscard]] std::u16string CopiedFigures(Field field, const FieldTexts& texts,
                                           std::u16string_view line_end);

}  // namespace rescalc::text
