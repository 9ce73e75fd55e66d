#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/dataset/build-data.sh on a copy of the builder beside the package
# tarball that scripts/data.sh has already fetched, so no download happens:
# it builds with its stage lines (and the builder's report only with
# --verbose), keeps an up-to-date folder, repairs a deleted or changed file,
# rebuilds on --force or when a definition changes, a failed build leaves the
# previous folder whole, and an unwritable folder or a missing program gets
# one clear message.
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

# First build: each stage says so, in order, and the last line says ready.
"$build" "$out" 2>"$work/log" || { cat "$work/log" >&2; fail "first build failed"; }
[ "$(wc -l <"$out/cgi-bin/sureler/2.txt")" -eq 286 ] || fail "sura 2 is not 286 lines"
[ -f "$out/cgi-bin.stamp" ] || fail "no stamp after a build"
[ -f "$out/cgi-bin.manifest" ] || fail "no manifest after a build"
[ ! -e "$out/cgi-bin/cgi-bin.manifest" ] || fail "the manifest is inside the data folder"
stages=$(grep -oE '^data: (verifying|fetching|checking|building|ready) ' "$work/log" | tr -d '\n')
[ "$stages" = "data: fetching data: checking data: building data: ready " ] || fail "stages were: $stages"
[ "$(tail -n 1 "$work/log")" = "data: ready $out/cgi-bin" ] || fail "the last line is not ready: $(cat "$work/log")"
! grep -v '^data: ' "$work/log" >/dev/null || fail "a build without --verbose printed more than its stage lines: $(cat "$work/log")"
first=$(fingerprint)

# Up to date: verified and kept; --quiet prints nothing at all.
"$build" "$out" 2>"$work/log"
[ "$(cat "$work/log")" = "data: verifying $out/cgi-bin"$'\n'"data: ready $out/cgi-bin" ] \
  || fail "an up-to-date run printed: $(cat "$work/log")"
"$build" --quiet "$out" 2>"$work/log"
[ ! -s "$work/log" ] || fail "an up-to-date --quiet run printed: $(cat "$work/log")"
[ "$(fingerprint)" = "$first" ] || fail "an up-to-date run changed the folder"

# Repairs: a deleted and a changed file are each named and built again.
rm "$out/cgi-bin/sureler/2.txt"
"$build" "$out" 2>"$work/log" || { cat "$work/log" >&2; fail "repairing a deleted file failed"; }
grep -qxF "data: $out/cgi-bin/sureler/2.txt is missing" "$work/log" || fail "the deleted file is not named: $(cat "$work/log")"
grep -q "^data: building " "$work/log" || fail "a deleted file did not rebuild"
[ "$(fingerprint | sed '$d')" = "$(echo "$first" | sed '$d')" ] || fail "the repaired folder differs from the first build"
printf 'x' >>"$out/cgi-bin/indexler/kelimeindex.txt"
"$build" --quiet "$out" 2>"$work/log" || fail "repairing a changed file failed"
[ ! -s "$work/log" ] || fail "a --quiet repair printed: $(cat "$work/log")"
[ "$(fingerprint | sed '$d')" = "$(echo "$first" | sed '$d')" ] || fail "the changed file was not built again"
printf 'x' >>"$out/cgi-bin/indexler/kelimeindex.txt"
"$build" "$out" 2>"$work/log" || fail "repairing a changed file failed"
grep -qxF "data: $out/cgi-bin/indexler/kelimeindex.txt has changed" "$work/log" || fail "the changed file is not named: $(cat "$work/log")"
first=$(fingerprint)

# --force builds again, into a new folder, though nothing changed; --quiet
# drops the report of --verbose too.
"$build" --force --quiet --verbose "$out" 2>"$work/log" || fail "--force failed: $(cat "$work/log")"
[ ! -s "$work/log" ] || fail "a --quiet --verbose build printed: $(cat "$work/log")"
[ "$(fingerprint)" != "$first" ] || fail "--force kept the old folder"
[ "$(fingerprint | sed '$d')" = "$(echo "$first" | sed '$d')" ] || fail "--force built other files"
first=$(fingerprint)

