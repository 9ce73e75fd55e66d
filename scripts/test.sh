#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test through CTest, without a display.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
# Configure again when build/ exists: a folder first made by scripts/run.sh
# was configured before the test packages were installed.
if [ -f build/build.ninja ]; then
  cmake -S . -B build >/dev/null
fi
scripts/build.sh
scripts/data.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
ctest --test-dir build --output-on-failure --timeout 600
if [ -x scripts/test-sanitized.sh ]; then
  scripts/test-sanitized.sh
fi
