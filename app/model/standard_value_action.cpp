// The context menu's standard values, the one action of MainWindow that
// is not a button's: kept here, apart from the handlers.
#include <optional>

#include "app/model/failures.h"
#include "app/model/main_window.h"
#include "calc/field_value.h"
#include "calc/standard_values.h"

namespace rescalc {

// Every check comes before the one write, so a refusal changes nothing.
void MainWindow::ApplyStandardValue(Field field, StandardSeries series) {
  using Reason = StandardValueError::Reason;
  if (!OffersStandardValues(field)) throw StandardValueError(field, Reason::NotAResistance);
  const double value = ReadField(field);
  if (!(value > 0)) throw StandardValueError(field, Reason::NoPositiveValue);
  const std::optional<StandardValues> standard = NearestStandardValues(value, series);
  if (!standard) throw StandardValueError(field, Reason::OutOfRange);
  SetFieldText(field, WriteStandardValue(standard->nearest.value));
}

}  // namespace rescalc
