#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Back and forward with a real screen reader, Orca, on the harness of
orca_e2e.py.

A search from the search box, the pane scrolled down and a stretch selected
with the keyboard, then the verse at the caret opened in its sura (Return),
where Down reads the sura's next row (Orca still follows the pane's caret):
Alt+Left shows the search again at the same scroll position (the pane's
pixels as they were, within a caret's worth, and far from the search's first
screen), and Orca speaks its header and count; Alt+Right opens the verse
again, spoken as when it was first opened.

What is checked is the program's own texts and numbers, never Orca's words for
roles and states, so the checks hold whatever language Orca speaks.
"""

import re
import sys
import time

from orca_context_e2e import sura_numbers
from orca_e2e import expect_spoken, focus_named, header_and_count, key, run_beside_orca
from run_e2e import Failed

# The result pane's place and size in the main window.
PANE = (283, 81, 342, 421)
# Pixels that may differ on a page put back where it was: the caret's column
# and a few antialiased edges. A page scrolled by even one row differs in
# thousands.
SAME_PAGE_PIXELS = 400
OTHER_PAGE_PIXELS = 4000
# What the reader says once a verse is opened in its sura.
VERSE_OPENED = r"\S.*SURESİ, \d+ ayet; \d+\. ayet"


def held(s, modifier, name):
    """The key pressed and let go while the modifier is held, as a hand does."""
    s.xdo("keydown", modifier)
    time.sleep(0.1)
    s.xdo("key", name)
    time.sleep(0.1)
    s.xdo("keyup", modifier)
    time.sleep(0.5)


def pane_pixels(s, label):
    x, y = s.window("Velmira")
    return s.region(s.shot(label), x + PANE[0], y + PANE[1], PANE[2], PANE[3])


def differing(a, b):
    return sum(1 for row_a, row_b in zip(a, b) for p, q in zip(row_a, row_b) if p != q)


def settled_pane(s, label, like=None, timeout=10):
    """The pane once two shots a moment apart agree (a slow machine may still
    be drawing), or once it matches like."""
    deadline = time.monotonic() + timeout
    last = pane_pixels(s, label)
    while True:
        time.sleep(0.4)
        now = pane_pixels(s, label)
        if (like is not None and differing(now, like) <= SAME_PAGE_PIXELS) or differing(now, last) == 0:
            return now
        if time.monotonic() > deadline:
            return now
        last = now


def scenario(s):
    s.window("Velmira")
    heard = {}
    expect_spoken(s, "the sura list", "Sureler", timeout=45)
    time.sleep(1)

    # A search from the search box.
    word = next(w for w in ("rahmet", "satır", "deniz") if s.expected_pane("search", w))
    search_header, search_count = header_and_count(s, "search", word)
    focus_named(s, "Hızlı Arama")
    s.xdo("type", "--delay", "40", word)
    s.speech.mark()
    key(s, "Return")
    heard["search"] = expect_spoken(s, "the search's header and count", f"{search_header}, {search_count}")

    # Into the pane (Shift+Tab from the search box): its first screen, then
    # three pages down and a stretch selected.
    s.speech.mark()
    key(s, "shift+Tab", pause=1.0)
    expect_spoken(s, "the pane", "Sonuçlar")
    top = settled_pane(s, "search-top")
    key(s, "Next", "Next", "Next", pause=0.4)
    held(s, "shift", "Down")
    scrolled = settled_pane(s, "search-scrolled")
    if differing(scrolled, top) < OTHER_PAGE_PIXELS:
        raise Failed("the pane did not scroll down: three pages down look like its first screen")

    # Return opens the verse at the caret in its sura.
    s.speech.mark()
    key(s, "Return")
    heard["verse opened"] = s.speech.wait_for("the opened verse (its sura's header, count and verse)",
                                              lambda line: re.search(VERSE_OPENED, line))
    time.sleep(1)
    # Orca still follows the caret in the pane, not the sura list that was
    # picked on the way: Down reads a row of the sura.
    sura = next(n for name, n in sura_numbers(s).items() if f"{name} SURESİ," in heard["verse opened"])
    text = " ".join(s.expected_pane("sura", str(sura)))
    s.speech.mark()
    key(s, "Down")
    heard["Down in the sura"] = s.speech.wait_for(
        "the next row of the sura", lambda line: len(line.strip()) > 5 and line.strip() in text, timeout=8)

    # Back: the search at the place it was left, told as after the search.
    s.speech.mark()
    held(s, "alt", "Left")
    heard["Alt+Left"] = expect_spoken(s, "the search's header and count after Alt+Left",
                                      f"{search_header}, {search_count}")
    back = settled_pane(s, "back", like=scrolled)
    moved = differing(back, scrolled)
    heard["pixels off after Alt+Left"] = str(moved)
    if moved > SAME_PAGE_PIXELS:
        raise Failed(f"Alt+Left put the search back {moved} pixels away from where it was left "
                     f"(at most {SAME_PAGE_PIXELS}); {differing(back, top)} from its first screen")

    # Forward: the verse again, told as when it was opened.
    opened = re.search(VERSE_OPENED, heard["verse opened"]).group(0)
    s.speech.mark()
    held(s, "alt", "Right")
    heard["Alt+Right"] = expect_spoken(s, "the verse again after Alt+Right", opened)

    for what, line in heard.items():
        print(f"Orca spoke, {what}: {line}")


def main():
    return run_beside_orca(scenario, "orca-history",
                           "after a search and a verse opened from it, Alt+Left showed the search again at the "
                           "place it was left and Orca spoke its header and count; Alt+Right opened the verse again, "
                           "spoken as before")


if __name__ == "__main__":
    sys.exit(main())
