#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the tree in build/package/ (so the
# tree itself gets no build files), then checks it: lintian must report no
# error and no warning beyond the kept ones below, and hardening-check must
# pass on both programs. The .deb is left in build/package/.
#
# Kept lintian warnings, each for a reason:
#   initial-upload-closes-no-bugs  there is no bug in Debian's tracker asking
#                                  for this package to close.
# debian/copyright is plain text, since the machine-readable form needs a Format
# URL on a host this project never writes down; lintian checks the copyright
# format on source packages only (no-dep5-copyright, pedantic), and this builds
# the binary package.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
kept_warnings="initial-upload-closes-no-bugs"

scripts/setup.sh package
work=$top/build/package
rm -rf "$work"
mkdir -p "$work/velmira-0.1"
# The tracked files and new ones not yet committed, never the ignored ones.
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$work/velmira-0.1"

echo "package: building with dpkg-buildpackage -us -uc -b" >&2
(cd "$work/velmira-0.1" && dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) || {
  tail -n 40 "$work/build.log" >&2
  echo "package: dpkg-buildpackage failed (whole log: $work/build.log)" >&2
  exit 1
}
changes=$(ls "$work"/velmira_*_"$(dpkg --print-architecture)".changes)
deb=$(ls "$work"/velmira_*.deb)
echo "package: built $(basename "$deb")"

status=0
lintian --display-info --tag-display-limit 0 "$changes" >"$work/lintian.txt" 2>&1 || true
echo "== lintian $(basename "$changes")"
cat "$work/lintian.txt"
if grep -q "^E: " "$work/lintian.txt"; then
  echo "package: lintian reports errors" >&2
  status=1
fi
while read -r tag; do
  if [[ " $kept_warnings " != *" $tag "* ]]; then
    echo "package: lintian warning $tag is not a kept one" >&2
    status=1
  fi
done < <(sed -n 's/^W: [^ ]*: \([^ ]*\).*/\1/p' "$work/lintian.txt" | sort -u)

root=$work/root
dpkg-deb -x "$deb" "$root"
# The icons are drawn by the build, so the package must have found them there.
for icon in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
  [ -f "$root/usr/share/icons/hicolor/$icon/apps/org.velmira.Velmira.png" ] \
    || { echo "package: no $icon icon in the package" >&2; status=1; }
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/org.velmira.Velmira.svg" ] \
  || { echo "package: no scalable icon in the package" >&2; status=1; }
# The Turkish catalogue and manual pages, built by the package's own build.
[ -f "$root/usr/share/locale/tr/LC_MESSAGES/velmira.mo" ] \
  || { echo "package: no Turkish message catalogue in the package" >&2; status=1; }
for page in velmira velmira-query velmira-data; do
  ls "$root/usr/share/man/tr/man1/$page.1"* >/dev/null 2>&1 \
    || { echo "package: no Turkish manual page $page.1 in the package" >&2; status=1; }
done
for program in velmira velmira-query; do
  echo "== hardening-check usr/bin/$program"
  # Control-flow protection cannot show: Debian 12's C start-up files (Scrt1.o,
  # crti.o) carry no CET property, so no program linked there is marked IBT/SHSTK,
  # although our own code is built with -fcf-protection.
  hardening-check --nocfprotection "$root/usr/bin/$program" || status=1
done
[ "$status" = 0 ] && echo "package: lintian and hardening-check pass" || echo "package: checks failed" >&2
exit "$status"
