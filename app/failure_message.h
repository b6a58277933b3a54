#pragma once

#include <exception>
#include <string>

namespace rescalc {

// The Chinese text a front-end shows for a failure that left a handler.
[[nodiscard]] std::u16string FailureMessage(const std::exception_ptr& failure);

}  // namespace rescalc
