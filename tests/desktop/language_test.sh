#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The three programs' messages in English and in Turkish, one case per call:
#   language_test.sh messages BUILD SOURCE   the build tree's programs, and which
#                                            variables choose the language
#   language_test.sh installed BUILD SOURCE  an installed copy, moved elsewhere,
#                                            finds its catalogue and Turkish pages
#   language_test.sh open_at BUILD SOURCE    the reader's refusals to open a place,
#                                            on the data set SOURCE/data
# Each row names the exact English and the exact Turkish line. gettext only
# translates in a locale that exists: without tr_TR.UTF-8 the case skips (77).
set -euo pipefail
case=$1
build=$(realpath "$2")
source=$(realpath "$3")
fail() { echo "FAILED: $*" >&2; exit 1; }
if ! locale -a 2>/dev/null | grep -qix 'tr_TR\.utf-\?8'; then
  echo "skipped: the locale tr_TR.UTF-8 is missing (scripts/setup.sh test generates it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# run ENVIRONMENT... -- PROGRAM ARGS...: sets status, out and err. Only the
# variables given choose the language; no display is reachable.
run() {
  local environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG \
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" HOME="$work/no-home" XDG_DATA_HOME= \
    ${environment[@]+"${environment[@]}"} "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  out=$(cat "$work/out")
  err=$(grep -v 'propagateSizeHints' "$work/err" || true)
}

# rows FILE: each line "name<TAB>status<TAB>english<TAB>turkish<TAB>program args..."
# (args split at blanks); checks stderr in both languages and the same status.
check_rows() {
  local name expected english turkish command
  while IFS=$'\t' read -r name expected english turkish command; do
    [ -n "$name" ] || continue
    read -r -a words <<<"$command"
    words[0]=$(program "${words[0]}")
    run LC_ALL=C -- "${words[@]}"
    [ "$status" = "$expected" ] || fail "$name in English: exit $status, expected $expected: $err"
    [ "$err" = "$english" ] || fail "$name in English: '$err', expected '$english'"
    run LC_ALL=tr_TR.UTF-8 -- "${words[@]}"
    [ "$status" = "$expected" ] || fail "$name in Turkish: exit $status, expected $expected: $err"
    [ "$err" = "$turkish" ] || fail "$name in Turkish: '$err', expected '$turkish'"
  done
}

case $case in
  messages)
    program() {
      case $1 in
        velmira-data) echo "$build/install/velmira-data" ;;
        *) echo "$build/bin/$1" ;;
      esac
    }
    cd "$work"
    check_rows <<'ROWS'
reader_unknown_option	2	velmira: unknown option '--bogus' (see velmira --help)	velmira: bilinmeyen seçenek '--bogus' (bkz. velmira --help)	velmira --bogus
reader_no_verse	2	velmira: '-' is no verse reference (such as 2/255, 2:255 or "Bakara 255") (see velmira --help)	velmira: '-' bir ayet gösterimi değil (2/255, 2:255 ya da "Bakara 255" gibi yazılır) (bkz. velmira --help)	velmira -
reader_option_without_value	2	velmira: option '--topic' needs a value (see velmira --help)	velmira: '--topic' seçeneği bir değer ister (bkz. velmira --help)	velmira --topic
query_unknown_command	2	velmira-query: unknown command 'read' (see velmira-query --help)	velmira-query: bilinmeyen komut 'read' (bkz. velmira-query --help)	velmira-query read 1
query_porcelain_and_json	2	velmira-query: --porcelain and --json do not go together (see velmira-query --help)	velmira-query: --porcelain ile --json birlikte kullanılamaz (bkz. velmira-query --help)	velmira-query --porcelain --json sura 1
query_no_directory	2	velmira-query: cannot change to directory '/nonexistent': No such file or directory	velmira-query: '/nonexistent' dizinine geçilemiyor: Böyle bir dosya ya da dizin yok	velmira-query -C /nonexistent sura 1
data_unknown_argument	2	velmira-data: unknown argument '--bogus' (see velmira-data --help)	velmira-data: bilinmeyen argüman '--bogus' (bkz. velmira-data --help)	velmira-data --bogus
ROWS
    # --help: the first line in each language, on stdout, exit 0.
    while IFS=$'\t' read -r name english turkish; do
      run LC_ALL=C -- "$(program "$name")" --help
      [ "$status" = 0 ] && [ "${out%%$'\n'*}" = "$english" ] || fail "$name --help in English: $status '${out%%$'\n'*}'"
      run LC_ALL=tr_TR.UTF-8 -- "$(program "$name")" --help
      [ "$status" = 0 ] && [ "${out%%$'\n'*}" = "$turkish" ] || fail "$name --help in Turkish: $status '${out%%$'\n'*}'"
      [ -z "$err" ] || fail "$name --help wrote to standard error: $err"
    done <<'ROWS'
