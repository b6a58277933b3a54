#pragma once

#include <exception>
#include <optional>
#include <string>

#include "app/text/failure_message.h"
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

// The message a user would see for what `call` raises, or nullopt if it
// raised nothing.
template <class Call>
std::optional<std::u16string> MessageOf(Call call) {
  try {
    call();
    return std::nullopt;
  } catch (...) {
    return FailureMessage(std::current_exception());
  }
}

// Names each parameterised test after its case's `name`.
inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

}  // namespace rescalc
