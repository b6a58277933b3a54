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

// The texts of the seven fields, by FieldIndex, as a menu or a tooltip
// reads them: a field's number and what the others say of it.
using FieldTexts = std::array<std::u16string_view, kFieldCount>;

// The number a field's text holds, or nullopt when it holds none that can
// be read; a tooltip or a menu only reports, so a text that a calculation
// would refuse (a unit of the other kind included) just holds no number.
[[nodiscard]] std::optional<double> ReadableNumber(Field field, std::u16string_view text);

// The unit a field's number is shown with: "Ω" or "V".
[[nodiscard]] constexpr std::u16string_view UnitSymbol(Quantity quantity) noexcept {
  return quantity == Quantity::Voltage ? u"V" : u"Ω";
}

// How far `got` lies from `target` (not zero), RelativeDeviation, as a
// signed percentage of two significant digits rounded from the exact
// double: "+3.2%", "−0.027%" (with the minus sign U+2212), "+0.0068%";
// "+<0.0001%" or "−<0.0001%" below 0.0001 %; and "精确" when the two
// are written as the same field text.
[[nodiscard]] std::u16string DeviationText(double got, double target);

// A standard value in engineering form with its series: "E24：3.3 kΩ".
[[nodiscard]] std::u16string SeriesValue(StandardSeries series, double value);

// One entry of the section: choosing it calls
// MainWindow::ApplyStandardValue(field, series).
struct StandardValueEntry {
  StandardSeries series;
  // "E24：3.3 kΩ（+3.2%）", or only the series' name, "E24", when the
  // field holds no number that has a standard value. When the rest of
  // the field's group holds numbers, what the value does to it follows:
  // "E24：27 kΩ（+2.4%；VREF −1.7%，VCC +1.7%）" for R1 and R2 (the tap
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

// The tooltip of `field` while the fields hold `texts`, one item a line:
// the field's description (FieldDescription) if it has one; then, for a
// text that reads as a number other than zero, that number in engineering
// form with its unit ("3.19727891156463 kΩ", "5 V"); then, for a
// resistance with standard values, the nearest of each of kSectionSeries
// ("E24：3.3 kΩ（+3.2%）", or with the rest of its group known what it
// gives, "E24：27 kΩ → VREF 3.2432 V 或 VCC 12.21 V"); for VREF and VCC
// the divider's figures (DividerFigureLines). Empty when there is
// nothing to say.
[[nodiscard]] std::u16string FieldToolTip(Field field, const FieldTexts& texts);

}  // namespace rescalc::text
