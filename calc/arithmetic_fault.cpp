#include "calc/solve.h"

namespace rescalc {

ArithmeticFault::ArithmeticFault(Reason reason)
    : std::runtime_error(reason == Reason::ZeroDivisor ? "division by zero"
                                                       : "result beyond the range of a double"),
      reason_(reason) {}

}  // namespace rescalc
