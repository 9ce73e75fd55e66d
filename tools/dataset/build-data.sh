#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Turkish data folder OUTDIR/cgi-bin on this machine, from the npm
# package quran-json 3.1.2 and our own key list, topic tree and dictionary.
# The translation may not be redistributed, so it is never committed: it is
# fetched into .cache/ and built into OUTDIR (both git-ignored). The download
# goes to $VELMIRA_DATA_CACHE instead when that is set (velmira-data sets it
# to the user's cache folder, since an installed builder's own folder is not
# writable).
#
# Rebuilds only when OUTDIR/cgi-bin is missing or its stamp no longer matches
# the builder, its definition files and the package. A build goes to a fresh
# folder that is renamed into place, so a failed build leaves the old folder.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 OUTDIR" >&2
  exit 2
fi
outdir=$1
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

package=quran-json
version=3.1.2
integrity=sha512-K0RURQSueVUMpDkZCnfXhck6YCX2lEJCar0SsI2naNDgei/crtrVfRHavZk14tw0TJlGQd/zl3tABSOGQrJLYQ==
cache=${VELMIRA_DATA_CACHE:-$repo/.cache}/$package
tarball=$cache/$package-$version.tgz

# The integrity string of a file, in npm's "sha512-<base64>" form.
integrity_of() {
  python3 -c 'import base64, hashlib, sys
print("sha512-" + base64.b64encode(hashlib.sha512(open(sys.argv[1], "rb").read()).digest()).decode())' "$1"
}

# The stamp: what the folder was built from. Any change here means a rebuild.
stamp_text() {
  echo "$package@$version $integrity"
  (cd "$here" && sha256sum build-data.sh build_data.py kelimeler.txt konular.txt sozluk.txt)
}

mkdir -p "$outdir"
stamp=$outdir/cgi-bin.stamp
if [ -d "$outdir/cgi-bin" ] && [ -f "$stamp" ] && [ -f "$tarball" ] \
   && [ "$(stamp_text)" = "$(cat "$stamp")" ]; then
  exit 0
fi

# Fetch the package with npm unless the cache already holds the right one.
if [ ! -f "$tarball" ] || [ "$(integrity_of "$tarball")" != "$integrity" ]; then
  echo "data: fetching $package@$version" >&2
  mkdir -p "$cache"
  rm -f "$tarball"
  if ! (cd "$cache" && npm pack --loglevel=error "$package@$version" >/dev/null); then
    echo "data: npm could not fetch $package@$version (see npm's message above)" >&2
    exit 1
  fi
fi
actual=$(integrity_of "$tarball")
if [ "$actual" != "$integrity" ]; then
  echo "data: $tarball does not match the pinned integrity hash" >&2
  echo "data:   expected $integrity" >&2
  echo "data:   got      $actual" >&2
  rm -f "$tarball"
  exit 1
fi

echo "data: building $outdir/cgi-bin" >&2
work=$(mktemp -d "$outdir/.cgi-bin.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Debian's own Python, where the stemmer (python3-snowballstemmer) is installed,
# even when another python3 comes first in PATH.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
"$python" "$here/build_data.py" "$tarball" "$work/cgi-bin" >&2

# Swap the new folder in; the stamp comes last, so an interrupted swap rebuilds.
rm -f "$stamp"
if [ -d "$outdir/cgi-bin" ]; then
  mv "$outdir/cgi-bin" "$work/old"
fi
mv "$work/cgi-bin" "$outdir/cgi-bin"
stamp_text >"$stamp"
