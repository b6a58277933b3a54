#!/usr/bin/env bash
# Static analysis of calc/ and app/: clang-tidy with the checked-in
# .clang-tidy, and cppcheck; then the formatting of every C++ source
# against .clang-format (tools/check-format). Any finding fails the stage.
#
# Both read compilation databases of configure-only builds (nothing needs
# compiling; the generated headers are written at configure time): the
# static preset (build/static), a clang build, for calc/, app/ and the Qt
# front-end in app/qt/, and the win32 preset (build/win32), the mingw-w64
# cross build, for the Windows front-end in app/win32/.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"
cd "$ROOT"
build=build/static
win32_build=build/win32

cmake --preset static >/dev/null
cmake --preset win32 >/dev/null

# The project's own sources: generated ones (the Qt resources) are left out.
select_sources() {
  python3 - "$1" "$2" "$3" <<'PY'
import json, re, sys
db, pattern, out = sys.argv[1], re.compile(sys.argv[2]), sys.argv[3]
entries = [e for e in json.load(open(db)) if pattern.search(e["file"])]
json.dump(entries, open(out, "w"), indent=1)
print(f"{len(entries)} files")
PY
}
mkdir -p "$build/tidy" "$build/cppcheck" "$build/tidy-win32" "$build/cppcheck-win32"
root_re=$(printf '%s' "$ROOT" | sed 's/[.[\*^$()+?{|]/\\&/g')

sources="calc|app|app/qt"
win32_sources="app/win32"

# clang parses the Windows sources as mingw-w64 code: its own builtin
# headers, and the C++ library and Windows headers that the cross compiler
# uses (its own GCC-internal headers left out). Without them clang would
# take the host's /usr/include.
win32_tidy_args=(-extra-arg=--target=i686-w64-mingw32 -extra-arg=-nostdlibinc)
while read -r dir; do
  win32_tidy_args+=("-extra-arg=-isystem$dir")
done < <(i686-w64-mingw32-g++ -xc++ -E -v /dev/null 2>&1 |
  sed -n '/^#include <...> search starts here:/,/^End of search list/{s/^ //p}' |
  grep -Ev '/lib/gcc/[^/]+/[^/]+/include(-fixed)?$' | xargs -r realpath)

# run-clang-tidy exits non-zero when any file has a finding (every check
# is an error, see .clang-tidy).
tidy() {
  local dir=$1; shift
  run-clang-tidy -quiet -p "$dir" -j "$JOBS" "$@" >"$dir/log" 2>&1 || {
    sed 's/\x1b\[[0-9;]*m//g' "$dir/log" | grep -E -A 3 'error:|warning:' >&2
    echo "clang-tidy: findings above" >&2
    exit 1
  }
}

section "clang-tidy"
select_sources "$build/compile_commands.json" "^$root_re/($sources)/[a-z_0-9]+\.cpp\$" \
  "$build/tidy/compile_commands.json"
tidy "$build/tidy"
select_sources "$win32_build/compile_commands.json" "^$root_re/($win32_sources)/[a-z_0-9]+\.cpp\$" \
  "$build/tidy-win32/compile_commands.json"
tidy "$build/tidy-win32" "${win32_tidy_args[@]}"
echo "clang-tidy: clean"

cppcheck_run() {
  local dir=$1; shift
  cppcheck --project="$dir/compile_commands.json" --std=c++20 \
    --enable=warning,style,performance,portability --inline-suppr \
    --suppress=missingIncludeSystem --error-exitcode=1 -j "$JOBS" --quiet \
    --cppcheck-build-dir="$dir" \
    --template='{file}:{line}: {severity}: {message} [{id}]' "$@"
}

section "cppcheck"
select_sources "$build/compile_commands.json" "^$root_re/($sources)/[a-z_0-9]+\.cpp\$" \
  "$build/cppcheck/compile_commands.json"
cppcheck_run "$build/cppcheck"
# The Windows sources as a 32-bit UNICODE build (_WIN32, UNICODE and the
# type sizes), with cppcheck's knowledge of the Win32 API.
select_sources "$win32_build/compile_commands.json" "^$root_re/($win32_sources)/[a-z_0-9]+\.cpp\$" \
  "$build/cppcheck-win32/compile_commands.json"
cppcheck_run "$build/cppcheck-win32" --platform=win32W --library=windows
echo "cppcheck: clean"

section "format"
tools/check-format
