#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/field_texts.h"
#include "calc/field.h"
#include "calc/standard_values.h"

// What the design assistant shows in a field's context menu and tooltip:
// the standard pairs for the divider and for 结果, what a standard value
// does to the rest of its group, and the divider's figures. Only texts;
// the arithmetic is calc/standard_pairs.h and calc/divider_figures.h, and
// choosing an entry is MainWindow::ApplyStandardPair. Nothing here raises
// for what the fields hold.
namespace rescalc::text {

// What replacing the number of `field` with `value` does to the rest of
// its group, when every other field of the group holds a number: for R1
// and R2 the tap voltage with VCC fixed and the supply with VREF fixed
// (SolveDivider), for R1A and R1B the result (SolveParallel).
struct Consequence {
  // Against the fields' numbers: "VREF −1.7% 或 VCC +1.7%", "结果 −0.085%".
  std::u16string deviations;
  // The values themselves: "VREF 3.2432 V 或 VCC 12.21 V", "结果 3.1973 kΩ".
  std::u16string values;
};
[[nodiscard]] std::optional<Consequence> ConsequenceOf(Field field, double value,
                                                       const FieldTexts& texts);

// The figures for the tooltip of VREF (VCC fixed: the VREF that VCC, R1
// and R2 give unless the field already holds it, its span with ±1 % and
// ±5 % resistors, the current, for R1 and for R2 its voltage, power and
// smallest chip package, and R1 ∥ R2),
// of VCC (VREF fixed: the VCC that VREF, R1 and R2 give and its spans) or
// of 结果 (the result R1A and R1B give, unless the field holds it), one a
// line. While R1 or R2 is negative, VREF and VCC have one line that says
// so instead. None for another field or while a field they need holds no
// number.
[[nodiscard]] std::vector<std::u16string> FigureLines(Field field, const FieldTexts& texts);

// An entry of a pair submenu. Choosing one with a series calls
// MainWindow::ApplyStandardPair(field, series); one without is greyed
// out and says why there is nothing to choose, or names a series that
// has no pair.
struct PairEntry {
  std::optional<StandardSeries> series;
  std::u16string label;

  friend bool operator==(const PairEntry&, const PairEntry&) = default;
};

struct PairMenu {
  std::u16string_view title;  // kStandardPairsTitle or kParallelPairsTitle
  std::vector<PairEntry> entries;

  friend bool operator==(const PairMenu&, const PairMenu&) = default;
};

// The pair submenu of `field`'s context menu while the fields hold
// `texts`: for R1, R2, VCC and VREF the divider's pairs of each series,
// "E24：R1 24 kΩ，R2 9.1 kΩ（VREF −0.027% 或 VCC +0.027%）"; for 结果 the
// parallel pairs, "E24：4.7 kΩ ∥ 10 kΩ = 3.1973 kΩ（−0.085%）". When no
// pair can be given, one greyed entry that says why. Nullopt for R1A
// and R1B.
[[nodiscard]] std::optional<PairMenu> PairMenuFor(Field field, const FieldTexts& texts);

}  // namespace rescalc::text
