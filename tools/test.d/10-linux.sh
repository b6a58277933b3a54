#!/usr/bin/env bash
# The Linux build: core unit tests and the Qt front-end's tests.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"
cd "$ROOT"
cmake --preset default
cmake --build --preset default -j "$JOBS"
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$JOBS"
