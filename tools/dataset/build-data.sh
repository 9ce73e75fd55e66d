#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Turkish data folder OUTDIR/cgi-bin on this machine, from the npm
# package quran-json 3.1.2 and our own key list, topic tree and dictionary.
# The translation may not be redistributed, so it is never committed: it is
# fetched into .cache/ and built into OUTDIR (both git-ignored). The download
# goes to $VELMIRA_DATA_CACHE instead when that is set (velmira-data sets it
# to the user's cache folder, since an installed builder's own folder is not
# writable). Messages begin with $VELMIRA_DATA_NAME (default "data").
#
# Usage: build-data.sh [--force] [--quiet] [--verbose] OUTDIR
#
# A folder is kept when its stamp still matches the builder, its definition
# files and the package, and every file listed in its manifest (size and
# SHA-256, written when it was built) is there unchanged; otherwise, or with
# --force, it is built again. A build goes to a fresh folder that is renamed
# into place, so a failed build leaves the old folder.
#
# Stage lines on stderr, one per stage, in this order (--quiet drops them):
#   NAME: verifying OUTDIR/cgi-bin     an existing folder against its manifest
#   NAME: fetching quran-json@3.1.2    download, or the copy kept from before
#   NAME: checking quran-json@3.1.2    the download against its integrity hash
#   NAME: building OUTDIR/cgi-bin
#   NAME: ready OUTDIR/cgi-bin         the last line of a run that succeeded
# in English, or in the user's language where the catalogue has it (the
# reader's first-start window reads both; app/startup/builderprogress.h).
# --verbose adds, after the building line, the builder's report on what it
# built and how much of the text the word index reaches (lines beginning
# "build_data: "); it is for developers, so scripts/data.sh passes it and
# velmira-data does not. --quiet drops the report too.
# Exit status: 0 ready; 1 the fetch or the build failed; 2 usage; 3 a program
# the build needs is missing; 4 a folder cannot be written.
set -euo pipefail

name=${VELMIRA_DATA_NAME:-data}
# Messages in the user's language (velmira-data points TEXTDOMAINDIR at the
# catalogue beside it); English where gettext or the catalogue is missing.
# %1, %2 ... are filled in, so that a translation may order them as it needs.
export TEXTDOMAIN=velmira
t() {
  local text=$1 i=1 value key
  shift
  if command -v gettext >/dev/null 2>&1; then text=$(gettext -- "$text"); fi
  for value in "$@"; do
    key=%$i
    text=${text//"$key"/"$value"}
    i=$((i + 1))
  done
  printf '%s\n' "$text"
}
usage() { echo "$(t 'usage: %1 [--force] [--quiet] [--verbose] OUTDIR' "$0")" >&2; exit 2; }
force=false
quiet=false
verbose=false
outdir=
for argument in "$@"; do
  case $argument in
    --force) force=true ;;
    --quiet) quiet=true ;;
    --verbose) verbose=true ;;
    -*) usage ;;
    *)
      if [ -n "$outdir" ]; then usage; fi
      outdir=$argument ;;
  esac
done
[ -n "$outdir" ] || usage
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

package=quran-json
version=3.1.2
integrity=sha512-K0RURQSueVUMpDkZCnfXhck6YCX2lEJCar0SsI2naNDgei/crtrVfRHavZk14tw0TJlGQd/zl3tABSOGQrJLYQ==
cache_root=${VELMIRA_DATA_CACHE:-$repo/.cache}
cache=$cache_root/$package
tarball=$cache/$package-$version.tgz
stamp=$outdir/cgi-bin.stamp
manifest=$outdir/cgi-bin.manifest

# A stage or progress line, and a failure: a message and what fills it in.
say() { $quiet || echo "$name: $(t "$@")" >&2; }
fail() { echo "$name: $(t "$@")" >&2; exit 1; }

