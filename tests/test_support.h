#pragma once

#include <optional>
#include <string>

#include "calc/solve.h"

namespace rescalc {

// Why `solve` faulted, or nullopt if it did not.
template <class Solve>
std::optional<ArithmeticFault::Reason> FaultOf(Solve solve) {
  try {
    (void)solve();
    return std::nullopt;
  } catch (const ArithmeticFault& fault) {
    return fault.reason();
  }
}

// Names each parameterised test after its case's `name`.
inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace rescalc
