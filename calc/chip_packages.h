#pragma once

#include <array>
#include <optional>
#include <string_view>

// The chip resistor packages a divider's resistor may come in, with the
// typical ratings of thick-film parts. Only a table and a choice; the
// power and voltage come from the divider's figures.
namespace rescalc {

struct ChipPackage {
  std::u16string_view name;  // the inch size code: "0402"
  double rated_power;        // watts
  double rated_voltage;      // the largest working voltage, volts
};

// Smallest first.
inline constexpr std::array<ChipPackage, 7> kChipPackages{{
    {u"0402", 1.0 / 16, 50},
    {u"0603", 1.0 / 10, 75},
    {u"0805", 1.0 / 8, 150},
    {u"1206", 1.0 / 4, 200},
    {u"1210", 1.0 / 2, 200},
    {u"2010", 3.0 / 4, 200},
    {u"2512", 1, 200},
}};

// The first package of kChipPackages that carries `power` at half load,
// its rated power at least 2 × power (one multiplication), and whose
// rated voltage is at least |voltage|; nullopt when none does (or for a
// NaN).
[[nodiscard]] std::optional<ChipPackage> SmallestPackage(double power, double voltage) noexcept;

}  // namespace rescalc
