#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the built topic index against our judgements in konular-gold.tsv.

Each row of the table names a topic, a verse and whether the verse is about
the topic ("+") or not ("-"). Of the rows whose verse the topic lists, the
share judged "+" is the relevance; of the rows judged "+", the share the
topic lists is the recall. Exit status 0 when both reach their bounds, 1
when not (the rows at fault are printed), 2 on unreadable input, 77 when
there is no built data set to measure.

    topic_gold.py CGI_BIN [GOLD] [--relevance 0.97] [--recall 0.95] [--rows 150]
"""

import argparse
import os
import sys

# The source tree keeps no byte-code caches of the builder's package.
sys.dont_write_bytecode = True

from velmira_dataset.datafolder import parse_reference, read_lines, reference_verses  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


class GoldError(Exception):
    pass


def read_topic_index(path):
    """{topic: set of (sura, verse)} from konuindex.txt ("n|name|2/5-7|3/1")."""
    topics = {}
    try:
        lines = read_lines(path)
    except ValueError as err:
        raise GoldError(str(err))
    for number, line in enumerate(lines, 1):
        if not line:
            continue
        parts = line.split("|")
        if len(parts) < 3:
            raise GoldError(f"{path}:{number}: not an index line")
        try:
            topics[parts[1]] = reference_verses(parts[2:])
        except ValueError as err:
            raise GoldError(f"{path}:{number}: {err}")
    return topics


def read_gold(path):
    """[(line number, topic, (sura, verse), judged relevant)]"""
    rows = []
    with open(path, encoding="utf-8") as src:
        for number, line in enumerate(src, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            verse = parse_reference(parts[1]) if len(parts) == 3 else None
            # One verse per row: a range would judge its verses all alike.
            if not verse or "-" in parts[1] or parts[2] not in "+-" or len(parts[2]) != 1:
                raise GoldError(f"{path}:{number}: expected 'topic<TAB>sura/verse<TAB>+ or -'")
            rows.append((number, parts[0], verse[:2], parts[2] == "+"))
    return rows


def measure(topics, rows):
    """(listed rows, relevant among them, rows judged relevant, listed among those,
    irrelevant listed rows, missed rows); a topic the index lacks is an error."""
    listed = relevant = wanted = found = 0
    irrelevant, missed = [], []
    for number, topic, verse, about in rows:
        if topic not in topics:
            raise GoldError(f"line {number}: the index has no topic {topic!r}")
        shown = verse in topics[topic]
        listed += shown
        relevant += shown and about
        wanted += about
        found += shown and about
        if shown and not about:
            irrelevant.append((topic, verse))
        if about and not shown:
            missed.append((topic, verse))
    return listed, relevant, wanted, found, irrelevant, missed


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cgi_bin")
    parser.add_argument("gold", nargs="?", default=os.path.join(HERE, "konular-gold.tsv"))
    parser.add_argument("--relevance", type=float, default=0.97)
    parser.add_argument("--recall", type=float, default=0.95)
    parser.add_argument("--rows", type=int, default=150, help="fewest judged rows the index must list")
    args = parser.parse_args(argv)
    index = os.path.join(args.cgi_bin, "indexler", "konuindex.txt")
    if not os.path.isfile(index):
        print(f"topic_gold: skipped, no built topic index at {index} (scripts/data.sh builds it)")
        return 77
    try:
        listed, relevant, wanted, found, irrelevant, missed = measure(
            read_topic_index(index), read_gold(args.gold))
    except (GoldError, OSError, UnicodeError) as err:
        print(f"topic_gold: {err}", file=sys.stderr)
        return 2
    share = relevant / listed if listed else 0.0
    caught = found / wanted if wanted else 1.0
    print(f"topic_gold: {relevant} of {listed} listed judged verses are about their topic "
          f"({share:.1%}); {found} of {wanted} judged relevant are listed ({caught:.1%})")
    for topic, (sura, verse) in irrelevant:
        print(f"  listed but not about it: {topic} {sura}/{verse}")
    for topic, (sura, verse) in missed:
        print(f"  about it but not listed: {topic} {sura}/{verse}")
    failures = []
    if listed < args.rows:
        failures.append(f"only {listed} judged rows are listed, at least {args.rows} are needed")
    if share < args.relevance:
        failures.append(f"relevance {share:.1%} is below {args.relevance:.0%}")
    if caught < args.recall:
        failures.append(f"recall {caught:.1%} is below {args.recall:.0%}")
    for failure in failures:
        print(f"topic_gold: FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
