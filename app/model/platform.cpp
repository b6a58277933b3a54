/*
 * Builds the start failure: the base class gets one fixed message, while the moved-in details wait
 * for the accessors.
 */
#include "app/model/platform.h"

namespace rescalc {

ProgramStartError::ProgramStartError(Reason reason, std::u16string program,
                                     std::vector<std::u16string> searched, long code)
    : std::runtime_error("the program could not be started"),
      reason_(reason),
      program_(std::move(program)),
      searched_(std::move(searched)),
      code_(code) {}

}  // namespace rescalc
