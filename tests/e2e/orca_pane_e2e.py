#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The result pane, the mode buttons and the announcements as Orca speaks
them, on the screen reader harness of orca_e2e.py.

The mode shown is heard checked from the start and the arrow keys move
through the mode buttons; Ctrl+End in the pane reads the last verse's last
row, Up and Down the rows beside it; where-am-I in the pane reads the header
and the count; the Menu key and Shift+F10 open the pane's menu and its entry
is spoken; a zoom tells the new size; and fast moves in the sura list are told
once, the last. The expectations are the program's own texts and numbers, and
Orca's words only as the harness gives them, so they hold in any language
Orca speaks.
"""

import sys
import time

from orca_e2e import expect_spoken, focus_named, header_and_count, key, run_beside_orca, said, title
from run_e2e import Failed, poll

# The result pane's place in the main window.
PANE = (283, 81)
# Long enough after the last move for anything late to have been spoken.
SETTLE = 1.5


def expect_checked(s, what, name, timeout=20):
    """Waits for Orca to name the button and say it is checked (in one
    utterance or in those after its name); gives what it spoke from the name."""
    def spoken():
        lines = s.speech.since()
        at = next((i for i, line in enumerate(lines) if line.startswith(name)), None)
        if at is None:
            return None
        words = " ".join(lines[at:at + 3])
        if said("not selected") in words:
            raise Failed(f"Orca said {what} is not checked: {lines}")
        return words if said("selected") in words else None
    return poll(what, spoken, timeout=timeout, interval=0.2)


def mode_buttons(s, heard):
    # Tab from the sura list to Sureler, past the pane and the search box:
    # the mode shown is checked although no button has been pressed.
    key(s, "Tab", "Tab", pause=0.3)
    s.speech.mark()
    key(s, "Tab")
    heard["Sureler at start"] = expect_checked(s, "Sureler checked at start", "Sureler")
    # Right presses Kelimeler as a click does; Left comes back to Sureler.
    s.speech.mark()
    key(s, "Right")
    heard["Right to Kelimeler"] = expect_checked(s, "Kelimeler checked after Right", "Kelimeler")
    s.speech.mark()
    key(s, "Left")
    heard["Left to Sureler"] = expect_checked(s, "Sureler checked after Left", "Sureler")


def held(s, modifier, name):
    """The key pressed and let go while the modifier is held, as a hand does
    it (xdotool's own chord may let the modifier go first, and Orca then takes
    the key as pressed alone)."""
    s.xdo("keydown", modifier)
    time.sleep(0.1)
    s.xdo("key", name)
    time.sleep(0.1)
    s.xdo("keyup", modifier)
    time.sleep(0.5)


def pane_end(s, heard, verses):
    """Ctrl+End reads the last row of the last verse, not an empty line; Up
    the row before it, Down the last again."""
    last = verses[-1]
    ending = last[-12:]
    s.speech.mark()
    held(s, "ctrl", "End")
    line = s.speech.wait_for(f"the last row ({ending!r})", lambda line: ending in line)
    heard["Ctrl+End"] = line
    if line.strip(" .") == said("blank"):
        raise Failed(f"Ctrl+End read a blank line: {s.speech.since()}")
    s.speech.mark()
    key(s, "Up")
    before = s.speech.wait_for("the row before the last", lambda line: line.strip())
    heard["Up"] = before
    text = before.strip()
    if ending in text or not any(text in verse for verse in verses[-2:]):
        raise Failed(f"Up from the end read {before!r}, not the row before the last of {last!r}")
    s.speech.mark()
    key(s, "Down")
    heard["Down"] = s.speech.wait_for(f"the last row again ({ending!r})", lambda line: ending in line)


def where_am_i(s, heard, header, count, what="where am I"):
    """Orca's where-am-I (KP_Enter) in the pane reads its description."""
    for attempt in range(3):
        s.speech.mark()
        key(s, "KP_Enter")
        try:
            expect_spoken(s, "where-am-I in the pane", f"{header}, {count}", timeout=6)
            time.sleep(1)
            heard[what] = " | ".join(s.speech.since())
            return
        except Failed:
            if attempt == 2:
                raise


