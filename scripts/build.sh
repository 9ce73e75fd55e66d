#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds the tree in build/ (or in the folder given as $1 with extra CMake options after it).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
fi
cmake --build "$dir" --parallel "$(nproc)"
