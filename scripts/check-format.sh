#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked C++ file is laid out as .clang-format says: names
# the files that are not, with the number of places clang-format would change,
# and fails. With --fix, rewrites them in place instead.
# Usage: scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing (apt-get install clang-format)" >&2
  exit 2
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-format: not a git checkout, so no list of the tracked files; nothing checked" >&2
  exit 77
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One clang-format for every file; it names each place that differs.
report=$(clang-format --dry-run "${files[@]}" 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: warning' | cut -d: -f1 | uniq -c || true)
if [ -n "$report" ]; then
  echo "$report" | awk '{ print $2 ": " $1 " places" }'
  echo "check-format: $(echo "$report" | wc -l) of ${#files[@]} files are not laid out as .clang-format says" >&2
  echo "check-format: scripts/check-format.sh --fix rewrites them" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files laid out as .clang-format says"
