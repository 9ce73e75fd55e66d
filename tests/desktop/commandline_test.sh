#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# --help, --version and a wrong option for the three programs. They answer
# without a display and without data: no display is reachable here, and the
# working directory is empty, so starting the toolkit or reading data would fail.
# Usage: commandline_test.sh VELMIRA VELMIRA_QUERY VELMIRA_DATA VERSION
set -euo pipefail
programs=("$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")")
version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }

# run PROGRAM ARGS...: sets status, out and err.
run() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$work/no-home" XDG_DATA_HOME= XDG_CACHE_HOME= \
    "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

for program in "${programs[@]}"; do
  name=$(basename "$program")
  for help in --help -h; do
    run "$program" "$help"
    [ "$status" = 0 ] || fail "$name $help exited $status: $err"
    [[ $out == "usage: $name "* ]] || fail "$name $help printed: $out"
    [ -z "$err" ] || fail "$name $help wrote to standard error: $err"
  done

  run "$program" --version
  [ "$status" = 0 ] || fail "$name --version exited $status: $err"
  [ "$out" = "$name $version" ] || fail "$name --version printed '$out', expected '$name $version'"

  run "$program" --no-such-option
  [ "$status" = 2 ] || fail "$name --no-such-option exited $status, expected 2"
  [ -z "$out" ] || fail "$name --no-such-option printed: $out"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$name --no-such-option: not one line: $err"
  [[ $err == "$name: "*"--no-such-option"*"$name --help"* ]] || fail "$name --no-such-option: no hint: $err"
done
[ ! -e "$work/no-home" ] || fail "a program created the home folder"

# The reader lets the toolkit's own options through to the toolkit; with
# --version among them it still answers at once.
run "${programs[0]}" -platform offscreen -style Windows -qwindowgeometry 650x550+0+0 --version
[ "$status" = 0 ] && [ "$out" = "velmira $version" ] || fail "Qt options and --version: $status $out $err"
run "${programs[0]}" -platform
[ "$status" = 2 ] || fail "-platform without a value exited $status"
# The same in Turkish where the locale exists (a package build's chroot may
# lack it; language_test.sh checks every message there): the help and the
# one-line refusal in Turkish, --version and the exit statuses unchanged.
if locale -a 2>/dev/null | grep -qix 'tr_TR\.utf-\?8'; then
  for program in "${programs[@]}"; do
    name=$(basename "$program")
    run env -u LANGUAGE LC_ALL=tr_TR.UTF-8 "$program" --help
    [ "$status" = 0 ] || fail "$name --help in Turkish exited $status: $err"
    [[ $out == "kullanım: $name "* ]] || fail "$name --help in Turkish printed: $out"
    run env -u LANGUAGE LC_ALL=tr_TR.UTF-8 "$program" --version
    [ "$status" = 0 ] && [ "$out" = "$name $version" ] || fail "$name --version in Turkish: $status '$out'"
    run env -u LANGUAGE LC_ALL=tr_TR.UTF-8 "$program" --no-such-option
    [ "$status" = 2 ] || fail "$name --no-such-option in Turkish exited $status, expected 2"
    case $name in
      velmira-data) expected="$name: bilinmeyen argüman '--no-such-option' (bkz. $name --help)" ;;
      *) expected="$name: bilinmeyen seçenek '--no-such-option' (bkz. $name --help)" ;;
    esac
    [ "$err" = "$expected" ] || fail "$name --no-such-option in Turkish: '$err', expected '$expected'"
  done
else
  echo "no locale tr_TR.UTF-8 here: the Turkish messages are not checked"
fi
echo "velmira, velmira-query and velmira-data answer --help and --version and reject a wrong option"
