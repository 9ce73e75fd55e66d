#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks on the built data set through velmira-query: QUERY DATA_DIR CASE.
# Fails (rather than skips) when the data set is missing, since the test
# command builds it before running the tests.
set -euo pipefail
query=$1
data=$2
case=$3

if [ ! -d "$data/cgi-bin" ]; then
  echo "no data set at $data/cgi-bin (scripts/data.sh builds it)" >&2
  exit 1
fi

run() { "$query" -C "$data" --porcelain "$@"; }

# The verse count of a main-window command: its "count" record, "<n> ayet".
count_of() {
  local out
  out=$(run "$@")
  printf '%s\n' "$out" | awk -F'\t' '$1 == "count" { sub(/ ayet$/, "", $2); n = $2 } END { print n + 0 }'
}

expect_some() {
  local n
  n=$(count_of "$@")
  if [ "$n" -le 0 ]; then
    echo "FAIL: '$*' lists no verse" >&2
    exit 1
  fi
  echo "'$*': $n verses"
}

case $case in
  check)
    "$query" -C "$data" check
    ;;
  suras)
    for want in "1 7" "2 286" "114 6"; do
      set -- $want
      got=$(count_of sura "$1")
      if [ "$got" != "$2" ]; then
        echo "FAIL: sura $1 has $got verses, expected $2" >&2
        exit 1
      fi
    done
    echo "suras 1, 2 and 114 have 7, 286 and 6 verses"
    ;;
  search)
    expect_some search rahmet
    # Words that begin with a Turkish letter, typed small, capitalised and in
    # capitals: the search lists exactly the verses whose line holds the small
    # or the capitalised word, as counted here from the sura files themselves.
    for typed in ibrahim İbrahim İBRAHİM IBRAHIM şeytan Şeytan insan ölüm çocuk ümmet ırmak; do
      got=$(count_of search "$typed")
      want=$(python3 - "$data/cgi-bin/sureler" "$typed" <<'PY'
import pathlib, sys
folder, typed = pathlib.Path(sys.argv[1]), sys.argv[2]
small = {"İ": "i", "I": "i"}
lower = "".join(small.get(c, c.lower()) for c in typed)
capital = {"i": "İ", "ı": "I"}.get(lower[0], lower[0].upper()) + lower[1:]
print(sum(lower in line or capital in line
          for n in range(1, 115)
          for line in (folder / f"{n}.txt").read_bytes().decode("cp1254").split("\r\n")[:-1]))
PY
)
      if [ "$got" != "$want" ]; then
        echo "FAIL: search $typed lists $got verses; the sura files hold it in $want" >&2
        exit 1
      fi
      echo "search $typed: $got verses"
    done
    [ "$(count_of search ibrahim)" -gt 0 ] || { echo "FAIL: ibrahim is not found" >&2; exit 1; }
    [ "$(count_of search ibrahim)" = "$(count_of search IBRAHIM)" ] || { echo "FAIL: ibrahim and IBRAHIM differ" >&2; exit 1; }
    ;;
  search_folded)
    # The search compares by Turkish case folding over the whole line and never
    # looks at our own "(Meal notu: ...)" lines. The verses are worked out here
    # from the sura files with Python's own lower-casing; every verse the old
    # two forms (small, first letter capital) found must still be among them.
    for typed in "Rahman ve Rahim" meal ayet ibrahim İBRAHİM IBRAHIM şeytan ŞEYTAN insan ölüm çocuk ümmet ırmak Allah rahmet; do
      hits=$(mktemp)
      run search "$typed" | awk -F'\t' '$1 == "line" && $2 == "black" { print $3 }' >"$hits" || true
      python3 - "$data/cgi-bin/sureler" "$typed" "$hits" <<'PY'
import pathlib, sys
folder, typed = pathlib.Path(sys.argv[1]), sys.argv[2]
got = pathlib.Path(sys.argv[3]).read_text(encoding="utf-8").rstrip("\n")
def fold(text):
    return text.replace("I", "ı").replace("İ", "i").lower()
small = {"İ": "i", "I": "i"}
lower = "".join(small.get(c, c.lower()) for c in typed)
capital = {"i": "İ", "ı": "I"}.get(lower[0], lower[0].upper()) + lower[1:]
want, old = [], []
for n in range(1, 115):
    lines = (folder / f"{n}.txt").read_bytes().decode("cp1254").split("\r\n")[:-1]
    for k, line in enumerate(lines, 1):
        if lower in line or capital in line:
            old.append((n, k))
        if not line.startswith("(Meal notu: ") and fold(lower) in fold(line):
            want.append((n, k, line))
got_lines = got.split("\n") if got else []
if got_lines != [line for _, _, line in want]:
    sys.exit(f"FAIL: search {typed} lists {len(got_lines)} verses; the sura files hold it in {len(want)}")
places = {(n, k) for n, k, _ in want}
lost = [
    p for p in old if p not in places
    and not (folder / f"{p[0]}.txt").read_bytes().decode("cp1254").split("\r\n")[p[1] - 1].startswith("(Meal notu: ")]
