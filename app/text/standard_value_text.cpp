#include "app/text/standard_value_text.h"

#include <span>

#include "app/text/design_text.h"
#include "app/text/number_text.h"

namespace rescalc::text {
namespace {

// The standard values of `field`'s number, when it is a resistance that
// has them.
std::optional<StandardValues> StandardValuesOf(Field field, std::optional<double> number,
                                               StandardSeries series) {
  if (!OffersStandardValues(field) || !number) return std::nullopt;
  return NearestStandardValues(*number, series);
}

// "E24：3.3 kΩ（+3.2%）", or with what the value does to the rest of
// the group, "E24：27 kΩ（+2.4%；VREF −1.7% 或 VCC +1.7%）".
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

}  // namespace

std::optional<StandardValueMenu> StandardValueMenuFor(Field field, const FieldTexts& texts) {
  if (!OffersStandardValues(field)) return std::nullopt;
  const std::optional<double> number = ReadableNumber(field, texts.at(FieldIndex(field)));
  return StandardValueMenu{Entries(field, number, kSectionSeries, texts),
                           Entries(field, number, kOtherSeries, texts)};
}

std::vector<std::u16string> StandardValueLines(Field field, const FieldTexts& texts) {
  std::vector<std::u16string> lines;
  const std::optional<double> number = ReadableNumber(field, texts.at(FieldIndex(field)));
  for (const StandardSeries series : kSectionSeries) {
    if (const std::optional<StandardValues> standard = StandardValuesOf(field, number, series)) {
      lines.push_back(ToolTipLine(field, series, standard->nearest.value, *number, texts));
    }
  }
  return lines;
}

}  // namespace rescalc::text
