#!/usr/bin/env bash
# The Windows build: cross-compiled with mingw-w64, tested under Wine in a
# private prefix (build/win32/wineprefix) and a private Xvfb display, which
# the tests' fixture creates and ends.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"
cd "$ROOT"

session=tests/win32/wine-session.sh
# Whatever happens, no Xvfb or wineserver of this stage outlives it.
trap '[ -d build/win32 ] && bash "$session" build/win32 stop >/dev/null 2>&1 || true' EXIT

cmake --preset win32
cmake --build --preset win32 -j "$JOBS"
echo "imports of rescalc.exe:"
i686-w64-mingw32-objdump -p build/win32/app/win32/rescalc.exe | grep 'DLL Name'
timeout -k 30 1800 ctest --preset win32
