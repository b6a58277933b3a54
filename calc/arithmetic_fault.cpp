/*
 * Builds the exception: the reason selects one of two fixed messages and is kept with the field
 * and optional divisor.
 */
#include "calc/solve.h"

namespace rescalc {

ArithmeticFault::ArithmeticFault(Reason reason, Field solving, std::optional<Divisor> divisor)
    : std::runtime_error(reason == Reason::ZeroDivisor ? "division by zero"
                                                       : "result beyond the range of a double"),
      reason_(reason),
      solving_(solving),
      divisor_(divisor) {}

}  // namespace rescalc
