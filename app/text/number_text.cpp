#include "app/text/number_text.h"

#include <cmath>

#include "app/text/ui_text.h"
#include "calc/engineering_form.h"
#include "calc/field_value.h"
#include "calc/rounded_decimal.h"

namespace rescalc::text {
namespace {

// Deviations are shown to two significant digits: "−0.027%", "+1.7%".
constexpr int kDeviationDigits = 2;
// Below this a deviation is only said to be there: "+<0.0001%".
constexpr double kSmallestShownDeviation = 1e-6;

}  // namespace

std::u16string WithMinusSigns(std::u16string text) {
  std::u16string signed_text;
  signed_text.reserve(text.size());
  for (const char16_t c : text) {
    if (c == u'-') {
      signed_text += u'\u2212';
    } else {
      signed_text += c;
    }
  }
  return signed_text;
}

std::u16string Engineering(double value, std::u16string_view unit, int significant_digits) {
  return WithMinusSigns(EngineeringForm(value, unit, significant_digits));
}

std::u16string Figure(double value, std::u16string_view unit) {
  return Engineering(value, unit, kFigureDigits);
}

// A divider's current in milliamperes whatever its size ("0.36254 mA"),
// as divider currents are quoted: the rounded decimal shifted by three
// places, with no second rounding.
std::u16string Milliamperes(double current) {
  std::u16string text = u"0";
  if (current != 0) {
    RoundedDecimal milli = RoundToSignificant(std::fabs(current), kFigureDigits);
    milli.exponent += 3;
    text = WithMinusSigns(DecimalText(milli, current < 0));
  }
  text += u" mA";
  return text;
}

std::u16string DeviationText(double got, double target) {
  if (WriteFieldValue(got) == WriteFieldValue(target)) return std::u16string(kExact);
  const double deviation = RelativeDeviation(got, target);
  std::u16string text(1, deviation > 0 ? u'+' : u'\u2212');
  const double magnitude = std::fabs(deviation);
  if (!std::isfinite(magnitude)) {
    text += u"∞%";
  } else if (magnitude < kSmallestShownDeviation) {
    text += u"<0.0001%";
  } else {
    // The deviation itself is rounded; the percentage is its decimal
    // shifted by two places, with no second rounding.
    RoundedDecimal percent = RoundToSignificant(magnitude, kDeviationDigits);
    percent.exponent += 2;
    text += DecimalText(percent, false);
    text += u'%';
  }
  return text;
}

std::u16string SeriesValue(StandardSeries series, double value) {
  std::u16string text(StandardSeriesName(series));
  text += u"：";
  text += Engineering(value, UnitSymbol(Quantity::Resistance));
  return text;
}

}  // namespace rescalc::text
