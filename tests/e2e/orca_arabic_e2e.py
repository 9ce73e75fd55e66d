#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The result pane with the verses' Arabic shown, as Orca speaks it, on the
screen reader harness of orca_e2e.py.

Ctrl+Shift+A in the pane shows the Arabic above each verse of sura 2 (a copy
of the pane then holds it); the caret and flat review still read the Turkish
rows as they do without it, and never an Arabic letter: Down and Up between
the first verses, flat review's current line, Ctrl+End the last verse's last
row and Up the row before it. The expectations are the program's own texts,
as the query tool gives them.
"""

import re
import sys
import time

from orca_e2e import expect_spoken, focus_pane, header_and_count, key, run_beside_orca, said
from run_e2e import Failed

ARABIC = re.compile("[\u0600-\u06ff\u0750-\u077f\u08a0-\u08ff]")


def turkish_row(s, what, text):
    """Waits for a spoken line holding text; it must hold no Arabic letter."""
    line = s.speech.wait_for(f"{what} ({text!r})", lambda line: text in line)
    if ARABIC.search(line):
        raise Failed(f"{what}: Orca read Arabic: {line!r}")
    return line


def chord(s, *keys):
    """Modifiers held down, the last key pressed, then all let go, as a hand does."""
    *modifiers, last = keys
    for modifier in modifiers:
        s.xdo("keydown", modifier)
        time.sleep(0.1)
    s.xdo("key", last)
    time.sleep(0.1)
    for modifier in reversed(modifiers):
        s.xdo("keyup", modifier)
    time.sleep(0.8)


def scenario(s):
    s.window("Velmira")
    heard = {}
    expect_spoken(s, "the sura list", "Sureler", timeout=45)
    time.sleep(1)
    arabic = [r[3] for r in s.query("--arabic", "verse", "2/1-2") if r[0] == "arabic"]
    if len(arabic) != 2:
        raise Failed("the data folder holds no Arabic: scripts/data.sh builds it")
    verses = s.expected_pane("sura", "2")

    header, count = header_and_count(s, "sura", "2")
    s.speech.mark()
    key(s, "Home", "Down")
    heard["sura"] = expect_spoken(s, "the sura's header and count", f"{header}, {count}")

    focus_pane(s)
    chord(s, "ctrl", "shift", "a")

    # The caret from the first verse to the second and back: the Turkish rows.
    s.speech.mark()
    key(s, "Down")
    heard["Down"] = turkish_row(s, "Down to the second verse", verses[1][:15])
    s.speech.mark()
    key(s, "Up")
    heard["Up"] = turkish_row(s, "Up to the first verse", verses[0][:10])

    # Flat review's current line: the first verse's row, not its Arabic above it.
    s.speech.mark()
    key(s, "KP_Up")
    heard["review"] = s.speech.wait_for(
        "the review of the current line", lambda line: verses[0][:10] in line and verses[1][:15] not in line)
    if ARABIC.search(heard["review"]):
        raise Failed(f"flat review read Arabic: {heard['review']!r}")

    # The end of the sura: its last verse's last row, then the row before it.
    ending = verses[-1][-12:]
    s.speech.mark()
    chord(s, "ctrl", "End")
    heard["Ctrl+End"] = turkish_row(s, "the last row", ending)
    if heard["Ctrl+End"].strip(" .") == said("blank"):
        raise Failed(f"Ctrl+End read a blank line: {s.speech.since()}")
    s.speech.mark()
    key(s, "Up")
    heard["Up from the end"] = s.speech.wait_for("the row before the last", lambda line: line.strip())
    before = heard["Up from the end"].strip()
    if ARABIC.search(before) or ending in before or not any(before in verse for verse in verses[-2:]):
        raise Failed(f"Up from the end read {before!r}, not the row before the last of {verses[-1]!r}")

    # The Arabic is shown: a copy of the pane holds it above its verses.
    copied = s.copy_focused()
    for text in arabic:
        if text not in copied:
            raise Failed(f"the copied pane does not hold the Arabic {text[:20]!r}: {copied[:300]!r}")

    for what, line in heard.items():
        print(f"Orca spoke, {what}: {line}")


def main():
    return run_beside_orca(scenario, "orca-arabic",
                           "with the Arabic shown, Orca read the Turkish rows and no Arabic at Down and Up, flat review's "
                           "current line, Ctrl+End and the row before it, and a copy of the pane held the Arabic")


if __name__ == "__main__":
    sys.exit(main())
