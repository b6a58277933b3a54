/*
 * Builds the start failure, moving both strings in; what() stays the same fixed text.
 */
#include "app/platform.h"

namespace rescalc {

ProgramStartError::ProgramStartError(std::u16string program, std::u16string detail)
    : std::runtime_error("the program could not be started"),
      program_(std::move(program)),
      detail_(std::move(detail)) {}

}  // namespace rescalc
