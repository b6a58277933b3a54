#pragma once

#include <exception>
#include <string>

namespace rescalc {

// The Chinese text a front-end shows for a failure that left a handler:
// one of app/model/failures.h, a ProgramStartError, running out of memory, or
// anything else as an unexpected error.
[[nodiscard]] std::u16string FailureMessage(const std::exception_ptr& failure);

}  // namespace rescalc
