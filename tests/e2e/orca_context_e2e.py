#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A search hit followed to its verse as Orca speaks it, on the screen reader
harness of orca_e2e.py.

Return on a search's first hit in the pane opens its verse in its sura, and
Orca says the sura's header, its count and the verse; Return on a hit's blue
reference line does the same; Ctrl+G puts the focus in the search box, and a
verse typed there ("2/7") is opened and told as well. The expectations are
the program's own texts and numbers, read through the query tool.
"""

import os
import sys
import time

from orca_e2e import expect_spoken, focus_named, header_and_count, key, run_beside_orca
from run_e2e import Failed


def sura_numbers(s):
    """The sura list's names by number, as the data gives them."""
    with open(os.path.join(s.data_dir, "cgi-bin/indexler/sureisimleri.txt"), "rb") as f:
        names = f.read().decode("cp1254").split("\r\n")
    return {name: n for n, name in enumerate(names, start=1) if name}


def first_hit(s, word):
    """The sura and verse of the search's first hit, from its reference line."""
    reference = s.expected_pane("search", word)[1]
    name, verse = reference.strip("()").rsplit("/", 1)
    return sura_numbers(s)[name], int(verse)


def opened_words(s, sura, verse):
    """What the reader says once the verse is opened in its sura."""
    header, count = header_and_count(s, "sura", str(sura))
    return f"{header}, {count}; {verse}. ayet"


def search_into_pane(s, word):
    """The search from its box, then Shift+Tab back into the pane, whose caret
    stands on the first hit."""
    header, count = header_and_count(s, "search", word)
    focus_named(s, "Hızlı Arama")
    key(s, "ctrl+a", pause=0.2)
    s.xdo("type", "--delay", "40", word)
    s.speech.mark()
    key(s, "Return")
    expect_spoken(s, "the search's header and count", f"{header}, {count}")
    s.speech.mark()
    key(s, "shift+Tab", pause=1.0)
    expect_spoken(s, "the pane", "Sonuçlar")


def scenario(s):
    s.window("Velmira")
    heard = {}
    expect_spoken(s, "the sura list", "Sureler", timeout=45)
    time.sleep(1)

    word = next(w for w in ("rahmet", "satır", "deniz") if s.expected_pane("search", w))
    sura, verse = first_hit(s, word)

    # Return on the first hit's verse line.
    search_into_pane(s, word)
    s.speech.mark()
    key(s, "Return")
    heard["Return on a hit"] = expect_spoken(s, "the opened verse", opened_words(s, sura, verse))

    # Return on the hit's reference line, one line down.
    search_into_pane(s, word)
    key(s, "Down", pause=1.0)
    s.speech.mark()
    key(s, "Return")
    heard["Return on its reference line"] = expect_spoken(s, "the opened verse", opened_words(s, sura, verse))

    # Ctrl+G and a verse typed into the search box.
    s.speech.mark()
    key(s, "ctrl+g")
    heard["Ctrl+G"] = expect_spoken(s, "the search box", "Hızlı Arama")
    header, count = header_and_count(s, "sura", "2")
    typed = min(7, int(count.split()[0]))
    s.xdo("type", "--delay", "40", f"2/{typed}")
    s.speech.mark()
    key(s, "Return")
    heard["2/7 typed"] = expect_spoken(s, "the typed verse", f"{header}, {count}; {typed}. ayet")
    if not header:
        raise Failed("sura 2 has no header")

    for what, line in heard.items():
        print(f"Orca spoke, {what}: {line}")


def main():
    return run_beside_orca(scenario, "orca-context",
                           "Orca spoke the sura, its count and the verse after Return on a search hit and on its reference "
                           "line, the search box after Ctrl+G, and the verse typed there")


if __name__ == "__main__":
    sys.exit(main())
