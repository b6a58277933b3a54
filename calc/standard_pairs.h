#pragma once

#include <cstdint>
#include <optional>

#include "calc/standard_values.h"

// The pair of standard resistors that comes nearest to a divider's tap
// voltage or to a parallel resistance. It only searches: it reads no
// field and chooses no anchor of its own (DividerPairAnchor gives the
// model's), and its results are computed by the calculations' own steps.
namespace rescalc {

// R1 from VCC to the tap, R2 from the tap to ground, and the tap voltage
// they give with VCC fixed (SolveDivider's VREF steps); deviation is
// RelativeDeviation(vref, the target).
struct DividerPair {
  double r1;
  double r2;
  double vref;
  double deviation;

  friend bool operator==(const DividerPair&, const DividerPair&) = default;
};

// Whether a divider can take `vcc` down to `vref`: vcc ÷ vref is finite
// and above 1 (−12 V → −3.3 V is a divider too).
[[nodiscard]] bool DividesDown(double vcc, double vref) noexcept;

// The standard pair of `set` for a divider from `vcc` to `vref`, or
// nullopt unless DividesDown(vcc, vref) and `anchor` is finite and
// positive.
//
// R2 ranges over the set's values v with anchor ÷ √10 ≤ v < anchor × √10,
// one decade around the anchor; for each, R1 is each of the two standard
// values that bracket R2 × (vcc ÷ vref − 1) (one when it is a standard
// value). The best pair gives the tap voltage nearest to `vref`; on a tie
// the one whose R2 is nearer the anchor by ratio (the larger of R2 and
// the anchor over the smaller, one division), then the smaller R1. A
// pair with a value outside kMinStandardValue..kMaxStandardValue is no
// candidate; nullopt when there is none.
[[nodiscard]] std::optional<DividerPair> BestDividerPair(double vcc, double vref, double anchor,
                                                         ValueSet set);

// Where the anchor of the pair search comes from, so that a menu can say
// what it searched around.
enum class AnchorSource : std::uint8_t {
  R2,       // R2's own value
  FromR1,   // the R2 that R1, VCC and VREF imply
  Default,  // kDefaultDividerAnchor: nothing to go by
};

struct DividerAnchor {
  double value = 0;
  AnchorSource source = AnchorSource::Default;

  friend bool operator==(const DividerAnchor&, const DividerAnchor&) = default;
};

// The anchor of the pair search for a divider whose fields hold these
// values (zero for an unknown): R2 when it is positive; else the R2 that
// a positive R1 implies, R1 ÷ (vcc ÷ vref − 1) by SolveDivider's R2
// steps, when that is finite and positive; else 10 kΩ.
[[nodiscard]] DividerAnchor DividerPairAnchor(double r1, double r2, double vcc,
                                              double vref) noexcept;

// The anchor without R1 and R2 to go by.
inline constexpr double kDefaultDividerAnchor = 10e3;

// R1A ≤ R1B and their parallel resistance (SolveParallel's result steps);
// deviation is RelativeDeviation(r, the target).
struct ParallelPair {
  double r1a;
  double r1b;
  double r;
  double deviation;

  friend bool operator==(const ParallelPair&, const ParallelPair&) = default;
};

// The standard pair of `set` whose parallel resistance is nearest to
// `r`, or nullopt unless `r` is finite and positive.
//
// R1A ranges over the set's values a with r < a ≤ 2r; R1B is each of
// the two standard values that bracket r × a ÷ (a − r) (SolveParallel's
// R1B steps), kept only when R1B ≥ R1A, so each pair is found once. Best:
// the parallel resistance nearest to `r`; on a tie the smaller R1A.
// Values outside kMinStandardValue..kMaxStandardValue are no candidates;
// nullopt when there is none.
[[nodiscard]] std::optional<ParallelPair> BestParallelPair(double r, ValueSet set);

}  // namespace rescalc
