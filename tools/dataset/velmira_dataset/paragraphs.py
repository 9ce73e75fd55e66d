# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the source gives a run of verses one shared paragraph, the paragraph
is written once, on the run's first verse; every other verse of the run gets a
line of our own that says where its meaning stands."""

from .turkish import words


def shared_paragraphs(lines):
    """(first, last), numbered from 1, of every run of two or more verses in a
    row that the source gives one and the same paragraph."""
    runs, k = [], 0
    while k < len(lines):
        last = k
        while last + 1 < len(lines) and lines[last + 1] == lines[k]:
            last += 1
        if last > k:
            runs.append((k + 1, last + 1))
        k = last + 1
    return runs


# How every line of our own begins: the reader's search never looks at such a
# line and velmira-query check holds it to pointer_line's form.
OWN_NOTE_START = "(Meal notu: "


def pointer_line(first, last):
    """Our own line for a verse whose meaning the source gives together with
    its neighbours; in parentheses and unlike any line of the translation."""
    return f"{OWN_NOTE_START}{first}-{last}. ayetlerin meali {first}. ayettedir.)"


def place_paragraphs(texts):
    """The lines to write for each sura, each paragraph once on the first verse
    of its run, and the (sura, verse) places whose line is our own pointer."""
    placed, pointers = [], set()
    for n, lines in enumerate(texts, 1):
        out = list(lines)
        for first, last in shared_paragraphs(lines):
            for k in range(first + 1, last + 1):
                out[k - 1] = pointer_line(first, last)
                pointers.add((n, k))
        placed.append(out)
    return placed, pointers


def tokenize(texts, skip=frozenset()):
    """Per verse (sura, verse): its lower-cased words in order. The places in
    skip (our pointer lines) hold no words of the translation and are left out."""
    return {(n, k): words(text)
            for n, lines in enumerate(texts, 1)
            for k, text in enumerate(lines, 1) if (n, k) not in skip}
