#include "app/standard_value_text.h"

#include <cmath>
#include <span>

#include "app/design_text.h"
#include "app/ui_text.h"
#include "calc/engineering_form.h"
#include "calc/field_value.h"
#include "calc/rounded_decimal.h"

namespace rescalc::text {
namespace {

// Deviations are shown to two significant digits: "−0.027%", "+1.7%".
constexpr int kDeviationDigits = 2;
// Below this a deviation is only said to be there: "+<0.0001%".
constexpr double kSmallestShownDeviation = 1e-6;

// The standard values of `field`'s number, when it is a resistance that
// has them.
std::optional<StandardValues> StandardValuesOf(Field field, std::optional<double> number,
                                               StandardSeries series) {
  if (!OffersStandardValues(field) || !number) return std::nullopt;
  return NearestStandardValues(*number, series);
}

// "E24：3.3 kΩ（+3.2%）", or with what the value does to the rest of
// the group, "E24：27 kΩ（+2.4%；VREF −1.7%，VCC +1.7%）".
std::u16string EntryLabel(Field field, StandardSeries series, double value, double number,
                          const FieldTexts& texts) {
  std::u16string label = SeriesValue(series, value);
  label += u"（";
  label += DeviationText(value, number);
  if (const std::optional<Consequence> consequence = ConsequenceOf(field, value, texts)) {
    label += u"；";
    label += consequence->deviations;
  }
  label += u"）";
  return label;
}

// A tooltip's line for a standard value: the entry's label, or with the
// rest of the group known what it gives, "E24：27 kΩ → VREF 3.2432 V 或
// VCC 12.21 V".
std::u16string ToolTipLine(Field field, StandardSeries series, double value, double number,
                           const FieldTexts& texts) {
  if (const std::optional<Consequence> consequence = ConsequenceOf(field, value, texts)) {
    return SeriesValue(series, value) + u" → " + consequence->values;
  }
  std::u16string line = SeriesValue(series, value);
  line += u"（";
  line += DeviationText(value, number);
  line += u"）";
  return line;
}

std::vector<StandardValueEntry> Entries(Field field, std::optional<double> number,
                                        std::span<const StandardSeries> series_list,
                                        const FieldTexts& texts) {
  std::vector<StandardValueEntry> entries;
  entries.reserve(series_list.size());
  for (const StandardSeries series : series_list) {
    if (const std::optional<StandardValues> standard = StandardValuesOf(field, number, series)) {
      entries.push_back(
          {series, EntryLabel(field, series, standard->nearest.value, *number, texts), true});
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

std::optional<double> ReadableNumber(Field field, std::u16string_view text) {
  try {
    return ReadFieldValue(text, QuantityOf(field));
  } catch (const FieldValueError&) {
    return std::nullopt;
  }
}

std::u16string DeviationText(double got, double target) {
  if (WriteFieldValue(got) == WriteFieldValue(target)) return std::u16string(kExact);
  const double deviation = RelativeDeviation(got, target);
  std::u16string text(1, deviation > 0 ? u'+' : u'\u2212');
  const double magnitude = std::fabs(deviation);
  if (!std::isfinite(magnitude)) {
    text += u"∞%";
  } else if (magnitude < kSmallestShownDeviation) {
    text += u"<0.0001%";
  } else {
    // The deviation itself is rounded; the percentage is its decimal
    // shifted by two places, with no second rounding.
    RoundedDecimal percent = RoundToSignificant(magnitude, kDeviationDigits);
    percent.exponent += 2;
    text += DecimalText(percent, false);
    text += u'%';
  }
  return text;
}

std::u16string SeriesValue(StandardSeries series, double value) {
  std::u16string text(StandardSeriesName(series));
  text += u"：";
  text += EngineeringForm(value, UnitSymbol(Quantity::Resistance));
  return text;
}

std::optional<StandardValueMenu> StandardValueMenuFor(Field field, const FieldTexts& texts) {
  if (!OffersStandardValues(field)) return std::nullopt;
  const std::optional<double> number = ReadableNumber(field, texts.at(FieldIndex(field)));
  return StandardValueMenu{Entries(field, number, kSectionSeries, texts),
                           Entries(field, number, kOtherSeries, texts)};
}

std::u16string FieldToolTip(Field field, const FieldTexts& texts) {
  std::u16string tip(FieldDescription(field));
  const std::optional<double> number = ReadableNumber(field, texts.at(FieldIndex(field)));
  if (number && *number != 0) {
    AddLine(tip, EngineeringForm(*number, UnitSymbol(QuantityOf(field))));
    for (const StandardSeries series : kSectionSeries) {
      if (const std::optional<StandardValues> standard = StandardValuesOf(field, number, series)) {
        AddLine(tip, ToolTipLine(field, series, standard->nearest.value, *number, texts));
      }
    }
  }
  for (const std::u16string& line : DividerFigureLines(field, texts)) AddLine(tip, line);
  return tip;
}

}  // namespace rescalc::text
