#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Bookmarks with a real screen reader, Orca, on the harness of orca_e2e.py.

In the pane at a sura's first verse, Ctrl+D opens the note window: Orca
speaks its title and the note field by its name; a note typed and Return add
the bookmark, which is told. Ctrl+B lists the bookmarks and Orca speaks the
header and the count as after a lookup; Return opens the verse in its sura,
told as going to a verse is; Delete on the list removes it, told with the
count left. The bookmark file holds the note in between.

What is checked is the program's own texts and numbers, never Orca's words for
roles and states, so the checks hold whatever language Orca speaks.
"""

import json
import os
import sys
import time

from orca_e2e import expect_spoken, focus_pane, header_and_count, key, run_beside_orca


def scenario(s):
    s.window("Velmira")
    heard = {}
    expect_spoken(s, "the sura list", "Sureler", timeout=45)
    time.sleep(1)

    # The first sura, read by Down in the list; the caret in the pane at its first verse.
    header, count = header_and_count(s, "sura", "1")
    name = header_and_count(s, "verse", "1/1")[0].split("/")[0]
    s.speech.mark()
    key(s, "Down", pause=1.0)
    expect_spoken(s, "the sura's header and count", f"{header}, {count}", timeout=30)
    focus_pane(s)
    key(s, "ctrl+Home", pause=0.5)

    # The note window by its title and its field; the note typed, Return.
    s.speech.mark()
    key(s, "ctrl+d", pause=1.0)
    heard["Ctrl+D"] = expect_spoken(s, "the note window's title", "Yer imi ekle")
    heard["note field"] = expect_spoken(s, "the note field", "Not")
    s.xdo("type", "--delay", "40", "deneme notu")
    s.speech.mark()
    key(s, "Return", pause=1.0)
    heard["added"] = expect_spoken(s, "the bookmark added", f"Yer imi eklendi: {name} 1. ayet")
    file = os.path.join(s.env["XDG_DATA_HOME"], "velmira", "bookmarks.json")
    with open(file, encoding="utf-8") as f:
        kept = json.load(f)["bookmarks"]
    if [(b["sura"], b["verse"], b["note"]) for b in kept] != [(1, 1, "deneme notu")]:
        raise AssertionError(f"the bookmark file holds {kept}")

    # The list, as a lookup is heard; Return opens the verse in its sura.
    s.speech.mark()
    key(s, "ctrl+b", pause=1.0)
    heard["Ctrl+B"] = expect_spoken(s, "the list's header and count", "Yer imleri, 1 ayet")
    s.speech.mark()
    key(s, "Return", pause=1.0)
    heard["Return"] = expect_spoken(s, "the verse opened", f"{header}, {count}; 1. ayet", timeout=30)

    # Delete on the list removes it, and the count left is told.
    key(s, "ctrl+b", pause=1.0)
    s.speech.mark()
    key(s, "Delete", pause=1.0)
    heard["Delete"] = expect_spoken(s, "the bookmark removed", f"Yer imi silindi: {name} 1. ayet; Yer imleri, 0 ayet")

    for what, line in heard.items():
        print(f"Orca spoke, {what}: {line}")


def main():
    return run_beside_orca(scenario, "orca-bookmarks",
                           "Orca spoke the note window's title and field, the bookmark added, the list's header and "
                           "count, the verse opened from it and the bookmark removed")


if __name__ == "__main__":
    sys.exit(main())
