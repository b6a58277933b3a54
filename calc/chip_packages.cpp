#include "calc/chip_packages.h"

#include <cmath>

namespace rescalc {

std::optional<ChipPackage> SmallestPackage(double power, double voltage) noexcept {
  // Run at half its rating, a part stays cool enough to keep its value.
  const double needed_power = 2 * power;
  const double needed_voltage = std::fabs(voltage);
  for (const ChipPackage& package : kChipPackages) {
    if (package.rated_power >= needed_power && package.rated_voltage >= needed_voltage) {
      return package;
    }
  }
  return std::nullopt;
}

}  // namespace rescalc
