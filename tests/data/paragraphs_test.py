# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built sura files against the source package: every paragraph of the
translation stands exactly once, in order, on the line of its first verse;
every other line is one of our own pointer lines, in parentheses, naming the
verse that holds its meaning; and no index reference lands on a pointer line.

Usage: paragraphs_test.py TARBALL CGI_BIN"""

import json
import os
import re
import sys
import tarfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "dataset"))
from velmira_dataset.datafolder import parse_reference, read_lines  # noqa: E402
from velmira_dataset.source import TRANSLATION_MEMBER  # noqa: E402


def main(tarball, cgi_bin):
    with tarfile.open(tarball, "r:gz") as tar:
        suras = json.load(tar.extractfile(TRANSLATION_MEMBER))
    faults, pointers, paragraphs = [], set(), 0
    for sura in suras:
        n = sura["id"]
        source = [verse["translation"] for verse in sura["verses"]]
        built = read_lines(f"{cgi_bin}/sureler/{n}.txt")
        if len(built) != len(source):
            faults.append(f"sura {n}: {len(built)} lines for {len(source)} verses")
            continue
        kept = [text for k, text in enumerate(built) if text == source[k]]
        wanted = [text for k, text in enumerate(source) if k == 0 or text != source[k - 1]]
        paragraphs += len(wanted)
        if kept != wanted:
            faults.append(f"sura {n}: the paragraphs do not stand once each, in order")
        for k, text in enumerate(built):
            if text == source[k]:
                continue
            pointers.add((n, k + 1))
            first = k
            while first > 0 and source[first - 1] == source[k]:
                first -= 1
            if first == k or built[first] != source[k]:
                faults.append(f"{n}/{k + 1}: replaced, but its paragraph is not on an earlier verse")
            elif not re.fullmatch(rf"\(.*\b{first + 1}\. ayettedir\.\)", text) or text in source:
                faults.append(f"{n}/{k + 1}: {text!r} is no pointer to verse {first + 1}")
    for index in ("kelimeindex.txt", "konuindex.txt"):
        for line in read_lines(f"{cgi_bin}/indexler/{index}"):
            # The key or topic name and the topic's number are no references.
            for n, first, last in filter(None, map(parse_reference, line.split("|"))):
                hit = [k for k in range(first, last + 1) if (n, k) in pointers]
                if hit:
                    faults.append(f"{index}: {line.split('|')[0]!r} lists the pointer line {n}/{hit[0]}")
    for fault in faults[:20]:
        print("FAIL: " + fault, file=sys.stderr)
    if faults:
        return 1
    print(f"{paragraphs} paragraphs once each; {len(pointers)} pointer lines; no index lists one")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
