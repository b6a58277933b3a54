#pragma once

#include <array>
#include <optional>

// What a divider of R1 (VCC to the tap) and R2 (the tap to ground) does,
// read the two ways it is used: fed from a fixed VCC, its tap voltage is
// the result (an ADC input scaled down from a rail); as a regulator's
// feedback divider, VREF is the chip's fixed reference and VCC, the
// output, is the result. These functions only compute; every divider
// and parallel result in them comes from SolveDivider and SolveParallel.
namespace rescalc {

// The lowest and highest value a quantity takes over the resistors'
// tolerance.
struct FigureSpan {
  double low = 0;
  double high = 0;

  friend bool operator==(const FigureSpan&, const FigureSpan&) = default;
};

// The tolerances the spans are given for: ±1 % and ±5 % resistors.
inline constexpr std::array<double, 2> kFigureTolerances{0.01, 0.05};

// The fixed-VCC reading.
struct TapFigures {
  double vref = 0;  // the tap voltage
  // Worst case at each of kFigureTolerances: one resistor at +t, the
  // other at −t.
  std::array<FigureSpan, 2> spans{};
  double current = 0;     // through the divider, VCC ÷ (R1 + R2)
  double voltage_r1 = 0;  // across R1, from VCC to the tap
  double power_r1 = 0;    // dissipated in R1
  double voltage_r2 = 0;  // across R2, from the tap to ground
  double power_r2 = 0;    // dissipated in R2
  double source = 0;      // the tap's source resistance, R1 ∥ R2

  friend bool operator==(const TapFigures&, const TapFigures&) = default;
};

// The fixed-VREF reading.
struct SupplyFigures {
  double vcc = 0;  // the voltage across the divider
  std::array<FigureSpan, 2> spans{};

  friend bool operator==(const SupplyFigures&, const SupplyFigures&) = default;
};

// The tap of R1 and R2 fed from `vcc`. Each step is one checked double
// operation: VREF = vcc ÷ (1 + r1 ÷ r2) (SolveDivider), i = vcc ÷ (r1 +
// r2), the voltage across R1 i × r1 and its power (i × r1) × i, the same
// for R2, and R1 ∥ R2 (SolveParallel); a span's ends come from r1 × (1 ±
// t) and r2 × (1 ∓ t) through SolveDivider. Nullopt when a step divides
// by zero or leaves the range of a double (R2 zero, R1 = −R2), and for a
// zero VCC.
[[nodiscard]] std::optional<TapFigures> FiguresWithVccFixed(double r1, double r2, double vcc);

// The supply that puts `vref` on the tap of R1 and R2: VCC = (1 + r1 ÷ r2)
// × vref (SolveDivider) and its spans, as FiguresWithVccFixed gives them.
// Nullopt when a step faults.
[[nodiscard]] std::optional<SupplyFigures> FiguresWithVrefFixed(double r1, double r2, double vref);

}  // namespace rescalc
