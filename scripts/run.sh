#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the reader and the query tool (nothing else), prepares the data set and
# starts the reader in the real data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja >/dev/null
fi
cmake --build build --parallel "$(nproc)" --target velmira velmira-query
scripts/data.sh
if [ -d data/cgi-bin ] && [ -x build/bin/velmira ]; then
  cd data && exec ../build/bin/velmira "$@"
fi
# Until the windows and the data set are here: sura 1 of the small fixture.
exec build/bin/velmira-query -C tests/fixtures/small sura 1
