#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a temporary prefix: the programs, the data set builder,
# the desktop entry, metainfo and icons under one application id, and the
# manual pages. Nothing is installed for the data itself: each user builds it.
set -euo pipefail
build=$1
source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.velmira.Velmira
for f in bin/velmira bin/velmira-query bin/velmira-data share/velmira/tools/dataset/build-data.sh \
         share/velmira/tools/dataset/build_data.py; do
  [ -x "$prefix/$f" ] || fail "$f is not installed as a program"
done
for f in share/velmira/tools/dataset/kelimeler.txt share/velmira/tools/dataset/konular.txt \
         share/velmira/tools/dataset/sozluk.txt share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no $size px icon"
  head -c 8 "$icon" | od -An -tx1 | grep -q "89 50 4e 47" || fail "the $size px icon is no PNG"
done
if [ -f "$build/man/velmira.1" ]; then
  for page in velmira velmira-query velmira-data; do
    [ -f "$prefix/share/man/man1/$page.1" ] || fail "no manual page $page.1"
  done
fi
# The builder's package beside it, every module of it, and the builder finds it.
for module in "$source"/tools/dataset/velmira_dataset/*.py; do
  [ -f "$prefix/share/velmira/tools/dataset/velmira_dataset/$(basename "$module")" ] \
    || fail "velmira_dataset/$(basename "$module") is not installed"
done
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$prefix/share/velmira/tools/dataset/build_data.py" --help >/dev/null \
  || fail "the installed builder does not start"
[ ! -e "$prefix/share/velmira/data" ] || fail "a data folder under the prefix, which users cannot fill"

entry=$prefix/share/applications/$id.desktop
grep -qx "Exec=velmira" "$entry" || fail "Exec does not start the reader"
! grep -q "^Path=" "$entry" || fail "the entry sets a working directory"
grep -qx "Icon=$id" "$entry" || fail "the entry does not name the icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo does not launch the entry"

# velmira-data finds the builder beside itself, also after the tree is moved.
moved=$(mktemp -d)
trap 'rm -rf "$prefix" "$moved"' EXIT
cp -a "$prefix/." "$moved/"
"$moved/bin/velmira-data" --version >/dev/null || fail "velmira-data does not run"
grep -q '"$here/../share/velmira/tools/dataset/build-data.sh"' "$moved/bin/velmira-data" \
  || fail "velmira-data does not run the builder beside it"

# The installed query tool reads a data folder.
out=$("$prefix/bin/velmira-query" -C "$source/tests/fixtures/small" --porcelain sura 1)
echo "$out" | grep -q "^line	black	" || fail "the installed query tool lists no sura"
echo "installed and checked under $prefix"
