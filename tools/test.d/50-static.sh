#!/usr/bin/env bash
# Static analysis of calc/ and app/: clang-tidy with the checked-in
# .clang-tidy, and cppcheck. Any finding of either fails the stage.
#
# Both read the compilation database of a configure-only build in
# build/rel-static (nothing needs compiling). They cover calc/, app/ and
# the Qt front-end in app/qt/.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"
cd "$ROOT"
build=build/rel-static

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DRESCALC_BUILD_TESTS=OFF -DRESCALC_BUILD_BENCH=OFF -DRESCALC_WERROR=ON >/dev/null

# The project's own sources: generated ones (the Qt resources) are left out.
select_sources() {
  python3 - "$build/compile_commands.json" "$1" "$2" <<'PY'
import json, re, sys
db, pattern, out = sys.argv[1], re.compile(sys.argv[2]), sys.argv[3]
entries = [e for e in json.load(open(db)) if pattern.search(e["file"])]
json.dump(entries, open(out, "w"), indent=1)
print(f"{len(entries)} files")
PY
}
mkdir -p "$build/tidy" "$build/cppcheck"
root_re=$(printf '%s' "$ROOT" | sed 's/[.[\*^$()+?{|]/\\&/g')

sources="calc|app|app/qt"

section "clang-tidy"
select_sources "^$root_re/($sources)/[a-z_0-9]+\.cpp\$" "$build/tidy/compile_commands.json"
# run-clang-tidy exits non-zero when any file has a finding (every check
# is an error, see .clang-tidy).
run-clang-tidy -quiet -p "$build/tidy" -j "$JOBS" >"$build/tidy/log" 2>&1 || {
  sed 's/\x1b\[[0-9;]*m//g' "$build/tidy/log" | grep -E -A 3 'error:|warning:' >&2
  echo "clang-tidy: findings above" >&2
  exit 1
}
echo "clang-tidy: clean"

section "cppcheck"
select_sources "^$root_re/($sources)/[a-z_0-9]+\.cpp\$" "$build/cppcheck/compile_commands.json"
cppcheck --project="$build/cppcheck/compile_commands.json" --std=c++20 \
  --enable=warning,style,performance,portability --inline-suppr \
  --suppress=missingIncludeSystem --error-exitcode=1 -j "$JOBS" --quiet \
  --cppcheck-build-dir="$build/cppcheck" \
  --template='{file}:{line}: {severity}: {message} [{id}]'
echo "cppcheck: clean"
