/*
 * Builds the exception for refused field text, choosing its fixed English message by reason.
 */
#include "calc/field_value.h"

namespace rescalc {

// A new Reason without its own test here would get the not-a-number message; `detail` never
// changes the message.
FieldValueError::FieldValueError(Reason reason, Detail detail)
    : std::runtime_error(reason == Reason::OutOfRange  ? "field value out of range"
                         : reason == Reason::WrongUnit ? "unit of the wrong kind for the field"
                                                       : "field text is not a number"),
      reason_(reason),
      detail_(detail) {}

}  // namespace rescalc
