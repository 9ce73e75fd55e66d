#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks a distribution runs on the tree, one per call:
#   checks_test.sh reuse|appstream|desktop_entry|manpages|catalogue SOURCE BUILD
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
  catalogue)
    # Every message the programs pass through the catalogue has a Turkish
    # translation that keeps each %1, %2 ... of the English.
    need xgettext
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cd "$source"
    # Tr: translated where it is used; WindowText: a window's own text, always Turkish; Phrase: a pattern kept for translation later.
    mapfile -t cxx < <(grep -rlE --include='*.cpp' --include='*.h' '\b(Tr|Phrase|WindowText)\(' app core tools | sort)
    [ ${#cxx[@]} -gt 0 ] || fail "no message found in the sources"
    xgettext --language=C++ --from-code=UTF-8 -k -kTr -kPhrase -kWindowText --no-location -o "$work/cxx.pot" "${cxx[@]}"
    xgettext --language=Shell --from-code=UTF-8 -k -kt -ksay -kfail --no-location -o "$work/sh.pot" \
      tools/dataset/velmira-data.in tools/dataset/build-data.sh
    msgcat -o "$work/all.pot" "$work/cxx.pot" "$work/sh.pot"
    msgcmp --use-untranslated po/tr.po "$work/all.pot" || fail "po/tr.po lacks messages the programs use"
    msgfmt --check --statistics -o /dev/null po/tr.po 2>"$work/statistics" || fail "$(cat "$work/statistics")"
    grep -Eq 'untranslated|fuzzy' "$work/statistics" && fail "po/tr.po: $(cat "$work/statistics")"
    msgattrib --no-obsolete po/tr.po | python3 -c '
import re, sys
text = sys.stdin.read()
def unquote(block):
    return "".join(re.findall(r"\"((?:[^\"\\]|\\.)*)\"", block))
bad = []
for msgid, msgstr in re.findall(r"^msgid ((?:\".*\"\n)+)msgstr ((?:\".*\"\n?)+)", text, re.M):
    english, turkish = unquote(msgid), unquote(msgstr)
    if english and set(re.findall(r"%[1-9]", english)) != set(re.findall(r"%[1-9]", turkish)):
        bad.append(english)
for english in bad:
    print("the translation of \"" + english + "\" does not keep its %1, %2 ...")
sys.exit(1 if bad else 0)' || fail "placeholders lost in po/tr.po"
    echo "po/tr.po translates every message of the programs, with its placeholders"
    ;;
  *)
    fail "unknown check $case"
    ;;
esac
