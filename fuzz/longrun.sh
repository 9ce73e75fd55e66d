#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Long fuzz runs: each target for SECONDS (default 600), at most JOBS (default 2)
# at a time, in the fuzz build folder BUILD (default build-fuzz). Each run starts
# from the committed seeds plus what earlier long runs found (BUILD/longrun/<t>/),
# and leaves its log and any crash in BUILD/longrun/. Prints executions, new
# inputs and findings per target.
#   fuzz/longrun.sh [SECONDS] [target...]
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
build=${BUILD:-build-fuzz}
jobs=${JOBS:-2}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(datafile splitlines number outline verseref jpegblob jpegdecode)
out=$PWD/$build/longrun
mkdir -p "$out/artifacts"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

run() {
  local t=$1
  mkdir -p "$out/$t"
  "$PWD/$build/bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$t-" "$out/$t" "$PWD/fuzz/corpus/$t" >"$out/$t.log" 2>&1
  echo $? >"$out/$t.rc"
}

running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

printf '%-12s %12s %10s %8s %s\n' target executions exec/s new finding
for t in "${targets[@]}"; do
  log=$out/$t.log
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$')
  added=$(grep -o 'stat::new_units_added: *[0-9]*' "$log" | grep -o '[0-9]*$')
  finding=none
  if [ "$(cat "$out/$t.rc")" != 0 ]; then
    finding=$(grep -m1 -E 'SUMMARY|ERROR' "$log" || echo "exit $(cat "$out/$t.rc")")
  fi
  printf '%-12s %12s %10s %8s %s\n' "$t" "${execs:-?}" "${rate:-?}" "${added:-?}" "$finding"
done
