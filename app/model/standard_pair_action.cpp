// The context menu's standard pairs, an action of MainWindow that is not
// a button's: kept here, apart from the handlers.
#include <optional>
#include <string>
#include <utility>

#include "app/model/main_window.h"
#include "calc/field_value.h"
#include "calc/standard_pairs.h"

namespace rescalc {
// Both values are found and written out before the first write, so a
// refusal changes nothing.
void MainWindow::ApplyStandardPair(Field field, StandardSeries series) {
  using Reason = StandardPairError::Reason;
  const auto refuse = [&](Reason reason) { return StandardPairError(field, series, reason); };
  Field first = Field::R1;
  Field second = Field::R2;
  std::optional<std::pair<double, double>> values;
  switch (field) {
    case Field::R1:
    case Field::R2:
    case Field::Vcc:
    case Field::Vref: {
      const double vcc = ReadField(Field::Vcc);
      const double vref = ReadField(Field::Vref);
      if (IsUnknown(vcc) || IsUnknown(vref)) throw refuse(Reason::NoVoltages);
      if (!DividesDown(vcc, vref)) throw refuse(Reason::NotADivider);
      // As the menu took them: R1 and R2 only steer the search.
      const auto steering = [this](Field f) { return ReadableNumber(f, FieldText(f)).value_or(0); };
      const double anchor =
          DividerPairAnchor(steering(Field::R1), steering(Field::R2), vcc, vref).value;
      if (const std::optional<DividerPair> pair =
              BestDividerPair(vcc, vref, anchor, Stocked(series))) {
        values.emplace(pair->r1, pair->r2);
      }
      break;
    }
    case Field::R: {
      first = Field::R1A;
      second = Field::R1B;
      const double r = ReadField(Field::R);
      if (!(r > 0)) throw refuse(Reason::NoPositiveResult);
      if (const std::optional<ParallelPair> pair = BestParallelPair(r, Stocked(series))) {
        values.emplace(pair->r1a, pair->r1b);
      }
      break;
    }
    default: throw refuse(Reason::NoPairs);
  }
  if (!values) throw refuse(Reason::NoPair);
  std::u16string first_text = WriteStandardValue(values->first);
  std::u16string second_text = WriteStandardValue(values->second);
  SetFieldText(first, std::move(first_text));
  SetFieldText(second, std::move(second_text));
}

}  // namespace rescalc
