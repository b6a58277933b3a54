#pragma once

#include <string>

#include "app/model/field_texts.h"
#include "calc/field.h"

// A field's tooltip, put together from the other text modules' lines. The
// top of the texts: nothing else here builds on it.
namespace rescalc::text {

// The tooltip of `field` while the fields hold `texts`, one item a line:
// the field's description (FieldDescription) if it has one; then, for a
// text that reads as a number other than zero, that number in engineering
// form with its unit ("3.19727891156463 kΩ", "5 V"); then, for a
// resistance with standard values, StandardValueLines; for VREF and VCC
// the divider's figures (DividerFigureLines). Empty when there is
// nothing to say.
[[nodiscard]] std::u16string FieldToolTip(Field field, const FieldTexts& texts);

}  // namespace rescalc::text
