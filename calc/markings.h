#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How a standard resistor is marked: its colour bands and its SMD codes.
// Only digits and codes: the colours' names are texts, given with the
// program's other texts.
namespace rescalc {

// The tolerance a colour code's last band gives: 金 ±5 %, 棕 ±1 %, 绿 ±0.5 %.
enum class BandTolerance : std::uint8_t { FivePercent, OnePercent, HalfPercent };

// The powers of ten a multiplier band has a colour for: ×0.01 (银) to ×10^9.
inline constexpr int kLowestBandMultiplier = -2;
inline constexpr int kHighestBandMultiplier = 9;

// A colour code: the significant digits, then the multiplier band (the
// value is the digits times 10^multiplier), then the tolerance band.
struct BandCode {
  std::array<std::uint8_t, 3> digits{};  // the first digit_count are used
  std::uint8_t digit_count = 0;          // 2 for four bands, 3 for five
  std::int8_t multiplier = 0;            // kLowestBandMultiplier..kHighestBandMultiplier
  BandTolerance tolerance = BandTolerance::FivePercent;

  friend bool operator==(const BandCode&, const BandCode&) = default;
};

// The ways a part of one standard value is marked. A form the value has
// no marking in is absent: the four bands for a value not in E24, any
// colour code whose multiplier has no colour, an SMD code that does not
// reach the value.
struct PartMarkings {
  std::optional<BandCode> four_band;  // E24 values: two digits, ±5 %
  std::optional<BandCode> five_band;  // three digits, ±1 % (E96 or E24) or ±0.5 % (E192 alone)
  // In this order, each when the value has it: the 3-digit code of an E24
  // value ("472"), the 4-digit code ("4701"), and the EIA-96 code of a
  // value whose three digits are an E96 value ("49B": index 01–96 in E96,
  // then the multiplier letter Z ×0.001, Y, X, A ×1, B, C, D, E, F
  // ×100k). Below 10 Ω (3-digit) or 100 Ω (4-digit) R stands for the
  // point: "4R7", "R47", "31R6", "R470". A code whose multiplier digit
  // would exceed 9 is left out, and below 0.1 Ω no code is given (makers
  // mark such parts their own way).
  std::vector<std::u16string> smd_codes;

  friend bool operator==(const PartMarkings&, const PartMarkings&) = default;
};

// The markings of `resistance` when it is a standard value of E24 or of
// E192: when WriteFieldValue writes it and that value the same (so 4700
// and the 4700 that "4k7" reads as both count). Nullopt otherwise.
[[nodiscard]] std::optional<PartMarkings> MarkingsOf(double resistance);

}  // namespace rescalc
