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
import time

from run_e2e import MAIN_SIZE, DICT_SIZE, Failed, check_lines, drive, options, pane_lines, poll, run

# The Tab chain of the main window after the search box, and of the dictionary.
MAIN_BUTTONS = ["Sureler", "Kelimeler", "Konular", "Ara", "Sözlük", "Kapat"]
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

    def copy_pane(self):
        """Copies the pane that has the focus."""
        subprocess_env = self.s.env
        run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], env=subprocess_env, timeout=10)
        self.press("ctrl+a", "ctrl+c")

        def read():
            result = run(["xclip", "-selection", "clipboard", "-o"], env=subprocess_env, check=False, timeout=10)
            return result.stdout.decode() if result.returncode == 0 and result.stdout else None
        return pane_lines(poll("the copied pane", read, timeout=15))

    def compare_pane(self, command, what):
        check_lines(self.copy_pane(), self.s.expected_pane(*command), what)


def focus_mark_shown(s, origin, name):
    """The dotted mark of a focused button: black and white dots alternate
    along a line three pixels inside its face."""
    x, y = BUTTON_AT[name]
    shot = s.shot(f"focus-{name}")
    black = s.pixel(shot, origin[0] + x + 3, origin[1] + y + 3)
    white = s.pixel(shot, origin[0] + x + 4, origin[1] + y + 3)
    return max(black) < 40 and min(white) > 215


def scenario(s):
    x, y = s.window("Velmira")
    keys = Keys(s)
    # The pointer out of the way, then the keyboard focus on the window, as a
    # desktop gives it to a new window.
    s.xdo("mousemove", 0, 0)
    wid = run(["xdotool", "search", "--onlyvisible", "--name", "^Velmira$"], env=s.env).stdout.decode().split()[0]
    s.xdo("windowfocus", "--sync", wid)
    s.settle("start", [(x + 300, y + 8, (24, 34, 100), "navy title strip")])

    # The first focus is the sura list: Down reads the next sura.
    keys.press("Down", "Tab")
    keys.compare_pane(("sura", "2"), "sura 2 from the list")

    # Search: type into the box and press Return; then the same with Ara.
    word = next(w for w in ("rahmet", "satir", "deniz") if s.expected_pane("search", w))
    keys.press("Tab")
    keys.type(word)
    keys.press("Return", "shift+Tab")
    keys.compare_pane(("search", word), f"search {word!r} with Return")
    other = next(w for w in ("kitap", "deniz", "rahmet") if w != word and s.expected_pane("search", w))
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
    nodes = [r for r in s.query("outline", "tre1") if r[0] == "node"]
    if nodes[0][2] != "1" or nodes[1][1] != "1":
        raise Failed("the word outline does not start with a heading and its first word")
    keys.press("Tab", "Tab", "Tab", "Tab", "Tab", "Right", "Down", "Return", "Tab")
    keys.compare_pane(("word", nodes[1][3]), f"word {nodes[1][3]!r}")

    # Konular by Return, and a topic.
    keys.press("Tab", "Tab", "Tab", "Tab", "Return")
    topics = [r for r in s.query("outline", "tre2") if r[0] == "node"]
    if topics[0][2] != "1" or topics[1][1] != "1":
        raise Failed("the topic outline does not start with a heading and its first topic")
    keys.press("Tab", "Tab", "Tab", "Tab", "Right", "Down", "space", "Tab")
    keys.compare_pane(("topic", topics[1][3]), f"topic {topics[1][3]!r}")

    # Sureler: the list is back in the chain, its focus on the entry read last.
    keys.press("Tab", "Tab", "space", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Down", "Tab")
    keys.compare_pane(("sura", "3"), "sura 3 after Sureler")

    # Sözlük opens the dictionary with the focus on its letter tree.
    keys.press("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "space")
    dx, dy = s.window("Sözlük")
    letters = [r[3] for r in s.query("outline", "tre3") if r[0] == "node"]
    s.settle("dictionary", [(dx + 200, dy + 8, (24, 34, 100), "dictionary title strip")])
    keys.press("Return", "Tab")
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


if __name__ == "__main__":
    sys.exit(drive(options(), scenario,
                   "passed from the keyboard alone: a sura, the search by Return and by Ara, the three modes, "
                   "a word, a topic, a letter, the dictionary's close button and Escape, the close button"))
