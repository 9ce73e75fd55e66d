#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The result pane with the verses' Arabic shown, as Orca speaks it, on the
screen reader harness of orca_e2e.py.

Ctrl+Shift+A in the pane shows the Arabic above each verse of sura 2, told as
"Arapça metin: açık" (a copy of the pane then holds it); the caret and flat review still read the Turkish
rows as they do without it, and never an Arabic letter: Down and Up between
the first verses, flat review's current line, Ctrl+End the last verse's last
row and Up the row before it. The expectations are the program's own texts,
as the query tool gives them.

"Arapça metni okut", chosen in the pane's menu by the keyboard (the Menu key,
the arrows, Return) and told with its new state, lets the caret walk the Arabic rows: Down from the first
verse's Turkish reads the second verse's Arabic row, in Arabic letters (Orca's
log holds the text it hands espeak-ng), Down on from there the second verse's
Turkish again as before, and Up the Arabic's last row. Switched off again,
Down from the first verse reads the second verse's Turkish and no Arabic.
"""

import re
import sys
import time

from orca_e2e import expect_spoken, focus_pane, header_and_count, key, run_beside_orca, said
from run_e2e import Failed

ARABIC = re.compile("[\u0600-\u06ff\u0750-\u077f\u08a0-\u08ff]")
SPOKEN_TOGGLE = "Arapça metni okut"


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


def switch_spoken(s):
    """The pane's menu by the Menu key, its entry "Arapça metni okut" reached
    with the arrows and chosen with Return, as a reader does it; gives what
    Orca spoke for the entry."""
    s.speech.mark()
    key(s, "Menu")
    # Its first entry that can be chosen: Kopyala with a selection, else Tümünü Seç.
    s.speech.wait_for("the pane's menu", lambda line: "Kopyala" in line or "Tümünü Seç" in line)
    # Up from the first entry wraps to the last, where the entry stands; Down
    # walks the whole menu should that ever change.
    for direction in ["Up"] * 2 + ["Down"] * 30:
        s.speech.mark()
        key(s, direction, pause=0.3)
        try:
            entry = s.speech.wait_for(f"the entry {SPOKEN_TOGGLE!r}", lambda line: SPOKEN_TOGGLE in line, timeout=2)
            break
        except Failed:
            continue
    else:
        raise Failed(f"the arrows never reached {SPOKEN_TOGGLE!r} in the pane's menu")
    s.speech.mark()
    key(s, "Return", pause=1.5)
    # Orca calls an entry checked, never unchecked: the new state is told once the menu closes.
    state = expect_spoken(s, "the entry's new state", f"{SPOKEN_TOGGLE}: ")
    return f"{entry} / {state}"


def arabic_words(line):
    return [word for word in line.split() if ARABIC.search(word)]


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
    s.speech.mark()
    chord(s, "ctrl", "shift", "a")
    heard["Ctrl+Shift+A"] = expect_spoken(s, "the Arabic switched on", "Arapça metin: açık")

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

    # The Arabic spoken: Down from the first verse reaches the second verse's
    # Arabic row, then its Turkish.
    heard["menu entry, on"] = switch_spoken(s)
    if f"{SPOKEN_TOGGLE}: açık" not in heard["menu entry, on"]:
        raise Failed(f"switching the Arabic spoken on was told as {heard['menu entry, on']!r}")
    chord(s, "ctrl", "Home")
    s.speech.mark()
    voices = len(s.speech.languages())
    key(s, "Down")
    row = s.speech.wait_for("the second verse's Arabic row", lambda line: line.strip())
    heard["Down to the Arabic"] = row
    heard["its voice (Orca, speech-dispatcher)"] = s.speech.languages()[voices:]
    if verses[1][:15] in row or not arabic_words(row):
        raise Failed(f"Down from the first verse read {row!r}, not the second verse's Arabic {arabic[1]!r}")
    if not all(word in arabic[1] for word in arabic_words(row)[:-1]):
        raise Failed(f"Down from the first verse read {row!r}, which is not the Arabic of {arabic[1]!r}")
    rows = [row]
    for _ in range(4):
        s.speech.mark()
        key(s, "Down")
        row = s.speech.wait_for("the next row", lambda line: line.strip())
        rows.append(row)
        if verses[1][:15] in row:
            break
        if not arabic_words(row):
            raise Failed(f"Down in the second verse's Arabic read {row!r}")
    else:
        raise Failed(f"Down never came from the Arabic to the second verse's Turkish: {rows}")
    heard["Down to the Turkish"] = row
    if ARABIC.search(row):
        raise Failed(f"the second verse's Turkish row was read with Arabic: {row!r}")
    s.speech.mark()
    key(s, "Up")
    heard["Up to the Arabic"] = s.speech.wait_for("the Arabic's last row", lambda line: line.strip())
    if heard["Up to the Arabic"] != rows[-2]:
        raise Failed(f"Up from the second verse read {heard['Up to the Arabic']!r}, not {rows[-2]!r}")

    # Switched off again: the Turkish rows alone.
    heard["menu entry, off"] = switch_spoken(s)
    if f"{SPOKEN_TOGGLE}: kapalı" not in heard["menu entry, off"]:
        raise Failed(f"switching the Arabic spoken off was told as {heard['menu entry, off']!r}")
    chord(s, "ctrl", "Home")
    s.speech.mark()
    key(s, "Down")
    heard["Down, not spoken"] = turkish_row(s, "Down to the second verse, the Arabic not spoken", verses[1][:15])

    for what, line in heard.items():
        print(f"Orca spoke, {what}: {line}")


def main():
    return run_beside_orca(scenario, "orca-arabic",
                           "with the Arabic shown, Orca read the Turkish rows and no Arabic at Down and Up, flat review's "
                           "current line, Ctrl+End and the row before it, and a copy of the pane held the Arabic; with "
                           "the Arabic spoken, Down read the next verse's Arabic row, then its Turkish; off, no Arabic")


if __name__ == "__main__":
    sys.exit(main())
