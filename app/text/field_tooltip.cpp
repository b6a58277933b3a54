#include "app/text/field_tooltip.h"

#include <optional>
#include <string_view>
#include <vector>

#include "app/text/design_text.h"
#include "app/text/number_text.h"
#include "app/text/standard_value_text.h"
#include "app/text/ui_text.h"
#include "calc/engineering_form.h"

namespace rescalc::text {
namespace {

void AddLine(std::u16string& text, std::u16string_view line) {
  if (!text.empty()) text += u'\n';
  text += line;
}

}  // namespace

std::u16string FieldToolTip(Field field, const FieldTexts& texts) {
  std::u16string tip(FieldDescription(field));
  const std::optional<double> number = ReadableNumber(field, texts.at(FieldIndex(field)));
  if (number && *number != 0) {
    AddLine(tip, EngineeringForm(*number, UnitSymbol(QuantityOf(field))));
    for (const std::u16string& line : StandardValueLines(field, texts)) AddLine(tip, line);
  }
  for (const std::u16string& line : DividerFigureLines(field, texts)) AddLine(tip, line);
  return tip;
}

}  // namespace rescalc::text
