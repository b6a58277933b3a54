#!/usr/bin/env bash
# The whole test suite once more, built with clang's AddressSanitizer and
# UndefinedBehaviorSanitizer (the asan preset). Any sanitizer report ends
# the test that made it, and so fails the stage.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"
cd "$ROOT"

# Stop at the first report, with a full stack, in every test of the suite.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cmake --preset asan
cmake --build --preset asan -j "$JOBS"
QT_QPA_PLATFORM=offscreen ctest --preset asan -j "$JOBS"
