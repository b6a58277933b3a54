/*
 * Gathers what can be said of a field's numbers into a list of lines and gives it out in two
 * forms. FieldToolTip sets the lines between the description and the menu hint; CopiedFigures
 * joins them alone. Both go through FieldFigures, so tooltip and clipboard show the same figures.
 */
#include "app/text/field_tooltip.h"

#include <optional>
#include <string_view>

#include "app/text/design_text.h"
#include "app/text/marking_text.h"
#include "app/text/number_text.h"
#include "app/text/standard_value_text.h"
#include "app/text/ui_text.h"

namespace rescalc::text {

std::vector<std::u16string> FieldFigures(Field field, const FieldTexts& texts) {
  std::vector<std::u16string> lines;
  const std::optional<double> number = ReadableNumber(field, texts.at(FieldIndex(field)));
  // Zero is skipped here just as unreadable text is, but FigureLines below is still asked, because
  // its figures can come from the group's other fields.
  if (number && *number != 0) {
    lines.push_back(Engineering(*number, UnitSymbol(QuantityOf(field))));
    if (QuantityOf(field) == Quantity::Resistance) {
      for (std::u16string& line : MarkingLines(*number)) lines.push_back(std::move(line));
    }
    for (std::u16string& line : StandardValueLines(field, texts)) lines.push_back(std::move(line));
  }
  for (std::u16string& line : FigureLines(field, texts)) lines.push_back(std::move(line));
  return lines;
}

std::u16string FieldToolTip(Field field, const FieldTexts& texts) {
  std::u16string tip(FieldDescription(field));
  for (const std::u16string& line : FieldFigures(field, texts)) {
    tip += u'\n';
    tip += line;
  }
  tip += u'\n';
  tip += FieldMenuHint(field);
  return tip;
}

std::u16string CopiedFigures(Field field, const FieldTexts& texts, std::u16string_view line_end) {
  std::u16string copied;
  for (const std::u16string& line : FieldFigures(field, texts)) {
    copied += line;
    copied += line_end;
  }
  return copied;
}

}  // namespace rescalc::text
