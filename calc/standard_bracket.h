#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "calc/standard_values.h"

namespace rescalc {

// The standard values next to `target` that can stand in a pair or a
// combination: the largest one not above it and the smallest one not
// below, only one when it is itself a standard value. Beyond the ends of
// kMinStandardValue..kMaxStandardValue it is the end's value alone.
class StandardBracket {
 public:
  StandardBracket(double target, ValueSet set) {
    if (target > kMaxStandardValue) {
      Add(kMaxStandardValue);
    } else if (target < kMinStandardValue) {
      Add(kMinStandardValue);
    } else if (const std::optional<StandardValues> next = NearestStandardValues(target, set)) {
      Add(next->below.value);
      if (next->above.value != next->below.value) Add(next->above.value);
    }
  }

  [[nodiscard]] std::span<const double> values() const noexcept {
    return std::span(values_).first(count_);
  }

 private:
  void Add(double value) noexcept { values_.at(count_++) = value; }

  std::array<double, 2> values_{};
  std::size_t count_ = 0;
};

}  // namespace rescalc
