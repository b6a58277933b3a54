// The context menu's 串并联组合, an action of MainWindow that is not a
// button's: kept here, apart from the handlers.
#include <optional>

#include "app/model/failures.h"
#include "app/model/main_window.h"
#include "calc/combinations.h"
#include "calc/field_value.h"

namespace rescalc {

// Every check comes before the one write, so a refusal changes nothing.
void MainWindow::ApplyCombination(Field field, StandardSeries series) {
  using Reason = CombinationError::Reason;
  if (!OffersCombinations(field)) {
    throw CombinationError(field, Reason::NoCombinations);
  }
  const double r = ReadField(field);
  const std::optional<Combination> combination = r > 0 ? BestCombination(r, Stocked(series))
                                                       : std::nullopt;
  if (!combination) throw CombinationError(field, Reason::NoPositiveValue);
  SetFieldText(field, combination->form == CombinationForm::OnePart
                          ? WriteStandardValue(combination->value)
                          : WriteFieldValue(combination->value));
}

}  // namespace rescalc
