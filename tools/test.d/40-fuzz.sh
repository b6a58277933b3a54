#!/usr/bin/env bash
# Bounded fuzzing: each libFuzzer target of fuzz/ runs for FUZZ_SECONDS
# (45 by default), the three side by side, under ASan and UBSan. Any crash,
# hang (-timeout) or memory blow-up (-rss_limit_mb) fails the stage; the
# input that did it is left in build/fuzz/ci/<target>/artifacts.
set -euo pipefail
source "$(dirname "$0")/../lib/common.sh"
cd "$ROOT"
seconds=${FUZZ_SECONDS:-45}

cmake --preset fuzz
cmake --build --preset fuzz -j "$JOBS"

rm -rf build/fuzz/ci
pids=()
for target in read_field_value round_trip main_window; do
  bash fuzz/run.sh "$target" "$seconds" "build/fuzz/ci/$target" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit "$failed"
