#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process time of "velmira-query --porcelain search WORD" beside
# "grep -F -n" with the same two forms (lower, capitalised) over the same 114
# sura files, on a generated data folder of the real size. The two commands run
# in turns: several hyperfine rounds, the order swapped each round. Both write
# into a pipe: grep notices an output of /dev/null and then stops at the first
# line found in each file, which would time a different job.
#
# Usage: bench/query/compare-grep.sh [WORD] [ROUNDS]   (default: yağmur 4)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
word=${1:-yağmur}
rounds=${2:-4}
data=$root/build/bench-data

if ! command -v hyperfine >/dev/null; then
  if [ "$(id -u)" = 0 ]; then
    apt-get install -y -q hyperfine >/dev/null
  else
    echo "hyperfine is missing: apt-get install hyperfine" >&2
    exit 1
  fi
fi
[ -f build/build.ninja ] || scripts/build.sh >/dev/null
cmake --build build --target velmira-query >/dev/null
python3 bench/gen-data.py "$data"

# grep gets the search's two forms as Windows-1254 bytes, one per line.
python3 - "$word" >"$data/forms" <<'PY'
import sys
word = sys.argv[1]
lower = "".join(c.lower() if "A" <= c <= "Z" else c for c in word)
capital = (lower[0].upper() if "a" <= lower[0] <= "z" else lower[0]) + lower[1:]
sys.stdout.buffer.write(lower.encode("cp1254") + b"\n" + capital.encode("cp1254") + b"\n")
PY

cd "$data"
export LC_ALL=C  # bytes, as the reader compares them
files=$(for n in $(seq 1 114); do printf 'cgi-bin/sureler/%s.txt ' "$n"; done)
tool="$root/build/bin/velmira-query --porcelain search $word"
grep="grep -F -n -f forms $files"

hits_tool=$($tool | grep -c $'^line\tblack\t' || true)
hits_grep=$($grep | wc -l)
echo "lines found: velmira-query $hits_tool, grep $hits_grep"

for round in $(seq 1 "$rounds"); do
  if [ $((round % 2)) = 1 ]; then first=$tool second=$grep; else first=$grep second=$tool; fi
  hyperfine -N --output=pipe --warmup 5 --runs 40 --style none --export-json "round$round.json" "$first" "$second" >/dev/null
done

python3 - "$rounds" <<'PY'
import json, statistics, sys
wall = {"velmira-query": [], "grep -F -n": []}
cpu = {"velmira-query": [], "grep -F -n": []}
for r in range(1, int(sys.argv[1]) + 1):
    for result in json.load(open(f"round{r}.json"))["results"]:
        name = "velmira-query" if "velmira-query" in result["command"] else "grep -F -n"
        wall[name].append(result["mean"] * 1000)
        cpu[name].append((result["user"] + result["system"]) * 1000)
for name in wall:
    print(f"{name:14} wall {statistics.mean(wall[name]):6.2f} ms, user+system {statistics.mean(cpu[name]):5.2f} ms"
          " (round means: " + ", ".join(f"{m:.2f}" for m in wall[name]) + ")")
tool, grep = wall["velmira-query"], wall["grep -F -n"]
print(f"ratio velmira-query / grep: wall {statistics.mean(tool) / statistics.mean(grep):.2f} "
      f"(rounds: " + ", ".join(f"{t / g:.2f}" for t, g in zip(tool, grep)) + "), "
      f"user+system {statistics.mean(cpu['velmira-query']) / statistics.mean(cpu['grep -F -n']):.2f}; goal at most 1.2")
PY
