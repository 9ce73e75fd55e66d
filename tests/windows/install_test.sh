#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a temporary prefix: the two programs, the desktop entry
# pointing at the installed data folder, its icon and the data set builder.
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/velmira bin/velmira-query bin/velmira-data share/velmira/tools/dataset/build-data.sh; do
  [ -x "$prefix/$f" ] || fail "$f is not installed as a program"
done
for f in share/velmira/tools/dataset/build_data.py share/velmira/tools/dataset/kelimeler.txt \
         share/velmira/tools/dataset/konular.txt share/velmira/tools/dataset/sozluk.txt \
         share/icons/hicolor/128x128/apps/velmira.png; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -d "$prefix/share/velmira/data" ] || fail "no data folder"

entry=$prefix/share/applications/velmira.desktop
grep -qx "Exec=$prefix/bin/velmira" "$entry" || fail "Exec does not start the installed reader"
grep -qx "Path=$prefix/share/velmira/data" "$entry" || fail "Path is not the installed data folder"
grep -qx "Icon=velmira" "$entry" || fail "no icon"
grep -q "share/velmira/tools/dataset/build-data.sh\" \"$prefix/share/velmira/data\"" "$prefix/bin/velmira-data" \
  || fail "velmira-data does not fill the data folder of the entry"
head -c 8 "$prefix/share/icons/hicolor/128x128/apps/velmira.png" | od -An -tx1 | grep -q "89 50 4e 47" \
  || fail "the icon is no PNG"

# The installed query tool reads a data folder.
out=$("$prefix/bin/velmira-query" -C "$source/tests/fixtures/small" --porcelain sura 1)
echo "$out" | grep -q "^line	black	" || fail "the installed query tool lists no sura"
echo "installed and checked under $prefix"
