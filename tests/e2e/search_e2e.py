#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A search under three letters on a private Xvfb display: its message box
opens centred over the main window, and once it is closed the page the reader
had (header, plate and pane) is on screen as before, the pane's text the same.

The screen is compared with a bound on the pixels that differ, never byte for
byte; the same bound is shown to catch the box itself over the page.
"""

import sys
import tempfile

from run_e2e import (Failed, Session, check_lines, data_folder, drive, finish, pane_lines, parse_args, poll, run,
                     tools_missing)

# The part of the main window above the search box: header, plate and pane.
PAGE = (0, 0, 640, 480)
# A pixel differs when a channel is off by more than an antialiasing step.
STEP = 48
# At most this share of the page's pixels may differ (a caret, a focus mark).
BOUND = 0.002


def geometry(s, wid):
    out = run(["xdotool", "getwindowgeometry", "--shell", wid], env=s.env).stdout.decode()
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def differing_share(a, b):
    pixels = sum(len(row) for row in a)
    differ = sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) if max(abs(x - y) for x, y in zip(pa, pb)) > STEP)
    return differ / pixels


def scenario(s):
    x, y = s.window("Velmira")
    s.xdo("mousemove", 0, 0)
    main = run(["xdotool", "search", "--onlyvisible", "--name", "^Velmira$"], env=s.env).stdout.decode().split()[0]
    s.xdo("windowfocus", "--sync", main)
    s.settle("start", [(x + 300, y + 8, (24, 34, 100), "navy title strip")])

    # Sura 1 from the list, its pane copied, then the focus to the search box.
    s.xdo("key", "--delay", "20", "Down", "Tab")
    before = pane_lines(s.copy_focused())
    check_lines(before, s.expected_pane("sura", "1"), "sura 1 before the search")
    s.xdo("key", "--delay", "20", "Tab")
    page = s.region(s.shot("page"), x + PAGE[0], y + PAGE[1], PAGE[2], PAGE[3])

    s.xdo("type", "--delay", "30", "ey")
    s.xdo("key", "Return")

    def box():
        found = run(["xdotool", "search", "--onlyvisible", "--name", "^Velmira$"], env=s.env, check=False)
        others = [w for w in found.stdout.decode().split() if w != main]
        return others[0] if others else None
    wid = poll("the message box", box, timeout=15)
    bx, by, bw, bh = geometry(s, wid)
    mx, my, mw, mh = geometry(s, main)
    off = (bx + bw // 2 - (mx + mw // 2), by + bh // 2 - (my + mh // 2))
    if abs(off[0]) > 4 or abs(off[1]) > 4:
        raise Failed(f"the message box is {off} away from the main window's centre")
    with_box = s.region(s.shot("box"), x + PAGE[0], y + PAGE[1], PAGE[2], PAGE[3])
    if differing_share(page, with_box) <= BOUND:
        raise Failed("the bound does not tell the box over the page from the page")

    s.xdo("key", "Return")
    poll("the message box to close", lambda: box() is None, timeout=15)
    after = s.region(s.shot("after"), x + PAGE[0], y + PAGE[1], PAGE[2], PAGE[3])
    share = differing_share(page, after)
    if share > BOUND:
        raise Failed(f"the page changed under a refused search: {share:.2%} of its pixels differ")
    s.xdo("windowfocus", "--sync", main)
    s.xdo("key", "--delay", "20", "shift+Tab")
    check_lines(pane_lines(s.copy_focused()), before, "the pane after the refused search")


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "xclip", "import", "convert", "xdpyinfo")):
        return 1
    work = tempfile.mkdtemp(prefix="velmira-search-")
    failure = drive(Session(args, data_folder(args.source), work), scenario)
    return finish(work, args.output, failure,
                  "a search of two letters: its box centred over the window, the page as it was after it")


if __name__ == "__main__":
    sys.exit(main())
