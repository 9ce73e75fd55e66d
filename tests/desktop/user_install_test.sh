#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An installed copy used as a new user would: cmake --install into a temporary
# prefix, then, as an unprivileged user (nobody, when this runs as root) with an
# empty home folder, start the reader without data, build the data set with the
# installed velmira-data, and start the reader again from the home folder.
# The download is taken from the tree's cache when it is there (copied into the
# user's cache folder, where velmira-data looks, before the rights are
# dropped); otherwise npm fetches it.
# Usage: user_install_test.sh BUILD SOURCE
set -euo pipefail
build=$1
source=$2
fail() { echo "FAILED: $*" >&2; exit 1; }

prefix=$(mktemp -d)
home=$(mktemp -d)
reader=""
cleanup() {
  [ -z "$reader" ] || kill "$reader" 2>/dev/null || true
  rm -rf "$prefix" "$home"
}
trap cleanup EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R a+rX "$prefix"

# Staged before the rights are dropped: the user may not enter the tree at all
# (a clone under a folder only root may open), so nothing of it is read as them.
tarball=$source/.cache/quran-json/quran-json-3.1.2.tgz
if [ -f "$tarball" ]; then
  mkdir -p "$home/.cache/velmira/quran-json"
  cp "$tarball" "$home/.cache/velmira/quran-json/"
fi

as_user=()
if [ "$(id -u)" = 0 ]; then
  id nobody >/dev/null 2>&1 || { echo "skipped: no user nobody"; exit 77; }
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  chown -R "$(id -u nobody):$(id -g nobody)" "$home"
fi
user=$(${as_user[@]+"${as_user[@]}"} id -un)
[ "$user" != root ] || fail "still root"

# The user's clean environment in the home folder, nothing of ours; setpriv and
# env both exec, so a program started in the background is $!.
as_user_in_home=(${as_user[@]+"${as_user[@]}"} env -i -C "$home" HOME="$home" PATH="$prefix/bin:/usr/bin:/bin"
                 LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$home/.runtime")
${as_user[@]+"${as_user[@]}"} mkdir -m 700 "$home/.runtime"

poll() {  # poll SECONDS COMMAND...: until the command succeeds
  local limit=$(( $(date +%s) + $1 ))
  shift
  until "$@"; do
    [ "$(date +%s)" -lt "$limit" ] || return 1
    sleep 0.1
  done
}

# 1. No data anywhere: the reader says where it looked and what fills it. The
#    message box that follows waits for a click, so the reader is stopped then.
"${as_user_in_home[@]}" velmira 2>"$home/.runtime/err1" &
reader=$!
said() { grep -q "velmira-data" "$home/.runtime/err1"; }
poll 60 said || fail "the reader without data said: $(cat "$home/.runtime/err1")"
kill "$reader" 2>/dev/null || true
wait "$reader" 2>/dev/null || true
reader=""
grep -qF "$home/cgi-bin" "$home/.runtime/err1" || fail "the working directory is not named: $(cat "$home/.runtime/err1")"
grep -qF "$home/.local/share/velmira/cgi-bin" "$home/.runtime/err1" \
  || fail "the user's data folder is not named: $(cat "$home/.runtime/err1")"

# 2. velmira-data builds the data set for the user, then keeps it.
"${as_user_in_home[@]}" velmira-data 2>"$home/.runtime/err2" || fail "velmira-data failed: $(cat "$home/.runtime/err2")"
grep -qx "velmira-data: building $home/.local/share/velmira/cgi-bin" "$home/.runtime/err2" \
  || fail "no progress message: $(cat "$home/.runtime/err2")"
[ "$(tail -n 1 "$home/.runtime/err2")" = "velmira-data: ready $home/.local/share/velmira/cgi-bin" ] \
  || fail "the last line is not ready: $(cat "$home/.runtime/err2")"
[ ! -e "$home/.npm" ] || fail "npm kept a cache of its own in the home folder"
data=$home/.local/share/velmira
[ "$(wc -l <"$data/cgi-bin/sureler/2.txt")" -eq 286 ] || fail "sura 2 is not 286 lines"
[ "$(stat -c %U "$data/cgi-bin")" = "$user" ] || fail "the data folder does not belong to $user"
[ -f "$home/.cache/velmira/quran-json/quran-json-3.1.2.tgz" ] || fail "no download in the user's cache folder"
"${as_user_in_home[@]}" velmira-data --quiet 2>"$home/.runtime/err3" || fail "a second velmira-data failed"
[ ! -s "$home/.runtime/err3" ] || fail "an up-to-date velmira-data --quiet printed: $(cat "$home/.runtime/err3")"
"${as_user_in_home[@]}" velmira-query -C "$data" --porcelain sura 2 >"$home/.runtime/sura" \
  || fail "the installed query tool cannot read the built folder"
[ "$(grep -c $'^line\tblack\t' "$home/.runtime/sura")" -eq 286 ] || fail "velmira-query sura 2 has not 286 verses"
# From the home folder, without -C, the query tool finds the same data as the reader.
"${as_user_in_home[@]}" velmira-query --porcelain search rahmet >"$home/.runtime/search" \
  || fail "velmira-query search rahmet from the home folder failed"
grep -q $'^line\tblue\t' "$home/.runtime/search" || fail "velmira-query search rahmet from the home folder found nothing"

# 3. Started from the home folder (no cgi-bin there), the reader changes to the
#    user's data folder and says nothing.
"${as_user_in_home[@]}" velmira 2>"$home/.runtime/err4" &
reader=$!
in_data() { [ "$(readlink "/proc/$reader/cwd" 2>/dev/null)" = "$data" ]; }
poll 60 in_data || fail "the reader did not change to $data: $(cat "$home/.runtime/err4")"
! grep -q "velmira-data" "$home/.runtime/err4" || fail "the reader found no data: $(cat "$home/.runtime/err4")"
kill "$reader" 2>/dev/null || true
wait "$reader" 2>/dev/null || true
reader=""
echo "as $user with an empty home: the reader names the folders, velmira-data builds $data, the reader uses it"
