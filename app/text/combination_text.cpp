/*
 * Turns the best combination of standard parts for a resistance field into menu labels.
 * CombinationMenuFor reads the field's text, settles the cases with nothing to choose, then asks
 * BestCombination once per series and passes a hit to CombinationLabel. The fields themselves are
 * only read.
 */
#include "app/text/combination_text.h"

#include "app/text/number_text.h"
#include "app/text/ui_text.h"
#include "calc/combinations.h"

namespace rescalc::text {
namespace {

constexpr std::u16string_view kOhms = UnitSymbol(Quantity::Resistance);

// The parts as printed on them, what they make to kFigureDigits, and how
// far that lies from the field's number.
std::u16string CombinationLabel(StandardSeries series, const Combination& combination, double r) {
  std::u16string label = ValueSetName(Stocked(series));
  label += u"：";
  label += Engineering(combination.a, kOhms);
  // A single part needs no sum: its label goes straight from the part to the deviation, and b is
  // not used.
  if (combination.form != CombinationForm::OnePart) {
    label += combination.form == CombinationForm::Series ? u" + " : u" ∥ ";
    label += Engineering(combination.b, kOhms);
    label += u" = ";
    label += Figure(combination.value, kOhms);
  }
  label += u"（";
  label += DeviationText(combination.value, r);
  label += u"）";
  return label;
}

}  // namespace

std::optional<CombinationMenu> CombinationMenuFor(Field field, const FieldTexts& texts) {
  if (!OffersCombinations(field)) return std::nullopt;
  CombinationMenu menu{kCombinationsTitle, {}};
  const std::optional<double> r = ReadableNumber(field, texts.at(FieldIndex(field)));
  if (!r || !(*r > 0)) {
    menu.entries.push_back({std::nullopt, std::u16string(kCombinationNeedsResistance)});
    return menu;
  }
  for (const StandardSeries series : kAllStandardSeries) {
    if (const std::optional<Combination> combination = BestCombination(*r, Stocked(series))) {
      menu.entries.push_back({series, CombinationLabel(series, *combination, *r)});
    } else {
      // The series keeps its row without a combination; the empty series field greys it out.
      menu.entries.push_back({std::nullopt, ValueSetName(Stocked(series))});
    }
  }
  return menu;
}

}  // namespace rescalc::text
