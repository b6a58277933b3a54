#include "app/standard_value_text.h"

#include <charconv>
#include <cmath>
#include <span>

#include "app/ui_text.h"
#include "calc/engineering_form.h"
#include "calc/field_value.h"

namespace rescalc::text {
namespace {

// The number a field's text holds, or nullopt when it holds none that can
// be read; a tooltip or a menu only reports, so a text that a calculation
// would refuse (a unit of the other kind included) just shows no number.
std::optional<double> NumberIn(Field field, std::u16string_view field_text) {
  try {
    return ReadFieldValue(field_text, QuantityOf(field));
  } catch (const FieldValueError&) {
    return std::nullopt;
  }
}

// The standard values of `field`'s number, when it is a resistance that
// has them.
std::optional<StandardValues> StandardValuesOf(Field field, std::optional<double> number,
                                               StandardSeries series) {
  if (!OffersStandardValues(field) || !number) return std::nullopt;
  return NearestStandardValues(*number, series);
}

std::vector<StandardValueEntry> Entries(Field field, std::optional<double> number,
                                        std::span<const StandardSeries> series_list) {
  std::vector<StandardValueEntry> entries;
  entries.reserve(series_list.size());
  for (const StandardSeries series : series_list) {
    if (const std::optional<StandardValues> standard = StandardValuesOf(field, number, series)) {
      entries.push_back({series, StandardValueLabel(series, standard->nearest), true});
    } else {
      entries.push_back({series, std::u16string(StandardSeriesName(series)), false});
    }
  }
  return entries;
}

void AddLine(std::u16string& text, std::u16string_view line) {
  if (!text.empty()) text += u'\n';
  text += line;
}

}  // namespace

std::u16string DeviationText(double deviation) {
  if (deviation == 0) return u"0%";
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                 std::fabs(deviation * 100), std::chars_format::fixed, 1)
                       .ptr;
  std::u16string text(1, deviation > 0 ? u'+' : u'\u2212');
  text.append(digits.data(), end);
  text += u'%';
  return text;
}

std::u16string StandardValueLabel(StandardSeries series, const StandardValue& standard) {
  std::u16string label(StandardSeriesName(series));
  label += u"：";
  label += EngineeringForm(standard.value, UnitSymbol(Quantity::Resistance));
  label += u"（";
  label += DeviationText(standard.deviation);
  label += u"）";
  return label;
}

std::optional<StandardValueMenu> StandardValueMenuFor(Field field, std::u16string_view field_text) {
  if (!OffersStandardValues(field)) return std::nullopt;
  const std::optional<double> number = NumberIn(field, field_text);
  return StandardValueMenu{Entries(field, number, kSectionSeries),
                           Entries(field, number, kOtherSeries)};
}

std::u16string FieldToolTip(Field field, std::u16string_view field_text) {
  std::u16string tip(FieldDescription(field));
  const std::optional<double> number = NumberIn(field, field_text);
  if (!number || *number == 0) return tip;
  AddLine(tip, EngineeringForm(*number, UnitSymbol(QuantityOf(field))));
  for (const StandardSeries series : kSectionSeries) {
    if (const std::optional<StandardValues> standard = StandardValuesOf(field, number, series)) {
      AddLine(tip, StandardValueLabel(series, standard->nearest));
    }
  }
  return tip;
}

}  // namespace rescalc::text