if lost:
    sys.exit(f"FAIL: search {typed} no longer finds {lost[:5]}")
if typed == "Rahman ve Rahim" and sorted(places) != [(1, 1), (1, 3)]:
    sys.exit(f"FAIL: Rahman ve Rahim is held in {sorted(places)}, not 1/1 and 1/3")
if typed == "meal" and places:
    sys.exit(f"FAIL: meal is held in {len(places)} verses of the translation")
print(f"search {typed}: {len(want)} verses, {len(old)} by the two forms")
PY
      rm -f "$hits"
    done
    [ "$(count_of search "Rahman ve Rahim")" = 2 ] || { echo "FAIL: Rahman ve Rahim is not 2 verses" >&2; exit 1; }
    [ "$(count_of search meal)" = 0 ] || { echo "FAIL: meal lists our own notes" >&2; exit 1; }
    [ "$(run search meal | awk -F'\t' '$1 == "message" { print $2 }' || true)" = "Aradığınız kelime bulunamadı!" ] \
      || { echo "FAIL: meal does not say it is not found" >&2; exit 1; }
    ;;
  word)
    expect_some word cennet
    expect_some word Musa
    ;;
  topic)
    expect_some topic Namaz
    expect_some topic "Allah'ın Rahmeti"
    ;;
  letters)
    # Every letter of the dictionary's tree lists at least one entry.
    letters=$(run outline tre3 | awk -F'\t' '$1 == "node" { print $4 }')
    [ -n "$letters" ] || { echo "FAIL: Tre3 has no letters" >&2; exit 1; }
    for letter in $letters; do
      entries=$(run letter "$letter" | awk -F'\t' '$1 == "line" && $3 != " "' | wc -l)
      if [ "$entries" -le 0 ]; then
        echo "FAIL: letter $letter lists no entry" >&2
        exit 1
      fi
    done
    echo "every letter of Tre3 lists entries: $(echo $letters | wc -w) letters"
    ;;
  json)
    # Each line one JSON object; the closing one counts the verses before it.
    for command in "verse 2/255" "verse Bakara 5-7" "search rahmet"; do
      # shellcheck disable=SC2086
      "$query" -C "$data" --json $command | python3 -c '
import json, sys
objects = [json.loads(line) for line in sys.stdin]
verses = [o for o in objects if o["kind"] == "verse"]
end = objects[-1]
assert end["kind"] == "end" and end["count"] == len(verses) > 0 and end["error"] is None, end
for v in verses:
    assert 1 <= v["sura"] <= 114 and v["verse"] >= 1 and v["text"] and v["sura_name"], v
if sys.argv[1] == "verse 2/255":
    assert [(v["sura"], v["verse"], v["verse_text"]) for v in verses] == [(2, 255, "255")], verses
print(sys.argv[1] + ": " + str(len(verses)) + " verses as JSON")
' "$command"
    done
    ;;
  sura_counts)
    # The closing JSON object's verses per sura, against the index lines
    # (word, topic) and the sura files (search) read here: each verse once.
    for command in "word cennet" "word Musa" "topic Namaz" "search rahmet" "search İbrahim"; do
      objects=$(mktemp)
      # shellcheck disable=SC2086
      "$query" -C "$data" --json $command >"$objects"
      python3 - "$data/cgi-bin" "$command" "$objects" <<'PY'
import collections, json, pathlib, re, sys
folder, command = pathlib.Path(sys.argv[1]), sys.argv[2]
kind, what = command.split(" ", 1)
end = [json.loads(line) for line in pathlib.Path(sys.argv[3]).read_text(encoding="utf-8").splitlines()][-1]
def lines(path):
    return (folder / path).read_bytes().decode("cp1254").split("\r\n")[:-1]
places = set()
if kind in ("word", "topic"):
    for line in lines("indexler/" + ("kelimeindex.txt" if kind == "word" else "konuindex.txt"))[:2001]:
        fields = line.split("|")
        if kind == "topic":
            fields = fields[1:]
        if fields[0] != what:
            continue
        for field in fields[1:]:
            sura, first, last = re.fullmatch(r"(\d+)/(\d+)(?:-(\d+))?", field).groups()
            places.update((int(sura), k) for k in range(int(first), int(last or first) + 1))
else:
    def fold(text):
        return text.replace("I", "ı").replace("İ", "i").lower()
    for n in range(1, 115):
        for k, line in enumerate(lines(f"sureler/{n}.txt"), 1):
            if not line.startswith("(Meal notu: ") and fold(what) in fold(line):
                places.add((n, k))
want = {str(n): c for n, c in sorted(collections.Counter(n for n, _ in places).items())}
if not want:
    sys.exit(f"FAIL: {command} lists no verse to count")
if end["suras"] != want:
    sys.exit(f"FAIL: {command}: the closing object counts {end['suras']}, the data holds {want}")
if list(end["suras"]) != [str(n) for n in sorted(map(int, end["suras"]))]:
    sys.exit(f"FAIL: {command}: suras out of order")
print(f"{command}: {len(places)} verses in {len(want)} suras")
PY
      rm -f "$objects"
    done
    ;;
  *)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac
