#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The test suite again under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), then a short run of every fuzz target (build-fuzz/). Both
# folders are kept and reused, so a second run only rebuilds what changed; the
# benchmarks are not built in either. Called at the end of scripts/test.sh, after
# scripts/data.sh has built the data set. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
started=$(date +%s)

# Stop at the first report. Leak checking is on where LeakSanitizer can run
# (it cannot under some process tracers and sandboxes; probed below). The
# suppressions cover what Qt and the libraries under it keep until exit.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$top/tests/robust/lsan.supp:print_suppressions=0

probe=$(mktemp -d)
printf '#include <stdlib.h>\nvoid *kept;\nint main(void) { kept = malloc(7); kept = 0; return 0; }\n' >"$probe/leak.c"
clang -fsanitize=address -g "$probe/leak.c" -o "$probe/leak"
report=$("$probe/leak" 2>&1 || true)
if [[ $report != *"detected memory leaks"* ]]; then
  echo "test-sanitized: LeakSanitizer does not work here; leak checking is off" >&2
  export ASAN_OPTIONS=${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}
fi
rm -rf "$probe"

# configure <folder> <options...>: once, with clang (the fuzz targets need it;
# the sanitized suite uses the same compiler so both folders share its runtime).
configure() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DBUILD_TESTING=ON -DVELMIRA_BENCH=OFF -DVELMIRA_SANITIZE=ON "$@" >/dev/null
  fi
}

echo "test-sanitized: building build-asan" >&2
configure build-asan
cmake --build build-asan --parallel "$(nproc)"

# The whole suite, with the same time limit as the plain run.
echo "test-sanitized: running the suite under ASan and UBSan" >&2
ctest --test-dir build-asan --output-on-failure --timeout 900 --parallel "$(nproc)"

echo "test-sanitized: building build-fuzz" >&2
configure build-fuzz -DVELMIRA_FUZZ=ON
cmake --build build-fuzz --parallel "$(nproc)" --target fuzzers
echo "test-sanitized: short fuzz runs" >&2
ctest --test-dir build-fuzz -R '^fuzz\.' --output-on-failure

echo "test-sanitized: done in $(( $(date +%s) - started )) s" >&2
