#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ayrıntılı Arama with a real screen reader, Orca, on the harness of
orca_e2e.py.

Ctrl+F opens the dialog: Orca speaks its title and the words' field by its
name, and Tab walks the match, the letters, the range and the two buttons,
each spoken by its name. Escape closes it. A query of two letters is refused
with its message box, spoken; then a word typed without its Turkish letters
and Return list the verses, and Orca speaks the header and the count that
velmira-query find gives.

What is checked is the program's own texts and numbers, never Orca's words for
roles and states, so the checks hold whatever language Orca speaks.
"""

import os
import sys
import time

from orca_e2e import expect_spoken, header_and_count, key, run_beside_orca


def scenario(s):
    s.window("Velmira")
    heard = {}
    expect_spoken(s, "the sura list", "Sureler", timeout=45)
    time.sleep(1)

    # The dialog, its fields and buttons by Tab, each by its name.
    s.speech.mark()
    key(s, "ctrl+f", pause=1.0)
    heard["Ctrl+F"] = expect_spoken(s, "the dialog's title", "Ayrıntılı Arama")
    heard["first field"] = expect_spoken(s, "the words' field", "Aranacak kelimeler")
    walked = []
    for name in ("Kelimenin başında", "Türkçe harfleri aynen ara", "Sure aralığı", "Ara", "Kapat"):
        s.speech.mark()
        key(s, "Tab", pause=0.3)
        walked.append(expect_spoken(s, f"the name of {name}", name))
    heard["Tab"] = walked
    s.speech.mark()
    key(s, "Escape", pause=1.0)

    # Two letters: the box says why, and the dialog stays for the words.
    s.speech.mark()
    key(s, "ctrl+f", pause=1.0)
    expect_spoken(s, "the words' field", "Aranacak kelimeler")
    s.xdo("type", "--delay", "40", "ab")
    s.speech.mark()
    key(s, "Return", pause=1.0)
    heard["two letters"] = expect_spoken(s, "the refusal", "3 harften kısa kelime aratamazsınız!")
    s.speech.mark()
    key(s, "Return", pause=1.0)
    heard["back in the dialog"] = expect_spoken(s, "the words' field again", "Aranacak kelimeler")

    # A word as people type it: its verses, the header and count spoken.
    real = "fixtures" not in s.data_dir
    word = "seytan" if real else "ucuncu"
    header, count = header_and_count(s, "find", word)
    key(s, "ctrl+a", pause=0.2)
    s.xdo("type", "--delay", "40", word)
    s.speech.mark()
    key(s, "Return", pause=1.0)
    heard["search"] = expect_spoken(s, "the search's header and count", f"{header}, {count}", timeout=30)

    for what, line in heard.items():
        print(f"Orca spoke, {what}: {line}")


def main():
    return run_beside_orca(scenario, "orca-search",
                           "Orca spoke Ayrıntılı Arama's title and each field and button by its name, the refusal "
                           "of two letters, and the header and count of the verses found")


if __name__ == "__main__":
    sys.exit(main())
