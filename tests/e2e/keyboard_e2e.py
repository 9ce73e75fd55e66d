#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every command of both windows from the keyboard alone, on a private
Xvfb display: the pointer is parked in a corner and never clicks.

From the main window's first focus it reads a sura from the list, searches
with Return and with Ara, switches to the word and topic trees and looks a node
up in each, opens the dictionary, looks a letter up, closes it with its close
button and with Escape, and ends the program with the close button. Each pane
is copied with Ctrl+A, Ctrl+C after Tab has brought the focus to it, and
compared with velmira-query.
"""

import sys
import tempfile

from run_e2e import (Failed, Session, check_lines, data_folder, drive, finish, pane_lines, parse_args, poll, run,
                     tools_missing)

# Where the skin buttons whose focus mark is looked at lie in the main window.
BUTTON_AT = {"Sureler": (24, 39), "Kelimeler": (106, 39), "Konular": (189, 40), "Ara": (230, 511),
             "Sözlük": (550, 512), "Kapat": (625, 7)}


class Keys:
    """The keyboard of the session, with the focus tracked along the Tab chain."""

    def __init__(self, session):
        self.s = session

    def press(self, *keys):
        self.s.xdo("key", "--delay", "20", *keys)

    def type(self, text):
        self.s.xdo("type", "--delay", "30", text)

    def compare_pane(self, command, what):
        """Compares the pane that has the focus with velmira-query."""
        check_lines(pane_lines(self.s.copy_focused()), self.s.expected_pane(*command), what)


def focus_mark_shown(s, origin, name):
    """The dotted mark of a focused button: black and white dots alternate
    along a line three pixels inside its face."""
    x, y = BUTTON_AT[name]
    shot = s.shot(f"focus-{name}")
    black = s.pixel(shot, origin[0] + x + 3, origin[1] + y + 3)
    white = s.pixel(shot, origin[0] + x + 4, origin[1] + y + 3)
    return max(black) < 40 and min(white) > 215


def first_leaf(s, outline):
    """The first node without children of an outline, and the keys that make
    it current in its tree just after Tab: the first arrow makes the first
    node current, Right opens a node and Down goes to its first child."""
    for record in s.query("outline", outline):
        if record[0] == "node" and record[2] == "0":
            return record[3], ["Down"] + ["Right", "Down"] * int(record[1])
    raise Failed(f"no node without children in {outline}")


def scenario(s):
    x, y = s.window("Velmira")
    keys = Keys(s)
    # The pointer out of the way, then the keyboard focus on the window, as a
    # desktop gives it to a new window.
    s.xdo("mousemove", 0, 0)
    wid = run(["xdotool", "search", "--onlyvisible", "--name", "^Velmira$"], env=s.env).stdout.decode().split()[0]
    s.xdo("windowfocus", "--sync", wid)
    s.settle("start", [(x + 300, y + 8, (24, 34, 100), "navy title strip")])

    # The first focus is the sura list, with no entry chosen: Down reads the first.
    keys.press("Down", "Tab")
    keys.compare_pane(("sura", "1"), "sura 1 from the list")

    # Search: type into the box and press Return; then the same with Ara.
    typed = next(w for w in ("rahmet", "satir", "deniz") if s.expected_pane("search", w))
    keys.press("Tab")
    keys.type(typed)
    keys.press("Return", "shift+Tab")
    keys.compare_pane(("search", typed), f"search {typed!r} with Return")
    other = next(w for w in ("kitap", "deniz", "rahmet") if w != typed and s.expected_pane("search", w))
    keys.press("Tab")
    keys.type(other)
    keys.press("Tab", "Tab", "Tab", "Tab")
    poll("the focus mark on Ara", lambda: focus_mark_shown(s, (x, y), "Ara"), timeout=10, interval=0.2)
    keys.press("space", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    keys.compare_pane(("search", other), f"search {other!r} with Ara")

    # Kelimeler by Space; the word tree comes after the close button in the chain.
    keys.press("Tab", "Tab", "Tab")
    poll("the focus mark on Kelimeler", lambda: focus_mark_shown(s, (x, y), "Kelimeler"), timeout=10, interval=0.2)
    keys.press("space")
    word, path = first_leaf(s, "tre1")
    keys.press("Tab", "Tab", "Tab", "Tab", "Tab", *path, "Return", "Tab")
    keys.compare_pane(("word", word), f"word {word!r}")

    # Konular by Return, and a topic.
    keys.press("Tab", "Tab", "Tab", "Tab", "Return")
    topic, path = first_leaf(s, "tre2")
    keys.press("Tab", "Tab", "Tab", "Tab", *path, "space", "Tab")
    keys.compare_pane(("topic", topic), f"topic {topic!r}")

    # Sureler: the list is back in the chain, its focus on the entry read last.
    keys.press("Tab", "Tab", "space", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Down", "Tab")
    keys.compare_pane(("sura", "2"), "sura 2 after Sureler")

    # Sözlük opens the dictionary with the focus on its letter tree.
    keys.press("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space")
    dx, dy = s.window("Sözlük")
    letters = [r[3] for r in s.query("outline", "tre3") if r[0] == "node"]
    s.settle("dictionary", [(dx + 200, dy + 8, (24, 34, 100), "dictionary title strip")])
    keys.press("Down", "Return", "Tab")
    keys.compare_pane(("letter", letters[0]), f"letter {letters[0]!r}")
    # Its close button by Space.
    keys.press("Tab", "space")
    s.window("Sözlük", visible=False)

    # The main window has the keyboard again (a desktop gives it back), still on
    # Sözlük: open once more and close with Escape.
    s.xdo("windowfocus", "--sync", wid)
    keys.press("space")
    s.window("Sözlük")
    keys.press("Down", "Escape")
    s.window("Sözlük", visible=False)

    # The close button ends the program.
    s.xdo("windowfocus", "--sync", wid)
    keys.press("Tab", "space")
    poll("the reader to end", lambda: s.reader.poll() is not None, timeout=15)
    if s.reader.returncode != 0:
        raise Failed(f"the reader ended with {s.reader.returncode}")


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "xclip", "import", "convert", "xdpyinfo")):
        return 1
    work = tempfile.mkdtemp(prefix="velmira-keys-")
    failure = drive(Session(args, data_folder(args.source), work), scenario)
    return finish(work, args.output, failure,
                  "from the keyboard alone: a sura, the search by Return and by Ara, the three modes, a word, "
                  "a topic, a letter, the dictionary's close button and Escape, the close button")


if __name__ == "__main__":
    sys.exit(main())
