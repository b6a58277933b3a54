// The context menu's standard values, the one action of MainWindow that
// is not a button's: kept here, apart from the handlers, with its error.
#include <optional>

#include "app/main_window.h"
#include "calc/field_value.h"
#include "calc/standard_values.h"

namespace rescalc {
namespace {

const char* What(StandardValueError::Reason reason) {
  switch (reason) {
    case StandardValueError::Reason::NotAResistance: return "field holds no resistance";
    case StandardValueError::Reason::NoPositiveValue: return "field holds no positive value";
    case StandardValueError::Reason::OutOfRange: return "value has no standard value";
  }
  return "no standard value";
}

}  // namespace

StandardValueError::StandardValueError(Field field, Reason reason)
    : std::runtime_error(What(reason)), field_(field), reason_(reason) {}

// Every check comes before the one write, so a refusal changes nothing.
void MainWindow::ApplyStandardValue(Field field, StandardSeries series) {
  using Reason = StandardValueError::Reason;
  if (!OffersStandardValues(field)) throw StandardValueError(field, Reason::NotAResistance);
  const double value = ReadField(field);
  if (!(value > 0)) throw StandardValueError(field, Reason::NoPositiveValue);
  const std::optional<StandardValues> standard = NearestStandardValues(value, series);
  if (!standard) throw StandardValueError(field, Reason::OutOfRange);
  SetFieldText(field, WriteFieldValue(standard->nearest.value));
}

}  // namespace rescalc
