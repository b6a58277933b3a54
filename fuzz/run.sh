#!/usr/bin/env bash
# Runs one fuzz target of build/fuzz for a bounded time:
#   fuzz/run.sh TARGET SECONDS WORKDIR [libFuzzer options...]
# TARGET is read_field_value, round_trip or main_window. New inputs go to
# WORKDIR/corpus, or to $FUZZ_CORPUS when set (processes fuzzing side by
# side share one); the committed seeds in fuzz/corpus/TARGET are only read.
# A crash, hang or memory blow-up is saved in WORKDIR/artifacts and makes
# the exit status non-zero. The log is WORKDIR/log.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=$1
seconds=$2
workdir=$3
shift 3

binary=$root/build/fuzz/fuzz/${target}_fuzz
# Inputs the fuzzer makes up are kept short: long texts are the unit
# tests' business, and a few doubles or a few dozen script lines find as
# much as many, far faster.
dict=$root/fuzz/field_value.dict
case $target in
  read_field_value) max_len=4096 ;;
  round_trip) max_len=128 ;;
  main_window) max_len=2048 dict=$root/fuzz/main_window.dict ;;
  *) echo "no such fuzz target: $target" >&2; exit 2 ;;
esac
[ -x "$binary" ] || { echo "$binary is not built (cmake --build --preset fuzz)" >&2; exit 2; }

corpus=${FUZZ_CORPUS:-$workdir/corpus}
mkdir -p "$corpus" "$workdir/artifacts"
# A slow input (-timeout, seconds) counts as a hang and a process over
# -rss_limit_mb as a blow-up; both are failures like a crash.
"$binary" \
  -max_total_time="$seconds" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -max_len="$max_len" \
  -dict="$dict" \
  -print_final_stats=1 \
  -artifact_prefix="$workdir/artifacts/" \
  "$@" \
  "$corpus" "$root/fuzz/corpus/$target" >"$workdir/log" 2>&1
status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$workdir/log" | tail -n 1)
crashes=$(find "$workdir/artifacts" -type f | wc -l)
echo "$target: ${runs:-?} inputs in ${seconds}s, exit status $status, $crashes saved in $workdir/artifacts"
if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
  grep -E -A 30 'ERROR|property broken|runtime error|deadly signal|timeout|out-of-memory' "$workdir/log" | head -n 60 >&2
  exit 1
fi
