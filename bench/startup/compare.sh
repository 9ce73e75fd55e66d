#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Usage: bench/startup/compare.sh [runs]
#
# Start-up of the reader against a plain Qt window of the same size and
# controls (startup_reference), as whole processes on a private Xvfb: each run
# times exec to the map of the program's 650 x 550 window (startup_mapwait) and
# reads its peak resident memory, then kills it. After 2 warm-ups of each, the
# two programs take turns for [runs] runs each (default 10); prints the medians
# and the ratios reader/reference.
#
# Needs scripts/build.sh (with the benchmarks, the default) and scripts/data.sh
# first, and Xvfb (Debian: xvfb). VELMIRA_BUILD names another build folder.
# Nothing of the user's is read or written: HOME and the XDG folders are
# private and removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
runs=${1:-10}
warmups=2
build=${VELMIRA_BUILD:-build}
case $build in /*) ;; *) build=$root/$build ;; esac
reader=$build/bin/velmira
reference=$build/bin/startup_reference
mapwait=$build/bin/startup_mapwait

if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  sed -n '4p' "$0" | sed 's/^# //' >&2
  exit 2
fi
for program in "$reader" "$reference" "$mapwait"; do
  if [ ! -x "$program" ]; then
    echo "compare.sh: $program is missing: run scripts/build.sh first" >&2
    exit 1
  fi
done
if [ ! -d data/cgi-bin ]; then
  echo "compare.sh: data/cgi-bin is missing: run scripts/data.sh first" >&2
  exit 1
fi
if ! command -v Xvfb >/dev/null; then
  echo "compare.sh: Xvfb is missing (Debian: xvfb)" >&2
  exit 1
fi

private=$(mktemp -d "${TMPDIR:-/tmp}/velmira-startup.XXXXXX")
chmod 700 "$private"
mkdir -p "$private"/{runtime,home,config,state,cache,share}
chmod 700 "$private/runtime"
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$private"
}
trap cleanup EXIT

# The first display number that is free and that Xvfb really takes (another
# run may take the same number at the same moment).
display=
for n in $(seq 91 199); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$private/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    [ -S "/tmp/.X11-unix/X$n" ] && { display=:$n; break; }
    sleep 0.05
  done
  [ -n "$display" ] && break
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
done
if [ -z "$display" ]; then
  echo "compare.sh: could not start Xvfb on any display from :91 to :199" >&2
  exit 1
fi

# Only what the programs need: the user's Qt, Wayland and desktop settings stay out.
run_env=(env -i "PATH=/usr/bin:/bin" "LANG=C.UTF-8" "DISPLAY=$display" "QT_QPA_PLATFORM=xcb"
  "XDG_RUNTIME_DIR=$private/runtime" "HOME=$private/home" "XDG_CONFIG_HOME=$private/config"
  "XDG_STATE_HOME=$private/state" "XDG_CACHE_HOME=$private/cache" "XDG_DATA_HOME=$private/share")

# One timed start: prints "ms peak_kb". The reader may be relinked by a build
# running beside this one, so a failed start is tried again a few times.
measure() {
  local attempt line
  for attempt in 1 2 3 4 5; do
    case $1 in
      reader) line=$("${run_env[@]}" "$mapwait" -n Velmira -s 650x550 -C "$root/data" -- "$reader" 2>>"$private/errors") ;;
      reference) line=$("${run_env[@]}" "$mapwait" -n "Velmira reference" -s 650x550 -- "$reference" 2>>"$private/errors") ;;
    esac && { echo "$line"; return 0; }
    sleep 1
  done
  echo "compare.sh: $1 did not start 5 times in a row:" >&2
  tail -n 5 "$private/errors" >&2
  return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for _ in $(seq "$warmups"); do
  measure reader >/dev/null
  measure reference >/dev/null
done
: >"$private/reader"
: >"$private/reference"
for _ in $(seq "$runs"); do
  measure reader >>"$private/reader"
  measure reference >>"$private/reference"
done

reader_ms=$(cut -d' ' -f1 "$private/reader" | median)
reference_ms=$(cut -d' ' -f1 "$private/reference" | median)
reader_kb=$(cut -d' ' -f2 "$private/reader" | median)
reference_kb=$(cut -d' ' -f2 "$private/reference" | median)
faces=$(fc-list 2>/dev/null | wc -l || echo "?")

echo "Start-up to the window's map: $runs runs each after $warmups warm-ups, Xvfb $display 1280x1024x24, $faces font faces"
printf '%-10s %10s %10s %10s %16s\n' "" "median ms" "min ms" "max ms" "peak RSS (kB)"
for who in reader reference; do
  ms=${who}_ms kb=${who}_kb
  printf '%-10s %10.1f %10.1f %10.1f %16.0f\n' "$who" "${!ms}" \
    "$(cut -d' ' -f1 "$private/$who" | sort -n | head -n1)" \
    "$(cut -d' ' -f1 "$private/$who" | sort -n | tail -n1)" "${!kb}"
done
awk -v a="$reader_ms" -v b="$reference_ms" -v c="$reader_kb" -v d="$reference_kb" \
  'BEGIN { printf "ratio reader/reference: time %.2f, peak memory %.2f\n", a / b, c / d }'
