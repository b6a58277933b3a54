/*
 * Puts the markings found for a resistance into words, at most two lines: colour bands, then SMD
 * codes. MarkingLines decides which lines appear, and Bands spells out one band code through the
 * colour tables, whose order must therefore match the code's numbers.
 */
#include "app/text/marking_text.h"

#include <cstddef>
#include <optional>

#include "app/text/ui_text.h"
#include "calc/markings.h"

namespace rescalc::text {
namespace {

std::u16string_view MultiplierColour(int power) {
  // Powers −2 and −1 become indexes 0 and 1 of the fraction colours; a lower power would turn into
  // a huge index in the cast.
  if (power < 0) return kBandFractionColours[static_cast<std::size_t>(power + 2)];
  return kBandDigitColours[static_cast<std::size_t>(power)];
}

// "黄 紫 红 金（±5%）": the digits' colours, the multiplier's, then the
// tolerance band with what it means.
std::u16string Bands(const BandCode& code) {
  std::u16string text;
  for (std::size_t i = 0; i < code.digit_count; ++i) {
    text += kBandDigitColours[code.digits[i]];
    text += u' ';
  }
  text += MultiplierColour(code.multiplier);
  text += u' ';
  text += kBandTolerances[static_cast<std::size_t>(code.tolerance)];
  return text;
}

}  // namespace

std::vector<std::u16string> MarkingLines(double resistance) {
  std::vector<std::u16string> lines;
  const std::optional<PartMarkings> markings = MarkingsOf(resistance);
  if (!markings) return lines;
  // Either form can be missing: the join is added only between two, and with neither the caption
  // is left out too.
  if (markings->four_band || markings->five_band) {
    std::u16string line(kColourBandsCaption);
    if (markings->four_band) line += Bands(*markings->four_band);
    if (markings->four_band && markings->five_band) line += kBandFormsJoin;
    if (markings->five_band) line += Bands(*markings->five_band);
    lines.push_back(std::move(line));
  }
  if (!markings->smd_codes.empty()) {
    std::u16string line(kSmdCodesCaption);
    for (std::size_t i = 0; i < markings->smd_codes.size(); ++i) {
      if (i > 0) line += kCodesJoin;
      line += markings->smd_codes[i];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace rescalc::text