def context_menu(s, heard):
    for keys, what in (("Menu", "Menu key"), ("shift+F10", "Shift+F10")):
        s.speech.mark()
        key(s, keys)
        # Orca echoes the keys themselves first; the entry comes after them.
        heard[what] = expect_spoken(s, f"the menu's entry after {what}", "Tümünü Seç")
        key(s, "Escape")
    # A right-click in the pane, under its first rows.
    x, y = s.window("Velmira")
    s.xdo("mousemove", x + PANE[0] + 120, y + PANE[1] + 60)
    time.sleep(0.3)
    s.speech.mark()
    s.xdo("click", "3")
    heard["right-click"] = expect_spoken(s, "the menu's entry after a right-click", "Tümünü Seç")
    key(s, "Escape")
    s.xdo("mousemove", 1, 1)


def zoom(s, heard):
    for keys, percent in (("ctrl+plus", 110), ("ctrl+plus", 125), ("ctrl+0", 100)):
        s.speech.mark()
        key(s, keys)
        heard[f"zoom {percent}"] = expect_spoken(s, f"the zoom to {percent}", f"Yazı boyutu yüzde {percent}")


def fast_moves(s, heard):
    """Home, then three Downs at a key's repeat: only the fourth sura's header
    and count are told, never those passed over."""
    passed = [header_and_count(s, "sura", str(n)) for n in (2, 3)]
    header, count = header_and_count(s, "sura", "4")
    key(s, "Home", pause=1.5)
    s.speech.mark()
    s.xdo("key", "--delay", "90", "Down", "Down", "Down")
    heard["fast Downs"] = expect_spoken(s, "the last sura's header and count", f"{header}, {count}")
    time.sleep(SETTLE)
    spoken = s.speech.since()
    for h, c in passed:
        if any(f"{h}, {c}" in line for line in spoken):
            raise Failed(f"a sura passed over was told ({h}, {c}): {spoken}")


def scenario(s):
    s.window("Velmira")
    heard = {}
    expect_spoken(s, "the sura list", "Sureler", timeout=45)
    time.sleep(1)

    mode_buttons(s, heard)

    # Back to the sura list (Shift+Tab past the search box and the pane),
    # the first sura by Home.
    header, count = header_and_count(s, "sura", "1")
    key(s, "shift+Tab", "shift+Tab", "shift+Tab", pause=0.4)
    s.speech.mark()
    key(s, "Home")
    heard["sura"] = expect_spoken(s, "the sura's header and count", f"{header}, {count}")

    focus_named(s, "Sonuçlar")
    pane_end(s, heard, s.expected_pane("sura", "1"))
    where_am_i(s, heard, header, count)
    heard["title"] = title(s, "Velmira")
    context_menu(s, heard)
    zoom(s, heard)

    # A search, then where-am-I back in the pane: its header and count.
    word = next(w for w in ("rahmet", "satır", "deniz") if s.expected_pane("search", w))
    header, count = header_and_count(s, "search", word)
    focus_named(s, "Hızlı Arama")
    s.xdo("type", "--delay", "40", word)
    s.speech.mark()
    key(s, "Return")
    heard["search"] = expect_spoken(s, "the search's header and count", f"{header}, {count}")
    key(s, "shift+Tab", pause=1.0)
    where_am_i(s, heard, header, count, "where am I after the search")

    # The sura list again, for fast moves.
    key(s, "shift+Tab", pause=0.6)
    fast_moves(s, heard)

    for what, line in heard.items():
        print(f"Orca spoke, {what}: {line}")


def main():
    return run_beside_orca(scenario, "orca-pane",
                           "Orca spoke the mode shown as checked from the start and after the arrow keys, the last row at "
                           "Ctrl+End and the rows beside it, the header and count at where-am-I, the window's title, the "
                           "menu's entry after the Menu key, Shift+F10 and a right-click, each zoom, and only the last of fast moves")


if __name__ == "__main__":
    sys.exit(main())
