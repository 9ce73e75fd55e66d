#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/dataset/build-data.sh on a copy of the builder beside the package
# tarball that scripts/data.sh has already fetched, so no download happens:
# it builds, is quiet and untouched when up to date, rebuilds when a
# definition changes, and a failed build leaves the previous folder whole.
# Usage: build_script_test.sh REPO
set -euo pipefail
repo=$1
tarball=$repo/.cache/quran-json/quran-json-3.1.2.tgz
if [ ! -f "$tarball" ]; then
  echo "no package at $tarball (scripts/data.sh fetches it)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/.cache/quran-json"
cp -r "$repo/tools/dataset" "$work/tools/"
cp "$tarball" "$work/.cache/quran-json/"
build=$work/tools/dataset/build-data.sh
out=$work/out

fail() { echo "FAIL: $*" >&2; exit 1; }
fingerprint() { (cd "$out" && find cgi-bin -type f -exec sha256sum {} + | sort && stat -c '%i' cgi-bin); }

# First build.
"$build" "$out" 2>"$work/log" || { cat "$work/log" >&2; fail "first build failed"; }
[ "$(wc -l <"$out/cgi-bin/sureler/2.txt")" -eq 286 ] || fail "sura 2 is not 286 lines"
[ -f "$out/cgi-bin.stamp" ] || fail "no stamp after a build"
first=$(fingerprint)

# Up to date: nothing is printed and the folder is the same one.
"$build" "$out" 2>"$work/log"
[ ! -s "$work/log" ] || fail "an up-to-date run printed: $(cat "$work/log")"
[ "$(fingerprint)" = "$first" ] || fail "an up-to-date run changed the folder"

# A failed build: a key that occurs in no verse. The old folder stays whole.
cp "$work/tools/dataset/kelimeler.txt" "$work/keys.txt"
echo "zzz: zzzqqq" >>"$work/tools/dataset/kelimeler.txt"
if "$build" "$out" 2>"$work/log"; then fail "a bad key list built"; fi
grep -q "form 'zzzqqq' matches no word" "$work/log" || fail "no reason given: $(cat "$work/log")"
[ "$(fingerprint)" = "$first" ] || fail "a failed build changed the folder"
[ -z "$(find "$out" -mindepth 1 -maxdepth 1 -name '.cgi-bin.*')" ] || fail "a failed build left a temporary folder"

# A changed definition rebuilds, into a new folder.
cp "$work/keys.txt" "$work/tools/dataset/kelimeler.txt"
echo "# one more comment" >>"$work/tools/dataset/kelimeler.txt"
"$build" "$out" 2>"$work/log" || { cat "$work/log" >&2; fail "rebuild failed"; }
grep -q "building" "$work/log" || fail "a changed definition did not rebuild"
[ "$(fingerprint)" != "$first" ] || fail "the rebuilt folder is the old one"
[ -z "$(find "$out" -mindepth 1 -maxdepth 1 -name '.cgi-bin.*')" ] || fail "a rebuild left a temporary folder"

# A missing folder is built again.
rm -rf "$out/cgi-bin"
"$build" "$out" 2>"$work/log" || fail "building a removed folder failed"
[ -d "$out/cgi-bin/indexler" ] || fail "the removed folder was not built again"
echo "build-data.sh: builds, keeps an up-to-date folder, rebuilds on change, survives a failed build"
