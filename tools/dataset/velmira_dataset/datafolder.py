# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The data folder as the reader reads it: sureler/1.txt .. 114.txt and the
files of indexler/, in Windows-1254 with CR LF line ends, and the verse
references ("2/255", "2/5-7") that the indices and the dictionary give."""

import re

from .turkish import ENCODING, encode

EOL = "\r\n"
SURA_COUNT = 114
VERSE_TOTAL = 6236
# The reader compares keys only within the first 2,001 lines of an index.
MAX_INDEX_LINES = 2000

REFERENCE = re.compile(r"(\d+)/(\d+)(?:-(\d+))?")


def write_lines(path, lines, where):
    data = b"".join(encode(line, f"{where} line {n}") + EOL.encode("ascii")
                    for n, line in enumerate(lines, 1))
    with open(path, "wb") as out:
        out.write(data)


def read_lines(path):
    """The lines of a data file. Every line ends in CR LF, the last one too; a
    file whose last line does not is cut short, and raises ValueError."""
    with open(path, "rb") as src:
        lines = src.read().decode(ENCODING).split(EOL)
    if lines[-1]:
        raise ValueError(f"{path}: the last line does not end in CR LF")
    return lines[:-1]


def parse_reference(field):
    """ "2/255" gives (2, 255, 255) and "2/5-7" gives (2, 5, 7); a field that is
    no reference gives None. Whether the verses exist is not checked here."""
    match = REFERENCE.fullmatch(field)
    if not match:
        return None
    sura, first = int(match[1]), int(match[2])
    return sura, first, int(match[3] or first)


def reference_verses(fields):
    """The (sura, verse) places that reference fields name; ValueError names
    the first field that is no reference."""
    verses = set()
    for field in fields:
        parsed = parse_reference(field)
        if parsed is None:
            raise ValueError(f"bad reference {field!r}")
        sura, first, last = parsed
        verses.update((sura, k) for k in range(first, last + 1))
    return verses


def verse_count(fields):
    """How many verses reference fields name, a range counting each of its verses."""
    return sum(last - first + 1 for _, first, last in map(parse_reference, fields))


def references(verses):
    """One "n/k" field a verse, in sura and verse order. A run of neighbours is
    not written as "n/a-b": the reader shows a field under each verse it lists,
    and each verse is to show its own number."""
    return [f"{n}/{k}" for n, k in sorted(verses)]
