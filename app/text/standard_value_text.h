#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/model/field_texts.h"
#include "calc/field.h"
#include "calc/standard_values.h"

// What a field shows of its number beyond the text itself: the standard
// values section of a resistance field's context menu (its titles are
// kStandardValuesTitle and kOtherSeriesTitle in app/text/ui_text.h), and every
// field's tooltip. Both front-ends show these texts as they stand, and
// build them only when a menu or tooltip is about to be shown.
namespace rescalc::text {

// E24 (5 %) and E96 (1 %) are the series most resistors are bought in;
// they stand in the section itself and in the tooltip.
inline constexpr std::array<StandardSeries, 2> kSectionSeries{StandardSeries::E24,
                                                              StandardSeries::E96};
inline constexpr std::array<StandardSeries, 4> kOtherSeries{
    StandardSeries::E6, StandardSeries::E12, StandardSeries::E48, StandardSeries::E192};

// One entry of the section: choosing it calls
// MainWindow::ApplyStandardValue(field, series).
struct StandardValueEntry {
  StandardSeries series;
  // "E24：3.3 kΩ（+3.2%）", or only the series' name, "E24", when the
  // field holds no number that has a standard value. When the rest of
  // the field's group holds numbers, what the value does to it follows:
  // "E24：27 kΩ（+2.4%；VREF −1.7% 或 VCC +1.7%）" for R1 and R2 (the tap
  // with VCC fixed, the supply with VREF fixed), "E24：4.7 kΩ（精确；
  // 结果 −0.085%）" for R1A and R1B.
  std::u16string label;
  // False when the action would be refused; the entry is then shown
  // greyed out.
  bool enabled = false;

  friend bool operator==(const StandardValueEntry&, const StandardValueEntry&) = default;
};

struct StandardValueMenu {
  std::vector<StandardValueEntry> section;  // kSectionSeries, under kStandardValuesTitle
  std::vector<StandardValueEntry> others;   // kOtherSeries, in the kOtherSeriesTitle submenu

  friend bool operator==(const StandardValueMenu&, const StandardValueMenu&) = default;
};

// The standard values section of `field`'s context menu while the fields
// hold `texts`, or nullopt for a field that offers none (VCC and VREF).
[[nodiscard]] std::optional<StandardValueMenu> StandardValueMenuFor(Field field,
                                                                    const FieldTexts& texts);

// The tooltip's lines for a resistance with standard values: the nearest
// of each of kSectionSeries, "E24：3.3 kΩ（+3.2%）", or with the rest of
// its group known what it gives, "E24：27 kΩ → VREF 3.2432 V 或 VCC
// 12.21 V". None for a field that holds no such number.
[[nodiscard]] std::vector<std::u16string> StandardValueLines(Field field, const FieldTexts& texts);

}  // namespace rescalc::text
