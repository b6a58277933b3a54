#include "calc/chip_packages.h"

#include <algorithm>
#include <cmath>

namespace rescalc {

std::optional<ChipPackage> SmallestPackage(double power, double voltage) noexcept {
  // Run at half its rating, a part stays cool enough to keep its value.
  const double needed_power = 2 * power;
  const double needed_voltage = std::fabs(voltage);
  const auto* const found =
      std::find_if(kChipPackages.begin(), kChipPackages.end(), [&](const ChipPackage& package) {
        return package.rated_power >= needed_power && package.rated_voltage >= needed_voltage;
      });
  if (found == kChipPackages.end()) return std::nullopt;
  return *found;
}

}  // namespace rescalc
