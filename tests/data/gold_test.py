# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built word index against the judged pairs of kelimeler-gold.tsv: at
least 97% of the judged verses it lists hold the key's word in its sense
(precision), and it lists at least 95% of the judged verses that hold it
(recall). Prints every pair it gets wrong, so a fault is easy to find.

Usage: gold_test.py GOLD_TSV CGI_BIN"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "dataset"))
from velmira_dataset.datafolder import read_lines, reference_verses  # noqa: E402

PRECISION = 0.97
RECALL = 0.95


def listed_verses(cgi_bin):
    """key -> set of (sura, verse) of the built kelimeindex.txt."""
    index = {}
    for line in read_lines(f"{cgi_bin}/indexler/kelimeindex.txt"):
        key, *fields = line.split("|")
        index.setdefault(key, set()).update(reference_verses(fields))
    return index


def main(gold, cgi_bin):
    index = listed_verses(cgi_bin)
    judged = []
    with open(gold, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            if line.startswith("#") or not line.strip():
                continue
            key, ref, _, holds = line.rstrip("\n").split("\t")
            if key not in index:
                print(f"FAIL: {gold}:{number}: no key {key!r} in the index", file=sys.stderr)
                return 1
            n, k = map(int, ref.split("/"))
            judged.append((key, ref, (n, k) in index[key], holds == "yes"))
    listed = [row for row in judged if row[2]]
    holding = [row for row in judged if row[3]]
    precision = sum(row[3] for row in listed) / len(listed)
    recall = sum(row[2] for row in holding) / len(holding)
    for key, ref, is_listed, holds in judged:
        if is_listed != holds:
            print(f"  {key} {ref}: {'listed but does not hold it' if is_listed else 'holds it but not listed'}")
    print(f"{len(judged)} judged pairs: precision {precision:.1%} of {len(listed)} listed, "
          f"recall {recall:.1%} of {len(holding)} that hold the word")
    if len(judged) < 300 or precision < PRECISION or recall < RECALL:
        print(f"FAIL: needs 300 pairs, precision {PRECISION:.0%} and recall {RECALL:.0%}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
