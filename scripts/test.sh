#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test through CTest, without a display (the
# tests' environment is set in CTest itself).
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
# Configure again when build/ exists: a folder first made by scripts/run.sh
# leaves the tests and benchmarks out.
if [ -f build/build.ninja ]; then
  cmake -S . -B build -DBUILD_TESTING=ON -DVELMIRA_BENCH=ON >/dev/null
fi
scripts/build.sh
scripts/data.sh
ctest --test-dir build --output-on-failure --timeout 600
scripts/test-sanitized.sh
