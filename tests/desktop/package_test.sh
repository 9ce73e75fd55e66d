#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built and checked by scripts/package.sh; only with
# VELMIRA_PACKAGE_TEST=1, as it takes minutes.
# Usage: package_test.sh SOURCE
set -euo pipefail
if [ "${VELMIRA_PACKAGE_TEST:-}" != 1 ]; then
  echo "skipped: building the Debian package is slow; set VELMIRA_PACKAGE_TEST=1"
  exit 77
fi
exec "$1/scripts/package.sh"
