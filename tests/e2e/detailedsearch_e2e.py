#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ayrıntılı Arama on a private Xvfb display: Ctrl+F opens the dialog centred
over the main window, a word typed without its Turkish letters and Return list
the verses velmira-query find lists, and the matches are drawn on their tint
in the pane. The same word through the quick search shows no tint (marks of
other commands wait for the highlighting), and the screens are compared with a
bound on the share of pixels that differ, never byte for byte. Ctrl+E, with
the focus still in the search box, draws the quick search's marks on the tint
and leaves the box's caret where it was.
"""

import os
import sys
import tempfile

from run_e2e import (Failed, Session, check_lines, data_folder, drive, finish, pane_lines, parse_args, poll, run,
                     tools_missing)

# The result pane inside the main window.
PANE = (283, 81, 330, 421)
# The tint behind a mark (app/resultpane/resultlayout.cpp), and how far an
# antialiased machine may stray from it.
TINT = (255, 236, 140)
TINT_STEP = 6
# A pixel differs when a channel is off by more than an antialiasing step.
STEP = 48
# The detailed search's pane against the quick search's must differ in more
# than this share of the pane's pixels: the tint of the marks.
BOUND = 0.002


def geometry(s, wid):
    out = run(["xdotool", "getwindowgeometry", "--shell", wid], env=s.env).stdout.decode()
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def tinted(region):
    return sum(1 for row in region for p in row if all(abs(a - b) <= TINT_STEP for a, b in zip(p, TINT)))


def differing_share(a, b):
    pixels = sum(len(row) for row in a)
    differ = sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) if max(abs(x - y) for x, y in zip(pa, pb)) > STEP)
    return differ / pixels


def scenario(s):
    real = os.path.isdir(os.path.join(s.data_dir, "cgi-bin", "indexler")) and "fixtures" not in s.data_dir
    # Typed as people type it: no ş, no ü, no ç.
    word = "seytan" if real else "ucuncu"
    expected = [r[2] if len(r) > 2 else "" for r in s.query("find", word) if r[0] == "line"]
    if not expected:
        raise Failed(f"velmira-query find {word} lists nothing in {s.data_dir}")

    x, y = s.window("Velmira")
    s.xdo("mousemove", 0, 0)
    main = run(["xdotool", "search", "--onlyvisible", "--name", "^Velmira$"], env=s.env).stdout.decode().split()[0]
    s.xdo("windowfocus", "--sync", main)
    s.settle("start", [(x + 300, y + 8, (24, 34, 100), "navy title strip")])

    s.xdo("key", "ctrl+f")

    def dialog():
        found = run(["xdotool", "search", "--onlyvisible", "--name", "^Ayrıntılı Arama$"], env=s.env, check=False)
        ids = found.stdout.decode().split()
        return ids[0] if ids else None
    wid = poll("the Ayrıntılı Arama dialog", dialog, timeout=15)
    dx, dy, dw, dh = geometry(s, wid)
    mx, my, mw, mh = geometry(s, main)
    off = (dx + dw // 2 - (mx + mw // 2), dy + dh // 2 - (my + mh // 2))
    if abs(off[0]) > 4 or abs(off[1]) > 4:
        raise Failed(f"the dialog is {off} away from the main window's centre")
    s.xdo("windowfocus", "--sync", wid)
    s.xdo("type", "--delay", "30", word)
    s.xdo("key", "Return")
    poll("the dialog to close", lambda: dialog() is None, timeout=30)

    def marked():
        region = s.region(s.shot("detailed"), x + PANE[0], y + PANE[1], PANE[2], PANE[3])
        return region if tinted(region) > 50 else None
    detailed = poll("the matches drawn on their tint", marked, timeout=30, interval=0.25)

    # The pane lists what the query tool lists.
    s.xdo("windowfocus", "--sync", main)
    s.click(x + PANE[0] + 100, y + PANE[1] + 200)
    check_lines(pane_lines(s.copy_focused()), expected, f"the pane after Ayrıntılı Arama for {word}")

    # The quick search, whose marks wait for the highlighting, draws no tint.
    quick = "allah" if real else "surenin"
    s.click(x + 113 + 50, y + 515 + 9)
    s.xdo("key", "ctrl+a")
    s.xdo("type", "--delay", "30", quick)
    s.xdo("key", "Return")

    def plain():
        region = s.region(s.shot("quick"), x + PANE[0], y + PANE[1], PANE[2], PANE[3])
        return region if tinted(region) == 0 and differing_share(region, detailed) > 0 else None
    quick_region = poll("the quick search's pane without marks", plain, timeout=30, interval=0.25)
    share = differing_share(detailed, quick_region)
    if share <= BOUND:
        raise Failed(f"the marks change only {share:.2%} of the pane's pixels, within the bound of {BOUND:.2%}")
    print(f"marked pane: {tinted(detailed)} tinted pixels; {share:.2%} of the pane differs from the quick search's")

    # Ctrl+E with the focus still in the search box turns the highlighting on,
    # and the quick search's matches take their tint; the box keeps its caret
    # (the edit line's own Ctrl+E, end of line, must not take the key).
    s.xdo("key", "Home")
    s.xdo("key", "ctrl+e")

    def highlighted():
        region = s.region(s.shot("highlighted"), x + PANE[0], y + PANE[1], PANE[2], PANE[3])
        return region if tinted(region) > 50 else None
    poll("Ctrl+E from the search box to draw the quick search's marks", highlighted, timeout=15, interval=0.25)
    s.xdo("type", "--delay", "30", "x")
    box = s.copy_focused()
    if box != "x" + quick:
        raise Failed(f"after Home and Ctrl+E typing x in the search box gives {box!r}, not {'x' + quick!r}")


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "xclip", "import", "convert", "xdpyinfo")):
        return 1
    work = tempfile.mkdtemp(prefix="velmira-detailed-")
    failure = drive(Session(args, data_folder(args.source), work), scenario)
    return finish(work, args.output, failure,
                  "Ayrıntılı Arama by Ctrl+F: centred, its verses listed and their matches drawn on the tint; "
                  "Ctrl+E from the search box")


if __name__ == "__main__":
    sys.exit(main())