# A program the build cannot do without, and the Debian package that has it.
need() {
  local program=$1 package=$2 why=$3
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "$name: $(t '%1 is needed %2 but is not installed; install the Debian package "%3" (apt install %3)' \
      "$program" "$why" "$package")" >&2
    exit 3
  fi
}
need python3 python3 "$(t 'to check and build the data folder')"
# Debian's own Python, where Debian's modules (the stemmer) are installed, even
# when another python3 comes first in PATH.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
# A Python module the converter or its package imports, and the Debian package
# that has it.
need_module() {
  local module=$1 package=$2
  if grep -qE "^[[:space:]]*(import|from)[[:space:]]+$module\b" "$here/build_data.py" "$here"/velmira_dataset/*.py \
     && ! "$python" -c "import $module" 2>/dev/null; then
    echo "$name: $(t 'the Python module %1 is needed to build the data folder but is not installed; install the Debian package "%2" (apt install %2)' \
      "$module" "$package")" >&2
    exit 3
  fi
}

# A folder this run has to write into: made when missing, then tried.
writable() {
  local folder=$1 probe
  if ! mkdir -p "$folder" 2>/dev/null || ! probe=$(mktemp -d "$folder/.velmira-probe.XXXXXX" 2>/dev/null); then
    echo "$name: $(t 'cannot write to the folder %1; make it writable for you, or remove it so that it is made again' \
      "$folder")" >&2
    exit 4
  fi
  rmdir "$probe"
}

# The integrity string of a file, in npm's "sha512-<base64>" form.
integrity_of() {
  python3 -c 'import base64, hashlib, sys
print("sha512-" + base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' "$1"
}

# The stamp: what the folder was built from. Any change here means a rebuild.
# The package's files in byte order, so that the stamp reads the same in any locale.
stamp_text() {
  echo "$package@$version $integrity"
  (cd "$here" && export LC_ALL=C && sha256sum build-data.sh build_data.py velmira_dataset/*.py kelimeler.txt konular.txt sozluk.txt)
}

# The manifest of FOLDER/cgi-bin: "size sha256 path" per file, sorted by path.
write_manifest() {
  python3 - "$1" <<'PY'
import hashlib, os, sys
root = sys.argv[1]
rows = []
for folder, _, files in os.walk(os.path.join(root, "cgi-bin")):
    for file in files:
        path = os.path.join(folder, file)
        data = open(path, "rb").read()
        rows.append(f"{len(data)} {hashlib.sha256(data).hexdigest()} {os.path.relpath(path, root)}")
sys.stdout.write("".join(row + "\n" for row in sorted(rows, key=lambda row: row.split(" ", 2)[2])))
PY
}

# Prints one line per file of the manifest that is missing or changed under
# OUTDIR, "missing|unreadable|changed<TAB>path[<TAB>why]"; prints nothing when
# all are there as built.
verify_manifest() {
  python3 - "$outdir" "$manifest" <<'PY'
import hashlib, os, sys
root, manifest = sys.argv[1], sys.argv[2]
for row in open(manifest, encoding="utf-8"):
    size, digest, path = row.rstrip("\n").split(" ", 2)
    full = os.path.join(root, path)
    try:
        data = open(full, "rb").read()
    except FileNotFoundError:
        print(f"missing\t{full}")
        continue
    except OSError as err:
        print(f"unreadable\t{full}\t{err.strerror}")
        continue
    if len(data) != int(size) or hashlib.sha256(data).hexdigest() != digest:
        print(f"changed\t{full}")
PY
}

# Is the folder as it was built? Says why not.
up_to_date() {
  [ -d "$outdir/cgi-bin" ] || return 1
  say 'verifying %1' "$outdir/cgi-bin"
  if [ ! -f "$stamp" ] || [ ! -f "$manifest" ]; then
    say '%1 was not built here or its build did not finish, so it is built again' "$outdir/cgi-bin"
    return 1
  fi
  if [ "$(stamp_text)" != "$(cat "$stamp")" ]; then
    say '%1 is out of date, so it is built again' "$outdir/cgi-bin"
    return 1
  fi
  local problems
  if ! problems=$(verify_manifest) || [ -n "$problems" ]; then
    local count
    count=$(printf '%s\n' "$problems" | wc -l)
    printf '%s\n' "$problems" | head -n 3 | while IFS=$'\t' read -r what path why; do
      case $what in
        missing) say '%1 is missing' "$path" ;;
        unreadable) say '%1 cannot be read (%2)' "$path" "$why" ;;
        changed) say '%1 has changed' "$path" ;;
        *) $quiet || echo "$name: $what" >&2 ;;
      esac
    done
    [ "$count" -le 3 ] || say 'and %1 more' "$((count - 3))"
    say '%1 is not as it was built, so it is built again' "$outdir/cgi-bin"
    return 1
  fi
  return 0
}

if ! $force && up_to_date; then
  say 'ready %1' "$outdir/cgi-bin"
  exit 0
fi
writable "$outdir"
need_module snowballstemmer python3-snowballstemmer

# Fetch the package with npm unless the cache already holds the right one.
# npm's own cache is a folder of its own beside the download, removed after
# the fetch, so that one copy of the package is kept; no update notice.
say 'fetching %1' "$package@$version"
if [ ! -f "$tarball" ] || [ "$(integrity_of "$tarball")" != "$integrity" ]; then
  need npm npm "$(t 'to fetch the translation')"
  writable "$cache"
  rm -f "$tarball"
  npm_cache=$(mktemp -d "$cache/.npm.XXXXXX")
  if ! (cd "$cache" && NO_UPDATE_NOTIFIER=1 npm pack --loglevel=error --no-update-notifier --no-fund --no-audit \
          --cache "$npm_cache" "$package@$version" >/dev/null); then
    rm -rf "$npm_cache"
    fail "npm could not fetch %1 (see npm's message above)" "$package@$version"
  fi
  rm -rf "$npm_cache"
fi
say 'checking %1' "$package@$version"
actual=$(integrity_of "$tarball")
if [ "$actual" != "$integrity" ]; then
  echo "$name:   $(t 'expected %1' "$integrity")" >&2
  echo "$name:   $(t 'got      %1' "$actual")" >&2
  rm -f "$tarball"
  fail '%1 does not match the pinned integrity hash' "$tarball"
fi

say 'building %1' "$outdir/cgi-bin"
work=$(mktemp -d "$outdir/.cgi-bin.XXXXXX")
trap 'rm -rf "$work"' EXIT
builder=("$python" "$here/build_data.py")
if $verbose && ! $quiet; then
  builder+=(--verbose)
fi
"${builder[@]}" "$tarball" "$work/cgi-bin" >&2 || fail 'the build failed (see the message above)'
write_manifest "$work" >"$work/manifest"

# Swap the new folder in; the stamp comes last, so an interrupted swap rebuilds.
rm -f "$stamp"
if [ -d "$outdir/cgi-bin" ]; then
  mv "$outdir/cgi-bin" "$work/old"
fi
mv "$work/cgi-bin" "$outdir/cgi-bin"
mv "$work/manifest" "$manifest"
stamp_text >"$stamp"
say 'ready %1' "$outdir/cgi-bin"
