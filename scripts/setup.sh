#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages one task needs:
#   scripts/setup.sh run      building the reader and the query tool, and the data set
#   scripts/setup.sh test     the above, and everything the tests and checks need (default)
#   scripts/setup.sh package  the above, and what building the Debian package needs
# Quick and silent when everything is already there; safe to run again and again.
set -euo pipefail
set_name=${1:-test}

run=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libjpeg62-turbo-dev
  python3 python3-snowballstemmer fonts-wine scdoc qt6-svg-dev
  qt6-translations-l10n  # the toolkit's own dialogs and menus in Turkish
  gettext  # msgfmt, which compiles the command lines' Turkish messages
  fonts-hosny-amiri  # Amiri Quran, the font the verses' Arabic is drawn in
)
test=(
  libgtest-dev libbenchmark-dev
  xvfb xdotool xclip imagemagick x11-utils
  qt6-wayland weston dbus-daemon at-spi2-core python3-pyatspi
  orca speech-dispatcher espeak-ng openbox dbus-x11 x11-xserver-utils bsdutils  # the screen reader test
  qt6-gtk-platformtheme  # the dark GTK theme of the contrast test
  clang libclang-rt-14-dev clang-format
  reuse appstream desktop-file-utils scdoc man-db
  poppler-utils unzip  # a printed PDF's text, a saved OpenDocument file's content
  locales  # the Turkish locale the screen reader test speaks in
)
package=(
  dpkg-dev debhelper lintian devscripts libjpeg-dev
)
case $set_name in
  run) packages=("${run[@]}") ;;
  test) packages=("${run[@]}" "${test[@]}") ;;
  package) packages=("${run[@]}" "${test[@]}" "${package[@]}") ;;
  *) echo "usage: scripts/setup.sh [run|test|package]" >&2; exit 2 ;;
esac
# The data set is fetched with npm; keep a Node.js that is already installed.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# Orca speaks its own words in the language of the locale it runs in, and the
# screen reader test listens in Turkish: tr_TR.UTF-8 must exist. Generated
# once; a machine that has it is left as it is.
turkish_locale() {
  locale -a 2>/dev/null | grep -ix 'tr_TR\.utf-\?8' >/dev/null
}
if [ "$set_name" != run ] && ! turkish_locale; then
  echo "setup: generating the locale tr_TR.UTF-8" >&2
  if grep -q '^# *tr_TR\.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo sed -i 's/^# *\(tr_TR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^tr_TR\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'tr_TR.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  # Only the missing locales: the ones already there are kept as they are.
  $sudo locale-gen --keep-existing >/dev/null
  turkish_locale || { echo "setup: locale-gen did not make tr_TR.UTF-8" >&2; exit 1; }
fi
