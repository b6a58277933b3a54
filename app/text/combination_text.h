#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/field_texts.h"
#include "calc/field.h"
#include "calc/standard_values.h"

// The 串并联组合 submenu of R1A, R1B, R1 and R2: per series as it is
// stocked, the best way to make the field's number from at most two
// standard parts (calc/combinations.h). Only texts; choosing an entry is
// MainWindow::ApplyCombination.
namespace rescalc::text {

// An entry: with a series, choosing it calls
// MainWindow::ApplyCombination(field, series); without one it is greyed
// out and says why there is nothing to choose.
struct CombinationEntry {
  std::optional<StandardSeries> series;
  // "E24：620 Ω + 100 Ω = 720 Ω（精确）", "E24：27 kΩ ∥ 1.1 MΩ = 26.353 kΩ（−0.04%）",
  // "E24：27 kΩ（精确）".
  std::u16string label;

  friend bool operator==(const CombinationEntry&, const CombinationEntry&) = default;
};

struct CombinationMenu {
  std::u16string_view title;  // kCombinationsTitle
  std::vector<CombinationEntry> entries;

  friend bool operator==(const CombinationMenu&, const CombinationMenu&) = default;
};

// The submenu of `field` while the fields hold `texts`: one entry per
// series, or one greyed "请先填写正数阻值" while the field holds no
// positive number. Nullopt for 结果, VCC and VREF.
[[nodiscard]] std::optional<CombinationMenu> CombinationMenuFor(Field field,
                                                                const FieldTexts& texts);

}  // namespace rescalc::text
