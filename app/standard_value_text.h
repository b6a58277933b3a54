#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/field.h"
#include "calc/standard_values.h"

// What a field shows of its number beyond the text itself: the standard
// values section of a resistance field's context menu (its titles are
// kStandardValuesTitle and kOtherSeriesTitle in app/ui_text.h), and every
// field's tooltip. Both front-ends show these texts as they stand, and
// build them only when a menu or tooltip is about to be shown.
namespace rescalc::text {

// E24 (5 %) and E96 (1 %) are the series most resistors are bought in;
// they stand in the section itself and in the tooltip.
inline constexpr std::array<StandardSeries, 2> kSectionSeries{StandardSeries::E24,
                                                              StandardSeries::E96};
inline constexpr std::array<StandardSeries, 4> kOtherSeries{
    StandardSeries::E6, StandardSeries::E12, StandardSeries::E48, StandardSeries::E192};

// The unit a field's number is shown with: "Ω" or "V".
[[nodiscard]] constexpr std::u16string_view UnitSymbol(Quantity quantity) noexcept {
  return quantity == Quantity::Voltage ? u"V" : u"Ω";
}

// A relative deviation as a signed percentage with one decimal: "+3.2%",
// "−1.2%" (with the minus sign U+2212), "+0.0%" for a deviation under
// 0.05 %, and "0%" for none at all.
[[nodiscard]] std::u16string DeviationText(double deviation);

// A standard value as a menu entry and a tooltip line show it, with its
// series and its deviation from the field's number: "E24：3.3 kΩ（+3.2%）".
[[nodiscard]] std::u16string StandardValueLabel(StandardSeries series,
                                                const StandardValue& standard);

// One entry of the section: choosing it calls
// MainWindow::ApplyStandardValue(field, series).
struct StandardValueEntry {
  StandardSeries series;
  // "E24：3.3 kΩ（+3.2%）", or only the series' name, "E24", when the
  // field holds no number that has a standard value.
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

// The standard values section of `field`'s context menu while it holds
// `field_text`, or nullopt for a field that offers none (VCC and VREF).
[[nodiscard]] std::optional<StandardValueMenu> StandardValueMenuFor(Field field,
                                                                    std::u16string_view field_text);

// The tooltip of `field` while it holds `field_text`, one item a line:
// the field's description (FieldDescription) if it has one; then, for a
// text that reads as a number other than zero, that number in engineering
// form with its unit ("3.19727891156463 kΩ", "5 V"); then, for a
// resistance with standard values, the nearest of each of kSectionSeries
// ("E24：3.3 kΩ（+3.2%）"). Empty when there is nothing to say.
[[nodiscard]] std::u16string FieldToolTip(Field field, std::u16string_view field_text);

}  // namespace rescalc::text
