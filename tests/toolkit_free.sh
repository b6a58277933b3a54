#!/usr/bin/env bash
# The calculations and the window model build without any windowing
# toolkit: no Qt or Windows header in calc/ or in app/'s form, model and
# text folders, and nothing of app/ in calc/.
set -u
cd "$(dirname "$0")/.."
shopt -s nullglob
status=0
core=(calc/* app/*.in app/form/* app/model/* app/text/*)
# A folder renamed or emptied would otherwise pass unchecked.
for folder in calc app/form app/model app/text; do
  files=("$folder"/*.h "$folder"/*.cpp)
  if [ ${#files[@]} -eq 0 ]; then
    echo "no source file in $folder/: the check reads nothing there"
    status=1
  fi
done
if grep -nE '^\s*#\s*include\s*[<"](Q[A-Za-z]*|qt[^>"]*|windows\.h|winuser\.h|commctrl\.h)' \
    "${core[@]}"; then
  echo "a toolkit header is included above"
  status=1
fi
if grep -nE '^\s*#\s*include\s*"app/' calc/*; then
  echo "calc/ includes app/ above"
  status=1
fi
exit $status