# A failed build: a key that occurs in no verse. The old folder stays whole.
cp "$work/tools/dataset/kelimeler.txt" "$work/keys.txt"
echo "zzz: zzzqqq" >>"$work/tools/dataset/kelimeler.txt"
if "$build" "$out" 2>"$work/log"; then fail "a bad key list built"; fi
grep -q "form 'zzzqqq' matches no word" "$work/log" || fail "no reason given: $(cat "$work/log")"
[ "$(fingerprint)" = "$first" ] || fail "a failed build changed the folder"
[ -z "$(find "$out" -mindepth 1 -maxdepth 1 -name '.cgi-bin.*')" ] || fail "a failed build left a temporary folder"

# A changed definition rebuilds, into a new folder; with --verbose the
# builder's report follows the building line, and ready is still the last.
cp "$work/keys.txt" "$work/tools/dataset/kelimeler.txt"
echo "# one more comment" >>"$work/tools/dataset/kelimeler.txt"
"$build" --verbose "$out" 2>"$work/log" || { cat "$work/log" >&2; fail "rebuild failed"; }
grep -q "building" "$work/log" || fail "a changed definition did not rebuild"
report=$(sed -n '/^data: building /,/^data: ready /p' "$work/log" | grep -cE '^build_data: (6236 verses, |word index: [0-9]+ keys, )' || true)
[ "$report" = 2 ] || fail "--verbose did not report after the building line: $(cat "$work/log")"
[ "$(tail -n 1 "$work/log")" = "data: ready $out/cgi-bin" ] || fail "with --verbose the last line is not ready: $(cat "$work/log")"
[ "$(fingerprint)" != "$first" ] || fail "the rebuilt folder is the old one"
[ -z "$(find "$out" -mindepth 1 -maxdepth 1 -name '.cgi-bin.*')" ] || fail "a rebuild left a temporary folder"

# A missing folder is built again.
rm -rf "$out/cgi-bin"
"$build" "$out" 2>"$work/log" || fail "building a removed folder failed"
[ -d "$out/cgi-bin/indexler" ] || fail "the removed folder was not built again"
# A folder that cannot be written: one sentence naming it, exit status 4, the
# old folder untouched. Root writes anywhere, so then the run is nobody's.
echo "# once more" >>"$work/tools/dataset/kelimeler.txt"
first=$(fingerprint)
as_other=()
if [ "$(id -u)" = 0 ]; then
  if id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null; then
    chmod 755 "$work"
    chmod -R a+rX "$work"
    as_other=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  fi
else
  chmod a-w "$out"
fi
if [ "$(id -u)" != 0 ] || [ ${#as_other[@]} -gt 0 ]; then
  status=0
  ${as_other[@]+"${as_other[@]}"} "$build" --quiet "$out" 2>"$work/log" || status=$?
  chmod u+w "$out"
  [ "$status" = 4 ] || fail "an unwritable folder exited $status: $(cat "$work/log")"
  [ "$(cat "$work/log")" = "data: cannot write to the folder $out; make it writable for you, or remove it so that it is made again" ] \
    || fail "an unwritable folder said: $(cat "$work/log")"
  [ "$(fingerprint)" = "$first" ] || fail "a run on an unwritable folder changed it"
fi

# A missing program: named with its Debian package, exit status 3. Only the
# programs the builder uses are on the PATH.
farm=$work/bin
mkdir -p "$farm"
for program in bash python3 dirname mktemp sha256sum cat rm mv mkdir rmdir head wc; do
  ln -s "$(command -v "$program")" "$farm/$program"
done
rm -f "$work/.cache/quran-json/quran-json-3.1.2.tgz"
status=0
PATH=$farm "$build" --quiet "$work/other" 2>"$work/log" || status=$?
[ "$status" = 3 ] || fail "without npm the builder exited $status: $(cat "$work/log")"
grep -qF 'install the Debian package "npm"' "$work/log" || fail "without npm the builder said: $(cat "$work/log")"
rm "$farm/python3"
status=0
PATH=$farm "$build" --quiet "$work/other" 2>"$work/log" || status=$?
[ "$status" = 3 ] || fail "without python3 the builder exited $status: $(cat "$work/log")"
grep -qF 'install the Debian package "python3"' "$work/log" || fail "without python3 the builder said: $(cat "$work/log")"
echo "build-data.sh: builds, reports only with --verbose, keeps an up-to-date folder, repairs, rebuilds on change or --force, survives a failed build, names what it lacks"
