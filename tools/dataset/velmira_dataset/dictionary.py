# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The dictionary (Sozluk.txt and its letters Tre3) from sozluk.txt."""

import re

from . import BuildError
from .datafolder import parse_reference
from .definitions import definition_lines
from .turkish import CAPITALS, encode, sort_key

SEE_ALSO = re.compile(r"\(bkz\. ([^)]*)\)")


def check_see_also(text, verse_counts, where):
    """ "(bkz. 2/102, 7/11-25)" in an entry must name verses that exist."""
    for match in SEE_ALSO.finditer(text):
        for field in match.group(1).split(", "):
            parsed = parse_reference(field)
            if parsed is None:
                raise BuildError(f"{where}: {field!r} is not a verse reference like 2/102 or 7/11-25")
            sura, first, last = parsed
            if not 1 <= sura <= len(verse_counts) or not 1 <= first <= last <= verse_counts[sura - 1]:
                raise BuildError(f"{where}: {field} names no verse of the text")


def build_dictionary(path, verse_counts=None):
    """Entries "Term: explanation", kept in file order; Tre3 lists their letters.
    With the verse count of each sura, the references an entry gives are checked."""
    entries, letters = [], set()
    for number, line in definition_lines(path):
        where = f"{path}:{number}"
        term, colon, text = line.partition(":")
        if not colon or not term.strip() or not text.strip() or line[0] == " ":
            raise BuildError(f"{where}: expected 'Term: explanation'")
        letter = line[0]
        # The reader files an entry by its first byte: it must be one of the capitals.
        if letter not in CAPITALS:
            raise BuildError(f"{where}: {term!r} does not begin with a capital Turkish letter")
        encode(line, where)
        if verse_counts is not None:
            check_see_also(text, verse_counts, where)
        entries.append(line)
        letters.add(letter)
    ordered = sorted(entries, key=lambda line: sort_key(line.partition(":")[0]))
    if ordered != entries:
        first = next(a for a, b in zip(entries, ordered) if a != b)
        raise BuildError(f"{path}: not in Turkish alphabetical order near {first.split(':')[0]!r}")
    return entries, [letter for letter in CAPITALS if letter in letters]

