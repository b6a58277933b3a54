#!/usr/bin/env bash
# The calculations and the window model build without any windowing
# toolkit: no Qt or Windows header in calc/ or the model, and nothing of
# app/ in calc/.
set -u
cd "$(dirname "$0")/.."
status=0
if grep -nE '^\s*#\s*include\s*[<"](Q[A-Za-z]*|qt[^>"]*|windows\.h|winuser\.h|commctrl\.h)' \
    calc/* app/*.h app/*.cpp app/*.in; then
  echo "a toolkit header is included above"
  status=1
fi
if grep -nE '^\s*#\s*include\s*"app/' calc/*; then
  echo "calc/ includes app/ above"
  status=1
fi
exit $status
