#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks a distribution runs on the tree, one per call:
#   checks_test.sh reuse|appstream|desktop_entry|manpages SOURCE BUILD
# A missing checker skips (exit 77); the test set-up installs them all.
set -euo pipefail
case=$1
source=$2
build=$3
id=org.velmira.Velmira

need() {
  if ! command -v "$1" >/dev/null; then
    echo "skipped: $1 is missing (scripts/setup.sh test installs it)"
    exit 77
  fi
}
fail() { echo "FAILED: $*" >&2; exit 1; }

case $case in
  reuse)
    need reuse
    reuse --root "$source" lint
    ;;
  appstream)
    need appstreamcli
    appstreamcli validate --no-net "$source/desktop/$id.metainfo.xml"
    # The screenshot it names is the one kept in the tree.
    file=$(sed -n 's|.*<image[^>]*>https://[^<]*/screenshots/\([^<]*\)</image>.*|\1|p' "$source/desktop/$id.metainfo.xml")
    [ -n "$file" ] && [ -f "$source/desktop/screenshots/$file" ] || fail "no screenshot desktop/screenshots/$file"
    ;;
  desktop_entry)
    need desktop-file-validate
    out=$(desktop-file-validate "$source/desktop/$id.desktop" 2>&1) || fail "$out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    grep -qx "Icon=$id" "$source/desktop/$id.desktop" || fail "the entry does not name the icon $id"
    ;;
  manpages)
    need man
    for page in velmira velmira-query velmira-data; do
      # man prints its warnings on standard error; any output is a fault.
      out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$build/man/$page.1" 2>&1 >/dev/null) || fail "man $page: $out"
      [ -z "$out" ] || fail "man --warnings on $page.1: $out"
      LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$build/man/$page.1" 2>/dev/null | grep -q "^NAME" || fail "$page.1 has no NAME section"
    done
    # The Turkish pages beside them: they render cleanly too, and each names
    # every option and command word its English page names.
    for page in velmira velmira-query velmira-data; do
      turkish=$build/man/tr/$page.1
      [ -f "$turkish" ] || fail "no Turkish page man/tr/$page.1 built"
      out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$turkish" 2>&1 >/dev/null) || fail "man tr/$page: $out"
      [ -z "$out" ] || fail "man --warnings on tr/$page.1: $out"
      LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$turkish" 2>/dev/null | grep -q "^ADI" || fail "tr/$page.1 has no ADI section"
      while read -r word; do
        grep -qF -- "$word" "$source/man/tr/$page.1.scd" || fail "tr/$page.1 does not name $word, as $page.1 does"
      done < <(grep -o '\*-[-a-zA-Z]*\*' "$source/man/$page.1.scd" | sort -u)
    done
    echo "velmira.1, velmira-query.1 and velmira-data.1 render without warnings, in English and in Turkish"
    ;;
  *)
    fail "unknown check $case"
    ;;
esac