velmira	usage: velmira [--help] [--version] [VERSE | --word WORD | --topic TOPIC | --search WORD]	kullanım: velmira [--help] [--version] [AYET | --word KELİME | --topic KONU | --search KELİME]
velmira-query	usage: velmira-query [-C DIR] [--porcelain | --json] [--raw] COMMAND ARG	kullanım: velmira-query [-C DİZİN] [--porcelain | --json] [--raw] KOMUT ARGÜMAN
velmira-data	usage: velmira-data [--force] [--quiet] [--help] [--version]	kullanım: velmira-data [--force] [--quiet] [--help] [--version]
ROWS
    # The variables as gettext reads them: LC_ALL over LC_MESSAGES over LANG,
    # and LANGUAGE over all three once the locale is not C.
    query=$(program velmira-query)
    while IFS=$'\t' read -r name language environment; do
      read -r -a variables <<<"$environment"
      run "${variables[@]}" -- "$query" read
      case $language in
        en) [ "$err" = "velmira-query: unknown command 'read' (see velmira-query --help)" ] || fail "$name: '$err'" ;;
        tr) [ "$err" = "velmira-query: bilinmeyen komut 'read' (bkz. velmira-query --help)" ] || fail "$name: '$err'" ;;
      esac
    done <<'ROWS'
lang_alone	tr	LANG=tr_TR.UTF-8
lc_messages_alone	tr	LC_MESSAGES=tr_TR.UTF-8
lc_all_over_lang	en	LC_ALL=C.UTF-8 LANG=tr_TR.UTF-8
lc_all_over_lc_messages	tr	LC_ALL=tr_TR.UTF-8 LC_MESSAGES=C
language_over_locale	en	LANG=tr_TR.UTF-8 LANGUAGE=en
language_in_c_is_ignored	en	LC_ALL=C LANGUAGE=tr
unknown_locale_is_english	en	LANG=xx_XX.UTF-8
ROWS
    echo "the three programs' messages and help read in English and in Turkish"
    ;;
  installed)
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
    catalogue=share/locale/tr/LC_MESSAGES/velmira.mo
    [ -f "$work/prefix/$catalogue" ] || fail "no $catalogue installed"
    for page in velmira velmira-query velmira-data; do
      [ -f "$work/prefix/share/man/tr/man1/$page.1" ] || fail "no Turkish manual page share/man/tr/man1/$page.1"
      [ -f "$work/prefix/share/man/man1/$page.1" ] || fail "no English manual page share/man/man1/$page.1"
    done
    # The installed tree may move: the programs look beside themselves.
    mv "$work/prefix" "$work/moved"
    program() { echo "$work/moved/bin/$1"; }
    cd "$work"
    check_rows <<'ROWS'
