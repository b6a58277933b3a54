/*
 * Reads a field's text by its quantity and turns a FieldValueError into an empty result.
 */
#include "app/model/field_texts.h"

#include "calc/field_value.h"

namespace rescalc {

std::optional<double> ReadableNumber(Field field, std::u16string_view text) {
  try {
    return ReadFieldValue(text, QuantityOf(field));
  } catch (const FieldValueError&) {
    return std::nullopt;
  }
}

}  // namespace rescalc
