#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the reader and the query tool (nothing else), prepares the data set and
# starts the reader in the real data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
# The tests and benchmarks need packages of the test set; the reader does not.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DBUILD_TESTING=OFF -DVELMIRA_BENCH=OFF >/dev/null
fi
cmake --build build --parallel "$(nproc)" --target velmira velmira-query
scripts/data.sh
cd data && exec ../build/bin/velmira "$@"