reader	2	velmira: unknown option '--bogus' (see velmira --help)	velmira: bilinmeyen seçenek '--bogus' (bkz. velmira --help)	velmira --bogus
query	2	velmira-query: unknown command 'read' (see velmira-query --help)	velmira-query: bilinmeyen komut 'read' (bkz. velmira-query --help)	velmira-query read
data	2	velmira-data: unknown argument '--bogus' (see velmira-data --help)	velmira-data: bilinmeyen argüman '--bogus' (bkz. velmira-data --help)	velmira-data --bogus
ROWS
    # The builder's stage lines and failures as a run writes them, without a
    # network: an npm that fails at once, first in PATH, and no download kept.
    mkdir -p "$work/fakebin" "$work/data-home/velmira/cgi-bin"
    printf '#!/bin/sh\nexit 1\n' >"$work/fakebin/npm"
    chmod +x "$work/fakebin/npm"
    builder() {  # builder LOCALE DATA_HOME: runs the installed velmira-data
      run LC_ALL="$1" PATH="$work/fakebin:$PATH" XDG_DATA_HOME="$2" XDG_CACHE_HOME="$work/cache-$1" \
        -- "$work/moved/bin/velmira-data"
    }
    folder=$work/data-home/velmira
    builder C "$work/data-home"
    [ "$status" = 1 ] || fail "velmira-data with a failing npm exited $status: $err"
    [ "$err" = "velmira-data: verifying $folder/cgi-bin
velmira-data: $folder/cgi-bin was not built here or its build did not finish, so it is built again
velmira-data: fetching quran-json@3.1.2
velmira-data: npm could not fetch quran-json@3.1.2 (see npm's message above)" ] || fail "velmira-data in English: $err"
    builder tr_TR.UTF-8 "$work/data-home"
    [ "$status" = 1 ] || fail "velmira-data in Turkish with a failing npm exited $status: $err"
    [ "$err" = "velmira-data: $folder/cgi-bin doğrulanıyor
velmira-data: $folder/cgi-bin burada oluşturulmamış ya da oluşturulması yarıda kalmış; yeniden oluşturulacak
velmira-data: quran-json@3.1.2 indiriliyor
velmira-data: npm quran-json@3.1.2 paketini indiremedi (npm'in yukarıdaki iletisine bakın)" ] \
      || fail "velmira-data in Turkish: $err"
    # A folder that cannot be made: exit 4 and the folder named, in both.
    builder C /proc/velmira-language-test
    [ "$status" = 4 ] && [ "$err" = "velmira-data: cannot write to the folder /proc/velmira-language-test/velmira; make it writable for you, or remove it so that it is made again" ] \
      || fail "velmira-data, unwritable, in English: $status $err"
    builder tr_TR.UTF-8 /proc/velmira-language-test
    [ "$status" = 4 ] && [ "$err" = "velmira-data: /proc/velmira-language-test/velmira klasörüne yazılamıyor; klasörü kendiniz için yazılabilir yapın ya da yeniden yapılması için silin" ] \
      || fail "velmira-data, unwritable, in Turkish: $status $err"
    echo "an installed copy, moved, speaks Turkish from its own catalogue and has its Turkish pages"
    ;;
  open_at)
    if [ ! -d "$source/data/cgi-bin" ]; then
      echo "skipped: no data set in $source/data (scripts/data.sh builds it)"
      exit 77
    fi
    program() { echo "$build/bin/$1"; }
    cd "$source/data"
    check_rows <<'ROWS'
word_not_in_the_tree	2	velmira: no word 'yokboyle' in the word tree	velmira: kelime ağacında 'yokboyle' diye bir kelime yok	velmira --word yokboyle
topic_not_in_the_tree	2	velmira: no topic 'Yokboyle' in the topic tree	velmira: konu ağacında 'Yokboyle' diye bir konu yok	velmira --topic Yokboyle
verse_beyond_the_sura	2	velmira: sura 2 has 286 verses, not 287	velmira: 2. surede 286 ayet var, 287 değil	velmira 2/287
no_sura_of_that_name	2	velmira: no sura is named 'Yok'	velmira: 'Yok' adında bir sure yok	velmira Yok/5
search_too_short	2	velmira: 'ra' is too short to search for: 3 letters or more	velmira: 'ra' aramak için çok kısa: en az 3 harf gerekir	velmira --search ra
query_verse_beyond_the_sura	2	velmira-query: sura 2 has 286 verses, so there is no verse 287	velmira-query: 2. surede 286 ayet var, bu yüzden 287. ayet yok	velmira-query verse 2/287
ROWS
    echo "the reader's and the query tool's refusals read in English and in Turkish"
    ;;
  *)
    fail "unknown case $case"
    ;;
esac
