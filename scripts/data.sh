#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the real Turkish data set into data/cgi-bin when it is missing or out of date.
# --verbose: a developer's build also reports what the word index reaches.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/dataset/build-data.sh --verbose data
