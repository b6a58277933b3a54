/*
 * Builds the texts that relate a field's number to the rest of its group: what a candidate value
 * would do, the figures of the circuit, and the menus of standard pairs. ConsequenceOf,
 * FigureLines and PairMenuFor are the ways in; they choose by field, read the group's numbers
 * through Known, and give up or show a greyed hint when one is missing. The results come from the
 * solvers and searches in calc, and the helpers here only word them. No state is kept between
 * calls, so a text is only as current as the FieldTexts passed in.
 */
#include "app/text/design_text.h"

#include <cmath>
#include <cstddef>

#include "app/form/form_layout.h"
#include "app/text/number_text.h"
#include "app/text/ui_text.h"
#include "calc/chip_packages.h"
#include "calc/divider_figures.h"
#include "calc/engineering_form.h"
#include "calc/field_value.h"
#include "calc/rounded_decimal.h"
#include "calc/solve.h"
#include "calc/standard_pairs.h"

namespace rescalc::text {
namespace {

constexpr std::u16string_view kOhms = UnitSymbol(Quantity::Resistance);
constexpr std::u16string_view kVolts = UnitSymbol(Quantity::Voltage);
constexpr std::u16string_view kWatts = u"W";

// The number `field` holds, when it holds one other than zero: the
// values a calculation would take as known.
std::optional<double> Known(Field field, const FieldTexts& texts) {
  const std::optional<double> number = ReadableNumber(field, texts.at(FieldIndex(field)));
  if (!number || IsUnknown(*number)) return std::nullopt;
  return number;
}

// "3.2515～3.3472 V": the unit, with its prefix, once when both ends
// share it.
std::u16string SpanText(const FigureSpan& span, std::u16string_view unit) {
  std::u16string low = Figure(span.low, unit);
  const std::u16string high = Figure(span.high, unit);
  // The comparison runs from the last space to the end, so it covers prefix and unit together.
  // Ends such as "950 mV" and "1.05 V" differ there and both keep their unit, while "3.2515 V"
  // loses its " V" before "3.3472 V".
  const std::size_t low_space = low.rfind(u' ');
  const std::size_t high_space = high.rfind(u' ');
  if (low_space != std::u16string::npos && high_space != std::u16string::npos &&
      std::u16string_view(low).substr(low_space) == std::u16string_view(high).substr(high_space)) {
    low.resize(low_space);
  }
  return low + u"～" + high;
}

// "VREF −0.027% 或 VCC +0.027%": the tap with VCC fixed against VREF's
// number, or the supply with VREF fixed against VCC's; one reading holds,
// never both.
std::u16string DividerDeviations(double tap, double vref, double supply, double vcc) {
  std::u16string text(FieldLabel(Field::Vref));
  text += u' ';
  text += DeviationText(tap, vref);
  text += u" 或 ";
  text += FieldLabel(Field::Vcc);
  text += u' ';
  text += DeviationText(supply, vcc);
  return text;
}

std::u16string ConsequenceValues(Field field, double value, std::u16string_view unit) {
  std::u16string text(FieldLabel(field));
  text += u' ';
  text += Figure(value, unit);
  return text;
}

// Both readings are solved before any text is made, so a fault in either one drops the whole
// consequence rather than leaving half of it. The 0 passed to SolveDivider marks the voltage to be
// solved for.
std::optional<Consequence> DividerConsequence(double r1, double r2, double vcc, double vref) {
  try {
    // With VCC fixed VREF is the unknown, with VREF fixed VCC is.
    const double tap = SolveDivider(r1, r2, vcc, 0).value;
    const double supply = SolveDivider(r1, r2, 0, vref).value;
    return Consequence{DividerDeviations(tap, vref, supply, vcc),
                       ConsequenceValues(Field::Vref, tap, kVolts) + u" 或 " +
                           ConsequenceValues(Field::Vcc, supply, kVolts)};
  } catch (const ArithmeticFault&) {
    return std::nullopt;
  }
}

// The 0 marks the result as the unknown. What a and b make is then measured against r, the number
// now in the result field, which may itself be out of date.
std::optional<Consequence> ParallelConsequence(double a, double b, double r) {
  try {
    const double got = SolveParallel(a, b, 0).value;
    std::u16string deviation(FieldLabel(Field::R));
    deviation += u' ';
    deviation += DeviationText(got, r);
    return Consequence{deviation, ConsequenceValues(Field::R, got, kOhms)};
  } catch (const ArithmeticFault&) {
    return std::nullopt;
  }
}

// "R1 8.7009 V，3.1544 mW（可用 0402）": a divider resistor's voltage and
// power, and the smallest chip package rated for both.
std::u16string ResistorLine(Field resistor, double voltage, double power) {
  std::u16string line(FieldLabel(resistor));
  line += u' ';
  line += Figure(voltage, kVolts);
  line += kFigureVoltagePowerJoin;
  line += Figure(power, kWatts);
  // SmallestPackage takes the power first, while this function takes the voltage first. Both are
  // doubles, so swapping them would compile and quietly pick a wrong package.
  if (const std::optional<ChipPackage> package = SmallestPackage(power, voltage)) {
    line += kPackageFitsBefore;
    line += package->name;
    line += kPackageFitsAfter;
  } else {
    // The wording here names the last entry of kChipPackages, so the order of that table matters
    // to this line.
    line += kPackageNoneBefore;
    line += kChipPackages.back().name;
    line += kPackageNoneAfter;
  }
  return line;
}

// SolveDivider can throw ArithmeticFault, which is not caught here: DividerPairMenu catches it and
// greys the series out. A new caller has to do the same.
std::u16string DividerPairLabel(StandardSeries series, const DividerPair& pair, double vcc,
                                double vref) {
  // The supply that puts VREF on this pair's tap, by the same s.
  const double supply = SolveDivider(pair.r1, pair.r2, 0, vref).value;
  std::u16string label = ValueSetName(Stocked(series));
  label += u"：";
  label += FieldLabel(Field::R1);
  label += u' ';
  label += Engineering(pair.r1, kOhms);
  label += u"，";
  label += FieldLabel(Field::R2);
  label += u' ';
  label += Engineering(pair.r2, kOhms);
  label += u"（";
  // "Exact" replaces the deviations only when both readings match their field's text. If just one
  // does, both are still written out, so the other's deviation stays visible.
  const bool exact = DeviationText(pair.vref, vref) == kExact &&
                     DeviationText(supply, vcc) == kExact;
  label += exact ? std::u16string(kExact) : DividerDeviations(pair.vref, vref, supply, vcc);
  label += u"）";
  return label;
}

std::u16string ParallelPairLabel(StandardSeries series, const ParallelPair& pair, double r) {
  std::u16string label = ValueSetName(Stocked(series));
  label += u"：";
  label += Engineering(pair.r1a, kOhms);
  label += u" ∥ ";
  label += Engineering(pair.r1b, kOhms);
  label += u" = ";
  label += Figure(pair.r, kOhms);
  label += u"（";
  label += DeviationText(pair.r, r);
  label += u"）";
  return label;
}

// The greyed line that opens the divider's pairs: "按 R2 ≈ 37.931 kΩ 选配",
// then, when the user did not type that R2, where it came from.
std::u16string AnchorLine(const DividerAnchor& anchor) {
  std::u16string line(kAnchorBefore);
  line += Figure(anchor.value, kOhms);
  line += kAnchorAfter;
  // AnchorSource::R2 adds nothing because the user typed that value. A source without a case here
  // would also get no note.
  switch (anchor.source) {
    case AnchorSource::R2: break;
    case AnchorSource::FromR1: line += kAnchorFromR1; break;
    case AnchorSource::Default: line += kAnchorByDefault; break;
  }
  return line;
}

// The entries are either one greyed hint saying what is missing, or the greyed anchor line
// followed by one row per series. Code that reads the menu must therefore not take the first entry
// for a series.
PairMenu DividerPairMenu(const FieldTexts& texts) {
  PairMenu menu{kStandardPairsTitle, {}};
  const std::optional<double> vcc = Known(Field::Vcc, texts);
  const std::optional<double> vref = Known(Field::Vref, texts);
  if (!vcc || !vref) {
    menu.entries.push_back({std::nullopt, std::u16string(kPairNeedsVoltages)});
    return menu;
  }
  if (!DividesDown(*vcc, *vref)) {
    menu.entries.push_back({std::nullopt, std::u16string(kPairNeedsStepDown)});
    return menu;
  }
  // 0 stands for a resistor that is not known. It cannot be mistaken for a typed value, since
  // Known already turns a zero into nullopt.
  const DividerAnchor anchor = DividerPairAnchor(Known(Field::R1, texts).value_or(0),
                                                 Known(Field::R2, texts).value_or(0), *vcc, *vref);
  menu.entries.push_back({std::nullopt, AnchorLine(anchor)});
  for (const StandardSeries series : kAllStandardSeries) {
    // The same anchor goes to the search for every series, so the rows differ only by the parts a
    // series offers.
    const std::optional<DividerPair> pair =
        BestDividerPair(*vcc, *vref, anchor.value, Stocked(series));
    // The label is complete before push_back runs, so a fault leaves no half-made entry behind. A
    // missing pair and a fault both go on to the greyed row below; only a finished label skips it
    // through continue.
    try {
      if (pair) {
        menu.entries.push_back({series, DividerPairLabel(series, *pair, *vcc, *vref)});
        continue;
      }
    } catch (const ArithmeticFault&) {
      // The supply for the pair is beyond a double: nothing to offer.
    }
    menu.entries.push_back({std::nullopt, ValueSetName(Stocked(series))});
  }
  return menu;
}

PairMenu ParallelPairMenu(const FieldTexts& texts) {
  PairMenu menu{kParallelPairsTitle, {}};
  const std::optional<double> r = Known(Field::R, texts);
  // Known lets negative numbers through, so the sign needs its own test: a result of −50 gets the
  // hint, just as an empty field does.
  if (!r || !(*r > 0)) {
    menu.entries.push_back({std::nullopt, std::u16string(kPairNeedsResult)});
    return menu;
  }
  for (const StandardSeries series : kAllStandardSeries) {
    if (const std::optional<ParallelPair> pair = BestParallelPair(*r, Stocked(series))) {
      menu.entries.push_back({series, ParallelPairLabel(series, *pair, *r)});
    } else {
      menu.entries.push_back({std::nullopt, ValueSetName(Stocked(series))});
    }
  }
  return menu;
}

// A figure's line: its caption, then its value.
std::u16string Line(std::u16string_view caption, std::u16string_view value) {
  std::u16string line(caption);
  line += value;
  return line;
}

// Captions and spans are matched by index alone, so kFigureSpanCaptions must keep the order in
// which calc fills the spans. With fewer than two captions, at() would throw.
void AddSpans(std::vector<std::u16string>& lines, const std::array<FigureSpan, 2>& spans) {
  for (std::size_t i = 0; i < spans.size(); ++i) {
    lines.push_back(Line(kFigureSpanCaptions.at(i), SpanText(spans.at(i), kVolts)));
  }
}

// Whether the field's own number is `value` as a calculation would write it.
bool Holds(std::optional<double> number, double value) {
  // Comparing the written texts ignores differences too small to show in a field. A missing number
  // holds nothing, so the answer is then false.
  return number && WriteFieldValue(*number) == WriteFieldValue(value);
}

}  // namespace

// Answers what would follow if `field` held `value` and the other fields stayed as they are. With
// R2 10 kΩ, VCC 12 V and VREF 3.3 V, trying 27 kΩ for R1 gives a tap of 12 × 10 / 37 = 3.2432 V,
// or a supply of 3.3 × 37 / 10 = 12.21 V.
std::optional<Consequence> ConsequenceOf(Field field, double value, const FieldTexts& texts) {
  // The field's own text is skipped in favour of `value`, so the answer does not depend on what
  // the field holds now.
  const auto given = [&](Field f) { return f == field ? std::optional(value) : Known(f, texts); };
  switch (field) {
    case Field::R1:
    case Field::R2: {
      const std::optional<double> r1 = given(Field::R1);
      const std::optional<double> r2 = given(Field::R2);
      const std::optional<double> vcc = Known(Field::Vcc, texts);
      const std::optional<double> vref = Known(Field::Vref, texts);
      // Both voltages are required although each solution uses only one of them: the other is what
      // its deviation is measured against.
      if (!r1 || !r2 || !vcc || !vref) return std::nullopt;
      return DividerConsequence(*r1, *r2, *vcc, *vref);
    }
    case Field::R1A:
    case Field::R1B: {
      const std::optional<double> a = given(Field::R1A);
      const std::optional<double> b = given(Field::R1B);
      const std::optional<double> r = Known(Field::R, texts);
      if (!a || !b || !r) return std::nullopt;
      return ParallelConsequence(*a, *b, *r);
    }
    default: return std::nullopt;
  }
}

// The order of the lines is the order in which they are shown. Fields other than the result, VREF
// and VCC get an empty list, as does a group with a needed number missing.
std::vector<std::u16string> FigureLines(Field field, const FieldTexts& texts) {
  std::vector<std::u16string> lines;
  if (field == Field::R) {
    // A result the user has not calculated again since R1A or R1B changed.
    const std::optional<double> a = Known(Field::R1A, texts);
    const std::optional<double> b = Known(Field::R1B, texts);
    const std::optional<double> r = Known(Field::R, texts);
    // An empty result field gets no line, because this one only points out a result that no longer
    // fits R1A and R1B.
    if (!a || !b || !r) return lines;
    try {
      const double got = SolveParallel(*a, *b, 0).value;
      if (!Holds(r, got)) lines.push_back(Line(kFigureResultGiven, Figure(got, kOhms)));
    } catch (const ArithmeticFault&) {
      // R1A = −R1B: no result to compare with.
    }
    return lines;
  }
  if (field != Field::Vref && field != Field::Vcc) return lines;
  const std::optional<double> r1 = Known(Field::R1, texts);
  const std::optional<double> r2 = Known(Field::R2, texts);
  // The voltage opposite the field asked about is taken as fixed, and the field's own is worked
  // out from it.
  const std::optional<double> fixed = Known(field == Field::Vref ? Field::Vcc : Field::Vref, texts);
  if (!r1 || !r2 || !fixed) return lines;
  if (!(*r1 > 0 && *r2 > 0)) {
    // A negative resistor makes the spans, powers and source resistance
    // figures of no circuit that can be built.
    lines.emplace_back(kFiguresNeedPositiveResistors);
    return lines;
  }
  // This may be nullopt without ending the function. Holds is then false, so an empty VREF or VCC
  // field still gets the line with its calculated voltage.
  const std::optional<double> own = Known(field, texts);
  if (field == Field::Vref) {
    const std::optional<TapFigures> tap = FiguresWithVccFixed(*r1, *r2, *fixed);
    if (!tap) return lines;
    if (!Holds(own, tap->vref)) lines.push_back(Line(kFigureTapGiven, Figure(tap->vref, kVolts)));
    AddSpans(lines, tap->spans);
    lines.push_back(Line(kFigureCurrent, Milliamperes(tap->current)));
    lines.push_back(ResistorLine(Field::R1, tap->voltage_r1, tap->power_r1));
    lines.push_back(ResistorLine(Field::R2, tap->voltage_r2, tap->power_r2));
    lines.push_back(Line(kFigureSource, Figure(tap->source, kOhms)));
  } else {
    // With VREF fixed only the supply and its spans are listed; current, power and source
    // resistance appear under VREF alone.
    const std::optional<SupplyFigures> supply = FiguresWithVrefFixed(*r1, *r2, *fixed);
    if (!supply) return lines;
    if (!Holds(own, supply->vcc)) {
      lines.push_back(Line(kFigureSupplyGiven, Figure(supply->vcc, kVolts)));
    }
    AddSpans(lines, supply->spans);
  }
  return lines;
}

// The four divider fields share one menu, since a pair fills R1 and R2 together and the texts read
// are the same whichever field was asked. R1A and R1B fall to the default and get none; their
// pairs are offered on the result field.
std::optional<PairMenu> PairMenuFor(Field field, const FieldTexts& texts) {
  switch (field) {
    case Field::R1:
    case Field::R2:
    case Field::Vcc:
    case Field::Vref: return DividerPairMenu(texts);
    case Field::R: return ParallelPairMenu(texts);
    default: return std::nullopt;
  }
}

}  // namespace rescalc::text
